// Load spectrum inputs and the load factors of every level.
#pragma once

#include <initializer_list>

#include "base/levels.h"

namespace gearcap {

// Reset to these values when the gearing changes.
struct SpectrumInputs {
    int p = 5;
    // The spectrum's level count while another method of load input holds p at 1.
    int spectrumLevelCount = 5;
    Levels<double, SpectrumOrder> spectrumY = levels({7000, 6000, 5000, 1000, 800});
    Levels<double, SpectrumOrder> spectrumX = levels({3000, 20000, 50000, 100000, 200000});
    bool absoluteY = true;
    bool ratioJMax = false;
    bool ratioMaxJ = false;
    bool ratioJMin = false;
    bool cumulativeX = true;
    double Ftmax = 0;
    double Tmax = 0;
    double Ftmin = 0;
    double Tmin = 0;

    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("p", s.p);
        v("spectrumLevelCount", s.spectrumLevelCount);
        v("spectrumY", s.spectrumY);
        v("spectrumX", s.spectrumX);
        v("absoluteY", s.absoluteY);
        v("ratioJMax", s.ratioJMax);
        v("ratioMaxJ", s.ratioMaxJ);
        v("ratioJMin", s.ratioJMin);
        v("cumulativeX", s.cumulativeX);
        v("Ftmax", s.Ftmax);
        v("Tmax", s.Tmax);
        v("Ftmin", s.Ftmin);
        v("Tmin", s.Tmin);
    }

  private:
    static Levels<double, SpectrumOrder> levels(std::initializer_list<double> first) {
        Levels<double, SpectrumOrder> result;
        int level = 1;
        for (double value : first)
            result[level++] = value;
        return result;
    }
};

// Pinion speed of each level, rev/min; the reset leaves it alone.
struct SpectrumSpeeds {
    Levels<double, SpectrumOrder> levelSpeed{};

    template <class Self, class V> static void fields(Self& s, V&& v) { v("levelSpeed", s.levelSpeed); }
};

// Load factors of every spectrum level; all 1.0 after a reset.
struct LevelFactors {
    Levels<double, SpectrumOrder> FtLevel = ones();
    Levels<double, SpectrumOrder> KvLevel = ones();
    Levels<double, SpectrumOrder> KHbetaLevel = ones();
    Levels<double, SpectrumOrder> KHalfaLevel = ones();
    Levels<double, SpectrumOrder> KFalfaLevel = ones();
    Levels<double, SpectrumOrder> KFbetaLevel = ones();
    Levels<double, SpectrumOrder> KHLevel = ones();
    Levels<double, SpectrumOrder> KFLevel = ones();
    // The factors of the equivalent loads (level-1 routines run with an equivalent force).
    double Kvekv = 1.0;
    double KHbetaekv = 1.0;
    double KHalfaekv = 1.0;
    double KFalfaekv = 1.0;
    double KFbetaekv = 1.0;

    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("Ft", s.FtLevel);
        v("Kv", s.KvLevel);
        v("KHbeta", s.KHbetaLevel);
        v("KHalfa", s.KHalfaLevel);
        v("KFalfa", s.KFalfaLevel);
        v("KFbeta", s.KFbetaLevel);
        v("KH", s.KHLevel);
        v("KF", s.KFLevel);
        v("Kvekv", s.Kvekv);
        v("KHbetaekv", s.KHbetaekv);
        v("KHalfaekv", s.KHalfaekv);
        v("KFalfaekv", s.KFalfaekv);
        v("KFbetaekv", s.KFbetaekv);
    }

  private:
    static Levels<double, SpectrumOrder> ones() {
        Levels<double, SpectrumOrder> result;
        result.fill(1.0);
        return result;
    }
};

} // namespace gearcap
