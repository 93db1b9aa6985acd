// The damage balance of one load case of a spectrum at a stress multiplier S and a cycle multiplier
// m, and the two one-dimensional searches of the service life on it: the safety factor at which the
// entered spectrum is just consumed, and the multiple of the spectrum that a required safety factor
// allows (ISO 6336-6, linear damage accumulation on the S-N course of the case).
#pragma once

#include "base/gear_pair.h"
#include "loading/damage.h"

namespace gearcap {

// The safety factor stored when no factor up to this one consumes the spectrum.
constexpr double kNoSafetyFactor = 25;
// A life of this many load cycles or more is infinite (shown "Infin.").
constexpr double kInfiniteLife = 1e15;

// The levels of one case as the damage balance reads them, in rising order.
struct CaseSpectrum {
    int p = 1;
    SNCourse course{}; // with its pitting bend whenever the case's gear has pitting permissible
    Hypothesis hypothesis = Hypothesis::Haibach; // by Miner's levels below the knee stress do no damage
    Levels<double, RisingOrder> sigma{};         // level stress without multiplier, MPa
    Levels<double, RisingOrder> n{};             // load cycles of the level, of the case's gear
};

// σ(k) of case `c` formed from the level forces and the level's KF(i) or KH(i), with its cycles.
CaseSpectrum caseSpectrum(const GearPair& g, LoadCase c);

// The damage sum of the spectrum with every level stress multiplied by S: Σ n(k)/N(k) with each
// level judged at its scaled stress S·σ(k) on the course the damages of the spectrum use.
double spectrumDamage(const CaseSpectrum& spectrum, double S);

// The balance of case `c` at S and m, formed from the data set afresh: 1 − m·D(S), positive while
// the spectrum taken m times is not consumed.
double damageBalance(const GearPair& g, LoadCase c, double S, double m);

// How a search steps through its range; both forms give the same bits.
enum class SearchForm {
    // The straightforward form: a linear scan with the balance formed afresh at every step, and a
    // refining walk that forms it at both ends and at the new point in every pass.
    Scan,
    // The levels formed once, the scan's sign change found by halving over the points the scan
    // reaches, and one balance per pass of the walk.
    Fast,
};

// The safety factor of case `c` for the entered spectrum into SF#req or SH#req: 25 when no factor
// up to 25 consumes it, at most the static limit over the highest level's stress when the highest
// level stays within the static cycles.
void safetyFactorSearch(GearPair& g, LoadCase c, SearchForm form = SearchForm::Fast);

// The life of case `c` at its required safety factor into LF# or LH#, in load cycles of the case's
// gear; kInfiniteLife when the multiple of the spectrum would exceed 25 000 (Miner) or 2.5·10⁹
// (Haibach).
void lifeSearch(GearPair& g, LoadCase c, SearchForm form = SearchForm::Fast);

} // namespace gearcap
