// The painting helper's places for the Python module.
#include "paint_places.h"

#include <dlfcn.h>

namespace gearcap::python {

PaintHelperPlaces modulePaintHelperPlaces() {
    PaintHelperPlaces places{"gearcap",
                             {},
                             "where the gearcap package puts it (" GEARCAP_HELPER_FROM_MODULE
                             " from the module), nor in the build tree of the module"};
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&modulePaintHelperPlaces), &info) == 0 || !info.dli_fname)
        return places;
    const std::filesystem::path folder = std::filesystem::path(info.dli_fname).parent_path();
    // Installed: the helper's install folder seen from the module's; built: the top of the build tree,
    // two folders up from build/python/gearcap.
    places.candidates = {folder / GEARCAP_HELPER_FROM_MODULE, folder / ".." / ".." / "gearcap-paint"};
    return places;
}

} // namespace gearcap::python
