// The study function of the compiled module.
#pragma once

#include <pybind11/pybind11.h>

namespace gearcap::python {

void bindStudy(pybind11::module_& m);

} // namespace gearcap::python
