// The user port of one variant.
#include "study/capturing_port.h"

namespace gearcap {

void CapturingPort::keep(std::string_view text) {
    if (spoken_) return;
    spoken_ = true;
    first_ = text;
}

void CapturingPort::message(std::string_view text, Caption) {
    ++messages_;
    keep(text);
}

bool CapturingPort::confirm(std::string_view text) {
    keep(text);
    return resume_;
}

} // namespace gearcap
