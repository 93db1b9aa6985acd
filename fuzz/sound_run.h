// The checks of a run that the fuzz targets share: a valid run gives positive, finite stresses and
// positive safety factors (a stress of 0 with an infinite safety factor only where a spectrum's levels
// do no damage), and no message, validity text or report of the run shows "inf" or "nan".
#pragma once

#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>

#include "files/input_report.h"
#include "files/results_report.h"
#include "presentation/field_listing.h"
#include "presentation/validity_texts.h"
#include "support/recording_port.h"

namespace fuzzing {

using gearcap::GearPair;

inline void expect(bool holds) {
    if (!holds) __builtin_trap();
}

inline bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "inf", "nan" (any case) as a word of their own, as printf and std::to_chars write them; not within
// double quotes, where a message gives back what the user typed.
inline bool showsNoNumber(std::string_view text) {
    bool quoted = false;
    for (std::size_t at = 0; at + 3 <= text.size(); ++at) {
        if (text[at] == '"') quoted = !quoted;
        if (quoted) continue;
        if (at > 0 && isLetter(text[at - 1])) continue;
        if (at + 3 < text.size() && isLetter(text[at + 3])) continue;
        std::string word(text.substr(at, 3));
        for (char& c : word)
            c = static_cast<char>(c | 0x20);
        if (word == "inf" || word == "nan") return true;
    }
    return false;
}

inline void expectNumbersShown(const gearcap::testing::RecordingPort& ui) {
    for (const std::string& text : ui.messageTexts())
        expect(!showsNoNumber(text));
    for (const std::string& text : ui.questions)
        expect(!showsNoNumber(text));
}

// The results of a valid run: stresses finite and above 0, safety factors above 0 (an infinite one
// is no failure), every value of the result columns finite, texts and reports without inf or nan.
inline void expectSoundResults(GearPair& g) {
    for (int gear : {1, 2}) {
        for (double stress : {g.SigmaHP[gear], g.SigmaFP[gear]})
            expect(std::isfinite(stress) && stress > 0);
        // A spectrum whose levels do no damage to a gear gives that stress 0 and the safety factor inf.
        for (auto [stress, nominal, factor] : {std::tuple{g.SigmaH[gear], g.SigmaH0[gear], g.SH[gear]},
                                               std::tuple{g.SigmaF[gear], g.SigmaF0[gear], g.SF[gear]}}) {
            const bool noDamage = gearcap::damageSpectrum(g) && stress == 0 && factor == HUGE_VAL;
            expect(noDamage ||
                   (std::isfinite(stress) && stress > 0 && std::isfinite(nominal) && nominal > 0));
            expect(factor > 0);
        }
    }
    std::ostringstream columns;
    expect(gearcap::listResultColumns(g, columns).empty());
    for (const std::string& text : gearcap::validityTexts(g))
        expect(!showsNoNumber(text));
    const gearcap::ReportStamp stamp{"00:00:00", "01.01.2000"};
    expect(!showsNoNumber(gearcap::inputReportBytes(g, "fuzz", stamp)));
    expect(!showsNoNumber(gearcap::resultsReportBytes(g, "fuzz", stamp)));
}

} // namespace fuzzing
