// Rules of the cells of one spectrum level: time, load, speed and the four level factors.
#pragma once

#include <string_view>

#include "base/field_rule.h"

namespace gearcap {

Accept acceptTimeCell(GearPair& g, UserPort& ui, std::string_view text, int level);
Accept acceptLoadCell(GearPair& g, UserPort& ui, std::string_view text, int level);
Accept acceptSpeedCell(GearPair& g, UserPort& ui, std::string_view text, int level);

// The level factors that the wide layout shows and takes.
enum class LevelFactor { KHbeta, KHalfa, KFalfa, Kv };
Accept acceptFactorCell(GearPair& g, UserPort& ui, std::string_view text, int level, LevelFactor factor);
double& levelFactor(GearPair& g, int level, LevelFactor factor);
double levelFactorValue(const GearPair& g, int level, LevelFactor factor);

} // namespace gearcap
