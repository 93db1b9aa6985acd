// Control states of the material dialog.
#include "materials/material_dialog_state.h"

#include "materials/material_class.h"
#include "materials/material_kinds.h"

namespace gearcap {

namespace {

// "0" is the class code of the "Other material" entry and belongs to none of the groups in
// material_class.h.
bool otherMaterial(const GearPair& g, int gear) {
    return g.materialType[gear] == "0";
}

} // namespace

bool coreHardnessEnabled(const GearPair& g, int gear) {
    return g.materialType[gear] == "Eh";
}

// The extra test is needed because needsYieldLimit is false for "0".
bool yieldLimitVisible(const GearPair& g, int gear) {
    return needsYieldLimit(g.materialType[gear]) || otherMaterial(g, gear);
}

bool courseFieldsEnabled(const GearPair& g, int gear) {
    return otherMaterial(g, gear);
}

bool qualityVisible(const GearPair& g, int gear) {
    return !otherMaterial(g, gear);
}

bool formEnabled(const GearPair& g, int gear) {
    return materialIn(g.materialType[gear], {"0", "IF", "St", "V"});
}

// For "0" the group test fails, so another material does not show the switch.
bool pittingSwitchVisible(const GearPair& g, int gear) {
    return contactLongKnee(g.materialType[gear]);
}

// Any unit other than "HV" and "HRC" is labelled "HB", so "HWB" on gear 1 gives "HB1".
std::string hardnessLabel(const GearPair& g, int gear) {
    const std::string& unit = g.hardnessUnit[gear];
    std::string label = unit == "HV" ? "HV" : unit == "HRC" ? "HRC" : "HB";
    return label + std::to_string(gear);
}

// The limit is exclusive: 650 still gives "e1", 651 gives "0,2-1".
std::string yieldLimitLabel(const GearPair& g, int gear) {
    return (g.Re[gear] > 650 ? "0,2-" : "e") + std::to_string(gear);
}

void materialDialogShown(GearPair& g) {
    g.serviceLifeOn = false;
}

// Writes the fields directly instead of calling chooseMaterialKind, so stresses and hardness are
// not loaded here. The looked-up kind index is 6.
void materialDialogStart(GearPair& g) {
    for (int gear : {1, 2}) {
        g.materialKind[gear] = materialKindIndex("Eh");
        g.materialForm[gear] = "wrought";
        g.ZNstat[gear] = 1.6;
        g.YNstat[gear] = 2.5;
        g.NHst[gear] = 1e5;
        g.NFst[gear] = 1e3;
        g.materialDesignation[gear] = "14 220";
    }
}

} // namespace gearcap
