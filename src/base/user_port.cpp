// Caption texts of the message boxes and the names of the dialogs.
#include "base/user_port.h"

namespace gearcap {

// The leading spaces belong to the captions and are returned with them. Caption::None gives an
// empty text.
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
    // The switch has no default, so a compiler can warn when a new caption lacks its case; only a
    // value outside the enumerators gets here.
    return "";
}

std::string_view dialogName(DialogId dialog) {
    switch (dialog) {
    case DialogId::Geometry:
        return "Geometry";
    case DialogId::Dimensions:
        return "Dimensions";
    case DialogId::Accuracy:
        return "Accuracy";
    case DialogId::Materials:
        return "Materials";
    case DialogId::Loading:
        return "Loading";
    case DialogId::Spectrum:
        return "Spectrum";
    case DialogId::OtherFactors:
        return "Other factors";
    case DialogId::KHbeta:
        return "KHbeta";
    case DialogId::KHbetaMethodC:
        return "KHbeta method C";
    case DialogId::ServiceLife:
        return "Service life";
    case DialogId::KinematicArrangement:
        return "Kinematic arrangement";
    }
    // Unlike an unknown caption, an unknown dialog gets a visible mark, so a line that names it
    // does not end in nothing.
    return "?";
}

} // namespace gearcap
