// Face load factor KHbeta: direct input, contact pattern, kinematic arrangement and method C inputs.
#pragma once

#include <array>
#include <string>

namespace gearcap {

constexpr int kMethodCInputs = 7;
// The entries of methodCEntered: the five deviations of variant "c", then the two modification sizes.
enum MethodCInput {
    kFshEntered,
    kFmaEntered,
    kFsh2Entered,
    kFcaEntered,
    kFbeEntered,
    kCbetaEntered,
    kCIIIEntered,
};

struct FaceLoadInputs {
    double KHbeta = 1.0;
    bool KHbetaGiven = true;
    double bcal = 0; // contact pattern length, mm
    std::string methodCVariant = "a";
    std::string contactPosition = "a"; // ISO 6336-1, Fig. 12
    std::string arrangement = "a";     // ISO 6336-1, Fig. 13
    std::string contactInfluence = "compensatory";
    double s1 = 50;
    double l1 = 200;
    double dsh1 = 70;
    bool shrinkFit = true;     // "Shrink fitted pinion"
    int helixModification = 1; // ISO 6336-1, tab. 8
    double cbeta = 0;          // µm
    double cIII = 0;           // cI(II), µm
    double bred = 60;          // mm
    double fsh = 0;            // µm, variant "c"
    double fsh2 = 0;
    double fma = 0;
    double fca = 0;
    double fbe = 0;
    std::array<bool, kMethodCInputs> methodCEntered{};
    int kinematicArrangement = 0; // 1..7 after ČSN 01 4686 part 4, 0 = none picked

    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("KHbeta", s.KHbeta);
        v("KHbetaGiven", s.KHbetaGiven);
        v("bcal", s.bcal);
        v("methodCVariant", s.methodCVariant);
        v("contactPosition", s.contactPosition);
        v("arrangement", s.arrangement);
        v("contactInfluence", s.contactInfluence);
        v("s1", s.s1);
        v("l1", s.l1);
        v("dsh1", s.dsh1);
        v("shrinkFit", s.shrinkFit);
        v("helixModification", s.helixModification);
        v("cbeta", s.cbeta);
        v("cI(II)", s.cIII);
        v("bred", s.bred);
        v("fsh", s.fsh);
        v("fsh2", s.fsh2);
        v("fma", s.fma);
        v("fca", s.fca);
        v("fbe", s.fbe);
        for (int i = 0; i < kMethodCInputs; ++i)
            v(methodCEnteredName(i), s.methodCEntered[i]);
        v("kinematicArrangement", s.kinematicArrangement);
    }

  private:
    static std::string methodCEnteredName(int i) { return "methodCEntered" + std::to_string(i + 1); }
};

} // namespace gearcap
