// The service life stage: the stresses of the pair, then the searches.
#include "run/service_life_stage.h"

#include "loading/service_life.h"
#include "run/calculation_run.h"

namespace gearcap {

bool serviceLife(GearPair& g, UserPort& ui, SearchForm form) {
    // The contact stresses refresh the contact ratios first, and both stages the factors and the
    // permissible stress data that the courses read.
    contactStresses(g, ui);
    if (g.calculationValid) bendingStresses(g, ui);
    return searchServiceLife(g, ui, form);
}

} // namespace gearcap
