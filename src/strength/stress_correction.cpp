// Stress correction factors YS and YSg.
#include "strength/stress_correction.h"

#include <cmath>
#include <string>

#include "base/number_text.h"

namespace gearcap {

namespace {

std::string gearName(int gear) {
    return gear == 1 ? "pinion" : "wheel";
}

// A factor that can not be formed: the message, the Other factors dialog, and the run goes on only
// when the user has entered the factor there.
Stop askForDirectFactor(std::string text, PerGear<bool> GearPair::*direct, int gear) {
    // Both factors share this stop: the member pointer, together with the gear, picks the directYS
    // or directYSg flag that the stop carries.
    Stop stop = stopWith(std::move(text), Caption::Error, DialogId::OtherFactors);
    stop.enteredSwitch = direct;
    stop.gear = gear;
    return stop;
}

} // namespace

StageResult stressCorrectionFactor(Run& run, int gear) {
    GearPair& g = run.g;
    const std::string index = std::to_string(gear);
    // The wheel's fillet radius counts by its size (the annulus formulas carry its signs).
    const double roF = gear == 2 ? std::abs(g.roF[2]) : g.roF[1];
    const double qs = g.sFn[gear] / (2 * roF);
    const double L = g.sFn[gear] / g.hFe[gear];
    // With sFn = 6, roF = 1 and hFe = 3, qs is 3 and L is 2, so YS = 1.46 * 3^(1/2.36), about
    // 2.33.
    const double YS = (1.2 + 0.13 * L) * std::pow(qs, 1 / (1.21 + 2.3 / L));
    // A zero roF makes qs infinite, and a negative qs under the fractional exponent gives NaN.
    // Returning here, before qs and YS are stored, leaves the gear's earlier values in place.
    if (!std::isfinite(qs) || !std::isfinite(YS)) {
        return askForDirectFactor(
            "The stress correction factor YS" + index + " can not be calculated from sFn" + index + " = " +
                fixed(g.sFn[gear], 1, 3) + " mm, roF" + index + " = " + fixed(roF, 1, 3) + " mm and hFe" +
                index + " = " + fixed(g.hFe[gear], 1, 3) + " mm.\r\rEnter this factor directly.",
            &GearPair::directYS, gear);
    }
    g.qs[gear] = qs;
    // qs = 1 passes and qs = 8 is reported. The message does not end the run.
    if (qs < 1 || qs >= 8) {
        run.log.message(
            "For the term qs (0.5*sFn/roFn) must be valid 1 <= qs < 8 (page 24,part 3)\r\rFor this " +
            gearName(gear) + " is  qs = " + fixed(qs, 1, 3) + "\r\rTherefore YS" + index +
            " can not be calculated. Enter this factor directly.\r\r");
    }
    g.YS[gear] = YS;
    return kGoOn;
}

StageResult notchStressCorrectionFactor(Run& run, int gear) {
    GearPair& g = run.g;
    // Leaving here also keeps a zero radius out of the division below. YS of this gear must be
    // settled before the call, since both paths build on it.
    if (g.Rog[gear] <= 0) {
        g.YSg[gear] = g.YS[gear];
        return kGoOn;
    }
    const double depthRatio = g.tg[gear] / g.Rog[gear];
    const double denominator = 1.3 - 0.6 * std::sqrt(depthRatio);
    // The denominator reaches zero at a depth ratio of (1.3 / 0.6)^2, about 4.69; from there on
    // the formula would give an infinite or negative factor.
    if (denominator <= 0) {
        const std::string index = std::to_string(gear);
        return askForDirectFactor("The factor YSg" + index + " can not be calculated: tg" + index + " / rog" +
                                      index + " = " + fixed(depthRatio, 1, 3) +
                                      " - the grinding notch is too deep.\r\rEnter factor YSg" + index +
                                      " directly (window Other factors).",
                                  &GearPair::directYSg, gear);
    }
    // A ratio of 0.25 gives the denominator 1.0 and so YSg = 1.3 YS; a ratio of 0 gives YSg = YS.
    g.YSg[gear] = 1.3 * g.YS[gear] / denominator;
    return kGoOn;
}

} // namespace gearcap
