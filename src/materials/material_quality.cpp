// Quality grade check boxes.
#include "materials/material_quality.h"

#include <string>

namespace gearcap {

bool qualityTicked(const GearPair& g, int gear, std::string_view grade) {
    // A substring search is enough, since none of the three grade names occurs inside another; an
    // empty text ticks no box.
    return g.qualityGrade[gear].find(grade) != std::string::npos;
}

bool tickQuality(GearPair& g, int gear, std::string_view grade, bool ticked) {
    bool ML = qualityTicked(g, gear, "ML");
    bool MQ = qualityTicked(g, gear, "MQ");
    bool ME = qualityTicked(g, gear, "ME");
    // Tested before the flags change, so a refusal leaves the stored text as it was.
    if (ticked && ((grade == "ML" && ME) || (grade == "ME" && ML))) return false;
    (grade == "ML" ? ML : grade == "MQ" ? MQ : ME) = ticked;
    // Unticking MQ when the text is "MQ" clears all three flags, and the text becomes "ML".
    if (!ML && !MQ && !ME) ML = true;
    return setQualityGrades(g, gear, ML, MQ, ME);
}

bool setQualityGrades(GearPair& g, int gear, bool ML, bool MQ, bool ME) {
    if ((!ML && !MQ && !ME) || (ML && ME)) return false;
    std::string text;
    // The fixed order makes the text independent of the order of ticking: ML added to "MQ" gives
    // "ML, MQ".
    for (auto [on, name] : {std::pair{ML, "ML"}, std::pair{MQ, "MQ"}, std::pair{ME, "ME"}}) {
        if (!on) continue;
        if (!text.empty()) text += ", ";
        text += name;
    }
    g.qualityGrade[gear] = text;
    return true;
}

} // namespace gearcap
