// The service life stage: the stresses of the pair, then the searches.
#include "run/service_life_stage.h"

#include "loading/service_life.h"
#include "run/calculation_run.h"

namespace gearcap {

StageResult serviceLife(Run& run, SearchForm form) {
    // The contact stresses refresh the contact ratios first, and both stages the factors and the
    // permissible stress data that the courses read.
    if (auto stop = contactStresses(run)) return stop;
    if (auto stop = bendingStresses(run)) return stop;
    return searchServiceLife(run.g, form);
}

} // namespace gearcap
