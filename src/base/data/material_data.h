// Material data of pinion and wheel (ISO 6336-5).
#pragma once

#include <string>

#include "base/per_gear.h"

namespace gearcap {

// Reset to these values when the gearing changes: case-hardened steel for both gears.
struct MaterialInputs {
    PerGear<int> materialKind{6, 6};
    PerGear<std::string> materialType{"Eh", "Eh"};
    PerGear<std::string> qualityGrade{"MQ", "MQ"};
    PerGear<std::string> hardnessUnit{"HV", "HV"};
    PerGear<std::string> materialForm{"wrought", "wrought"};
    PerGear<std::string> materialName{"Case-hardened steel", "Case-hardened steel"};
    PerGear<std::string> materialDesignation{}; // the dialog's remark ("Rem.")
    PerGear<double> hardness{660, 660};
    PerGear<double> coreHardness{330, 330};
    PerGear<double> SigmaHlim{1500, 1500};
    PerGear<double> SigmaFlim{425, 425};
    PerGear<double> Rm{1060, 1060};
    PerGear<double> Re{850, 850};
    PerGear<double> E{206000, 206000};
    PerGear<double> Ny{0.3, 0.3};
    PerGear<double> RzH{4.8, 4.8};
    PerGear<double> RzF{20, 20};
    PerGear<double> NHlim{50'000'000, 50'000'000};
    PerGear<double> NFlim{3'000'000, 3'000'000};
    PerGear<double> qH{13.222469, 13.222469};
    PerGear<double> qF{8.73724908, 8.73724908};
    PerGear<double> qH_{32.60122926, 32.60122926}; // beyond the knee, Haibach
    PerGear<double> qF_{49.91250338, 49.91250338};
    PerGear<bool> pittingAllowed{false, false};
    PerGear<double> YST{2.0, 2.0}; // stress correction factor of the test gear (ISO 6336-5)

    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("materialKind#", s.materialKind);
        v("materialType#", s.materialType);
        v("qualityGrade#", s.qualityGrade);
        v("hardnessUnit#", s.hardnessUnit);
        v("materialForm#", s.materialForm);
        v("materialName#", s.materialName);
        v("materialDesignation#", s.materialDesignation);
        v("hardness#", s.hardness);
        v("coreHardness#", s.coreHardness);
        v("SigmaHlim#", s.SigmaHlim);
        v("SigmaFlim#", s.SigmaFlim);
        v("Rm#", s.Rm);
        v("Re#", s.Re);
        v("E#", s.E);
        v("Ny#", s.Ny);
        v("RzH#", s.RzH);
        v("RzF#", s.RzF);
        v("NHlim#", s.NHlim);
        v("NFlim#", s.NFlim);
        v("qH#", s.qH);
        v("qF#", s.qF);
        v("qH_#", s.qH_);
        v("qF_#", s.qF_);
        v("pittingAllowed#", s.pittingAllowed);
        v("YST#", s.YST);
    }
};

// Values the material dialog sets when it is created at program start; the reset leaves them alone.
struct MaterialStartValues {
    PerGear<double> ZNstat{1.6, 1.6};
    PerGear<double> YNstat{2.5, 2.5};
    PerGear<double> NHst{1e5, 1e5};
    PerGear<double> NFst{1e3, 1e3};

    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("ZNstat#", s.ZNstat);
        v("YN#stat", s.YNstat);
        v("NHst#", s.NHst);
        v("NFst#", s.NFst);
    }
};

} // namespace gearcap
