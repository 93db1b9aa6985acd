// Caption texts of the message boxes.
#include "base/user_port.h"

namespace gearcap {

// Maps a Caption to the fixed title of its message box, with an empty title for Caption::None.
std::string_view captionText(Caption caption) {
    switch (caption) {
    case Caption::None:
        return "";
    case Caption::Error:
        return "  Error !";
    case Caption::Warning:
        return "  Warning !";
    case Caption::Info:
        return "  Info !";
    case Caption::SavingData:
        return "Saving data";
    case Caption::LoadingData:
        return "Loading data";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

} // namespace gearcap
