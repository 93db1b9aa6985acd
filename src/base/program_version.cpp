// The version comes from CMake's project version, passed to this one file by the build.
#include "base/program_version.h"

namespace gearcap {

std::string_view programVersion() {
    return GEARCAP_VERSION;
}

} // namespace gearcap
