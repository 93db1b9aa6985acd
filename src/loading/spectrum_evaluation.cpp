// Spectrum evaluation: until computed here, the data set keeps the values it holds.
#include "loading/spectrum_evaluation.h"

namespace gearcap {

void evaluateSpectrum(GearPair&, UserPort&) {}

} // namespace gearcap
