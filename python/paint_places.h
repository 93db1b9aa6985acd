// Where the Python module looks for the painting helper: beside its installed programs, relative to
// the module's own file, or in the build tree the module was built in.
#pragma once

#include "paint_helper/paint_helper.h"

namespace gearcap::python {

PaintHelperPlaces modulePaintHelperPlaces();

} // namespace gearcap::python
