// Involute geometry of the pair: the inputs of the "Gearing geometry" dialog and what follows from them.
#pragma once

#include "base/angles.h"
#include "base/per_gear.h"

namespace gearcap {

// Reset to these values when the gearing changes; the internal wheel then gets z2 = -40, RofP2* = 0.
struct GeometryInputs {
    PerGear<double> z{20, 40};
    double mn = 4;
    double Alfan = degToRad(20);
    double Beta = 0;
    PerGear<double> x{0, 0};
    double aw = 120;
    PerGear<double> da{88, 168};
    PerGear<double> haPStar{1.0, 1.0};
    PerGear<double> caPStar{0.25, 0.25};
    PerGear<double> RofPStar{0.38, 0.38};
    PerGear<double> spr{0, 0};
    double z0 = 25;
    double x0 = 0;
    PerGear<double> ca{0, 0}; // tip relief, µm
    PerGear<double> cf{0, 0}; // root relief, µm
    PerGear<double> Wk{0, 0};
    PerGear<int> zW{0, 0};
    // Face-width share of one helix: 1.0 single helical or spur, 0.5 double helical.
    double doubleHelical = 1.0;
    bool awGiven = false;
    PerGear<bool> daGiven{false, false};

    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("z#", s.z);
        v("mn", s.mn);
        v("Alfan", s.Alfan);
        v("Beta", s.Beta);
        v("x#", s.x);
        v("aw", s.aw);
        v("da#", s.da);
        v("haP#*", s.haPStar);
        v("caP#*", s.caPStar);
        v("RofP#*", s.RofPStar);
        v("spr#", s.spr);
        v("z0", s.z0);
        v("x0", s.x0);
        v("ca#", s.ca);
        v("cf#", s.cf);
        v("Wk#", s.Wk);
        v("zW#", s.zW);
        v("doubleHelical", s.doubleHelical);
        v("awGiven", s.awGiven);
        v("da#Given", s.daGiven);
    }
};

// Derived by the geometry; angles in radians, lengths in mm.
struct GeometryResults {
    double Alfat = 0;
    double Betab = 0;
    double a = 0;
    double u = 0;
    PerGear<double> zn{0, 0};
    PerGear<double> d{0, 0};
    PerGear<double> db{0, 0};
    PerGear<double> dw{0, 0};
    PerGear<double> df{0, 0};
    PerGear<double> hf{0, 0};
    PerGear<double> hFfPStar{0, 0};
    PerGear<double> hFfP{0, 0};
    double xs = 0;
    double xlim = 0;
    double invAlfat = 0;
    double Alfawt = 0;
    double invAlfawt = 0;
    PerGear<double> san{0, 0};
    // Pinion-type cutter of the annulus.
    double d0 = 0;
    double db0 = 0;
    double da0 = 0;
    double a0 = 0;
    double Alfaw0 = 0;

    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("Alfat", s.Alfat);
        v("Betab", s.Betab);
        v("a", s.a);
        v("u", s.u);
        v("zn#", s.zn);
        v("d#", s.d);
        v("db#", s.db);
        v("dw#", s.dw);
        v("df#", s.df);
        v("hf#", s.hf);
        v("hFfP#*", s.hFfPStar);
        v("hFfP#", s.hFfP);
        v("xs", s.xs);
        v("xlim", s.xlim);
        v("invAlfat", s.invAlfat);
        v("Alfawt", s.Alfawt);
        v("invAlfawt", s.invAlfawt);
        v("san#", s.san);
        v("d0", s.d0);
        v("db0", s.db0);
        v("da0", s.da0);
        v("a0", s.a0);
        v("Alfaw0", s.Alfaw0);
    }
};

// Contact ratios, the undercut check and the effective tip diameters.
struct ContactRatios {
    double Epsilonalfa = 0;
    double Epsilonbeta = 0;
    double Epsilongama = 0;
    double Epsilonalfan = 0;
    PerGear<double> xmin{0, 0}; // smallest profile shift coefficient without undercut
    PerGear<bool> undercut{false, false};
    PerGear<double> du{0, 0};          // diameter of the undercut point (only when undercut)
    PerGear<double> Alfau{0, 0};       // pressure angle at the undercut point
    PerGear<double> daEffective{0, 0}; // da1eff, da2eff: tip diameters that count for the contact

    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("Epsilonalfa", s.Epsilonalfa);
        v("Epsilonbeta", s.Epsilonbeta);
        v("Epsilongama", s.Epsilongama);
        v("Epsilonalfan", s.Epsilonalfan);
        v("xmin#", s.xmin);
        v("undercut#", s.undercut);
        v("du#", s.du);
        v("Alfau#", s.Alfau);
        v("da#eff", s.daEffective);
    }
};

} // namespace gearcap
