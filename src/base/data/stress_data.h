// Forces, stresses, safety factors and one-level damages of the calculation run.
#pragma once

#include "base/levels.h"
#include "base/per_gear.h"

namespace gearcap {

struct StressResults {
    double FtF = 0;
    double FtH = 0;
    PerGear<double> FtFeq{0, 0}; // FtF1eq, FtF2eq
    PerGear<double> FtHeq{0, 0};
    double KH = 0;
    double KF = 0;
    PerGear<double> SigmaH0{0, 0};
    PerGear<double> SigmaH{0, 0};
    PerGear<double> SigmaF0{0, 0};
    PerGear<double> SigmaF{0, 0};
    PerGear<double> SH{0, 0};
    PerGear<double> SF{0, 0};
    PerGear<double> SigmaFmax{0, 0};
    PerGear<double> SigmaHmax{0, 0};
    PerGear<double> xE{0, 0};
    PerGear<double> DF{0, 0};
    PerGear<double> DH{0, 0};

    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("FtF", s.FtF);
        v("FtH", s.FtH);
        v("FtF#eq", s.FtFeq);
        v("FtH#eq", s.FtHeq);
        v("KH", s.KH);
        v("KF", s.KF);
        v("SigmaH0#", s.SigmaH0);
        v("SigmaH#", s.SigmaH);
        v("SigmaF0#", s.SigmaF0);
        v("SigmaF#", s.SigmaF);
        v("SH#", s.SH);
        v("SF#", s.SF);
        v("SigmaF#max", s.SigmaFmax);
        v("SigmaH#max", s.SigmaHmax);
        v("xE#", s.xE);
        v("DF#", s.DF);
        v("DH#", s.DH);
    }
};

// Stresses and cycles of every level in rising order: index p is spectrum level 1, the highest load.
struct LevelStresses {
    Levels<double, RisingOrder> Nr{};
    Levels<double, RisingOrder> Ncum{};
    PerGear<Levels<double, RisingOrder>> levelSigmaF{};
    PerGear<Levels<double, RisingOrder>> levelSigmaH{};
    PerGear<Levels<double, RisingOrder>> levelDF{};
    PerGear<Levels<double, RisingOrder>> levelDH{};
    PerGear<Levels<double, RisingOrder>> levelNF{};
    PerGear<Levels<double, RisingOrder>> levelNH{};
    // Equivalent stresses of the precise methods (MPa) and the application factors of the
    // approximate methods (ISO 6336-6).
    PerGear<double> SigmaFekv{0, 0};
    PerGear<double> SigmaHekv{0, 0};
    PerGear<double> KaFekv{0, 0};
    PerGear<double> KaHekv{0, 0};
    // Equivalent cycles of the bending and contact cases of a spectrum: the cycles of the permissible
    // stresses (ISO 6336-6).
    PerGear<double> NFekv{0, 0};
    PerGear<double> NHekv{0, 0};

    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("Nr", s.Nr);
        v("Ncum", s.Ncum);
        v("SigmaF#", s.levelSigmaF);
        v("SigmaH#", s.levelSigmaH);
        v("DF#", s.levelDF);
        v("DH#", s.levelDH);
        v("NF#", s.levelNF);
        v("NH#", s.levelNH);
        v("SigmaF#ekv", s.SigmaFekv);
        v("SigmaH#ekv", s.SigmaHekv);
        v("KaF#ekv", s.KaFekv);
        v("KaH#ekv", s.KaHekv);
        v("NF#ekv", s.NFekv);
        v("NH#ekv", s.NHekv);
    }
};

} // namespace gearcap
