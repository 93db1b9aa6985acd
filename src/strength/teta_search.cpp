// The Teta search of the tooth form factor.
#include "strength/teta_search.h"

#include <cmath>
#include <string>

#include "strength/bracket_search.h"

namespace gearcap {

namespace {

constexpr BracketSearch kTetaScan{-0.08, 0.1, 1.5, 1e-6};
// A negative root is kept only when the scan just above it finds nothing further right.
constexpr double kRescanOffset = 0.001;

} // namespace

std::optional<double> tetaRoot(double G, double H, double zn) {
    // (2 G / zn) is the same at every Teta: evaluated once, with the same rounding as in the formula.
    const double slope = 2 * G / zn;
    const auto F = [slope, H](double teta) { return slope * std::tan(teta) - H - teta; };
    std::optional<double> teta;
    BracketSearch scan = kTetaScan;
    // Every rescan starts at least kRescanOffset to the right of the last root, so the negative
    // roots of -0.08 ... 0 are passed in a bounded number of rescans.
    for (auto root = firstRoot(F, scan); root; root = firstRoot(F, scan)) {
        teta = root;
        if (*root >= 0) break;
        scan.start = *root + kRescanOffset;
    }
    return teta;
}

std::optional<double> tetaSearch(GearPair& g, UserPort& ui, int gear, double G, double H, double zn) {
    if (const auto teta = tetaRoot(G, H, zn)) return teta;
    ui.message("It is impossible to calculate the auxiliary angle Teta (see formula 29, part 3).\r\r"
               "Therefore the factor YF" +
               std::to_string(gear) + ". can not be calculated. Enter this factor directly.");
    ui.openDialog(DialogId::OtherFactors);
    g.calculationValid = false;
    return std::nullopt;
}

std::optional<double> tetaSearch(GearPair& g, PairParts& parts, int gear, double G, double H, double zn) {
    std::optional<PairPartValues::SolvedTeta>& solved = parts.values.solvedTeta[gear];
    if (solved && solved->G == G && solved->H == H && solved->zn == zn) return solved->teta;
    const auto teta = tetaSearch(g, static_cast<UserPort&>(parts), gear, G, H, zn);
    if (teta) solved = PairPartValues::SolvedTeta{G, H, zn, *teta};
    return teta;
}

} // namespace gearcap
