// Gear body dimensions, face widths and mesh stiffness.
#pragma once

#include "base/per_gear.h"

namespace gearcap {

// Inputs of the dimensions dialog; reset to these values when the gearing changes.
struct DimensionInputs {
    PerGear<double> faceWidth{60, 60}; // b1, b2
    PerGear<double> bs{60, 60};
    PerGear<double> sR{35, 55};
    PerGear<double> sd{0, 0};
    PerGear<double> dh{0, 40};
    double wheelOffset = 0; // db: axial shift of the wheel face against the pinion face
    bool fullPinion = true;
    bool fullWheel = false;
    double cPrime = 12.28985; // single tooth stiffness c', N/(mm·µm)
    bool directC = false;
    PerGear<double> J{20, 40}; // kg·mm²
    bool directJ = false;
    bool isoMred = true;
    PerGear<double> ro_steel{7830, 7830};

    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("b#", s.faceWidth);
        v("bs#", s.bs);
        v("sR#", s.sR);
        v("sd#", s.sd);
        v("dh#", s.dh);
        v("db", s.wheelOffset);
        v("fullPinion", s.fullPinion);
        v("fullWheel", s.fullWheel);
        v("c'", s.cPrime);
        v("directC", s.directC);
        v("J#", s.J);
        v("directJ", s.directJ);
        v("isoMred", s.isoMred);
        v("ro_steel#", s.ro_steel);
    }
};

// Face widths, tooth heights, rim limits and the mesh stiffness of the run.
struct DimensionResults {
    double b = 0; // common face width
    PerGear<double> bwF{0, 0};
    double bmin = 0;             // the smaller of bwF1, bwF2
    PerGear<double> ht{0, 0};    // tooth heights from the effective tip diameters
    PerGear<double> sRmin{0, 0}; // minimum rim thicknesses; 1.125 mn after a reset
    PerGear<bool> sRTooSmall{false, false};
    double cgamaalfa = 0;
    double cgamabeta = 0;

    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("b", s.b);
        v("bwF#", s.bwF);
        v("bmin", s.bmin);
        v("ht#", s.ht);
        v("sR#min", s.sRmin);
        v("sR#TooSmall", s.sRTooSmall);
        v("cgamaalfa", s.cgamaalfa);
        v("cgamabeta", s.cgamabeta);
    }
};

} // namespace gearcap
