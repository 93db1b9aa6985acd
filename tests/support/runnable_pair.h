// The default data set completed with what the geometry, face width, contact ratio and permissible
// stress stages give for it (20/40 teeth, mn 4, spur, b 60, case-hardened steel), so that a whole
// run goes through while some of those stages still keep the data set's values.
#pragma once

#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap::testing {

inline GearPair runnablePair() {
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    g.KHbeta = 1.3; // as after a gearing choice
    g.Alfat = g.Alfan;
    g.u = 2;
    g.d = {80, 160};
    g.df = {70, 150};
    g.da = {88, 168};
    g.daEffective = {88, 168};
    g.b = 60;
    g.bwF = {60, 60};
    g.Epsilonalfa = 1.557;
    g.Epsilonbeta = 0;
    g.Epsilongama = 1.557;
    g.Epsilonalfan = 1.557;
    g.SigmaFPref = {500, 500};
    g.SigmaFPstat = {1100, 1100};
    g.SigmaFP = {520, 540};
    g.SigmaHPref = {1500, 1500};
    g.SigmaHPstat = {2400, 2400};
    g.SigmaHP = {1480, 1500};
    return g;
}

} // namespace gearcap::testing
