// The question before a command drops inputs that were changed since they were last saved or loaded.
#pragma once

#include <functional>
#include <string_view>

#include "base/gear_pair.h"
#include "base/user_port.h"

namespace gearcap {

inline constexpr std::string_view kSaveChangesQuestion = "Save changes to the calculation?";

// Before End, the closing of the main window or Load data: whether the command may go on. With the
// inputs unchanged it goes on without a question; otherwise the user is asked: Save goes on only
// when `save` wrote the files, Discard goes on, Cancel stays with nothing changed.
bool mayDropInputs(const GearPair& g, UserPort& ui, const std::function<bool()>& save);

} // namespace gearcap
