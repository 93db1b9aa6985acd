// Field rules of the "Gearing geometry" dialog.
#include "geometry/geometry_fields.h"

namespace gearcap {

FieldTable geometryFields() { return {}; }

} // namespace gearcap
