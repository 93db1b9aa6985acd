// Method switches of the data set and their predicates: gearing, load input, spectrum method and
// hypothesis, KHbeta method, Kv method, decisive load case. The data file, the listings and --set
// name them by the numbers and texts of switchCode; everything else asks the predicates.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace gearcap {

// The codes are those of the data file, the listings and --set.
enum class Gearing { External = 1, Internal = 2 };
enum class LoadInput { OneLevel = 1, Spectrum = 2, EquivalentLoad = 3 };
// The approximate equivalent load and factor Ka by ISO 6336-6 fig. A.3 (Haibach) or eq. A.2 (Miner),
// or the precise calculation by Miner's or Haibach's damage hypothesis.
enum class SpectrumMethod { ApproximateHaibach = 1, ApproximateMiner = 2, Miner = 3, Haibach = 4 };
enum class Hypothesis { Miner = 0, Haibach = 1 };
// ISO 6336-1 method B or method C of the dynamic factor.
enum class KvMethod { B = 0, C = 1 };
// How KHbeta is obtained: entered, from the contact pattern length, or by ISO 6336-1 method C.
enum class KHbetaSource { DirectInput, ContactPattern, MethodC };

// The four cases of one gear pair, in the order of the static overload flags.
enum LoadCase { PinionBending = 0, PinionContact = 1, WheelBending = 2, WheelContact = 3 };
constexpr int kLoadCases = 4;

// Reset to these values when the gearing changes (gearingType itself is kept).
struct MethodSwitches {
    Gearing gearingType = Gearing::External;
    LoadInput loadInputMethod = LoadInput::OneLevel;
    SpectrumMethod spectrumMethod = SpectrumMethod::Haibach;
    KvMethod kvByIsoC = KvMethod::B;
    bool loadAsForce = false;
    bool lifeInCycles = true;
    bool noLevelFactors = true;
    bool serviceLifeOn = false;
    KHbetaSource KHbetaMethod = KHbetaSource::DirectInput;

    template <class Self, class V> static void fields(Self& s, V&& v);
};

// ---- Predicates ----

constexpr bool internalGearing(const MethodSwitches& m) {
    return m.gearingType == Gearing::Internal;
}

constexpr bool oneLevelLoading(const MethodSwitches& m) {
    return m.loadInputMethod == LoadInput::OneLevel;
}
constexpr bool spectrumLoading(const MethodSwitches& m) {
    return m.loadInputMethod == LoadInput::Spectrum;
}
constexpr bool equivalentLoadInput(const MethodSwitches& m) {
    return m.loadInputMethod == LoadInput::EquivalentLoad;
}

// Miner or Haibach, whatever the load input: the method the one level loading keeps for a spectrum.
constexpr bool preciseMethod(SpectrumMethod method) {
    return method == SpectrumMethod::Miner || method == SpectrumMethod::Haibach;
}
constexpr bool preciseMethod(const MethodSwitches& m) {
    return preciseMethod(m.spectrumMethod);
}
constexpr bool approximateMethod(const MethodSwitches& m) {
    return !preciseMethod(m);
}
// A spectrum by an approximate method: an equivalent load and a factor Ka, no level stresses.
constexpr bool approximateSpectrum(const MethodSwitches& m) {
    return spectrumLoading(m) && approximateMethod(m);
}
// A spectrum evaluated level by level by Miner or Haibach: its equivalent loads come from the level
// damages, and one of 0 belongs to a case whose levels do no damage.
constexpr bool damageSpectrum(const MethodSwitches& m) {
    return spectrumLoading(m) && preciseMethod(m);
}
// A precise spectrum method or a directly entered equivalent load: the stresses use the equivalent
// forces of each gear.
constexpr bool preciseSpectrum(const MethodSwitches& m) {
    return !oneLevelLoading(m) && preciseMethod(m);
}

// The damage hypothesis of the spectrum method: Haibach for fig. A.3 and the precise Haibach.
constexpr Hypothesis hypothesis(const MethodSwitches& m) {
    return m.spectrumMethod == SpectrumMethod::ApproximateHaibach ||
                   m.spectrumMethod == SpectrumMethod::Haibach
               ? Hypothesis::Haibach
               : Hypothesis::Miner;
}
constexpr bool haibach(const MethodSwitches& m) {
    return hypothesis(m) == Hypothesis::Haibach;
}
// The precise method of a hypothesis.
constexpr SpectrumMethod preciseMethodBy(Hypothesis hypothesis) {
    return hypothesis == Hypothesis::Haibach ? SpectrumMethod::Haibach : SpectrumMethod::Miner;
}
// The method of `hypothesis` of the same kind, approximate or precise, as `method`.
constexpr SpectrumMethod withHypothesis(SpectrumMethod method, Hypothesis hypothesis) {
    if (preciseMethod(method)) return preciseMethodBy(hypothesis);
    return hypothesis == Hypothesis::Haibach ? SpectrumMethod::ApproximateHaibach
                                             : SpectrumMethod::ApproximateMiner;
}

constexpr bool kvByMethodC(const MethodSwitches& m) {
    return m.kvByIsoC == KvMethod::C;
}

constexpr bool KHbetaDirectInput(const MethodSwitches& m) {
    return m.KHbetaMethod == KHbetaSource::DirectInput;
}
constexpr bool KHbetaFromContactPattern(const MethodSwitches& m) {
    return m.KHbetaMethod == KHbetaSource::ContactPattern;
}
constexpr bool KHbetaByMethodC(const MethodSwitches& m) {
    return m.KHbetaMethod == KHbetaSource::MethodC;
}

// ---- The codes of the file formats and the command line ----

// The number of a switch coded by a number.
constexpr int switchCode(Gearing value) {
    return static_cast<int>(value);
}
constexpr int switchCode(LoadInput value) {
    return static_cast<int>(value);
}
constexpr int switchCode(SpectrumMethod value) {
    return static_cast<int>(value);
}
constexpr int switchCode(Hypothesis value) {
    return static_cast<int>(value);
}
constexpr int switchCode(KvMethod value) {
    return static_cast<int>(value);
}
// The text of a switch coded by a text.
constexpr std::string_view switchCode(KHbetaSource value) {
    constexpr std::string_view kTexts[] = {"primo", "bcal", "ISO_C"};
    return kTexts[static_cast<int>(value)];
}
// "PO" pinion bending, "PD" pinion contact, "KO" wheel bending, "KD" wheel contact.
constexpr std::string_view switchCode(LoadCase value) {
    constexpr std::string_view kTexts[] = {"PO", "PD", "KO", "KD"};
    return kTexts[static_cast<int>(value)];
}

// Every value of a switch, by the type of its argument.
constexpr std::array<Gearing, 2> switchValues(Gearing) {
    return {Gearing::External, Gearing::Internal};
}
constexpr std::array<LoadInput, 3> switchValues(LoadInput) {
    return {LoadInput::OneLevel, LoadInput::Spectrum, LoadInput::EquivalentLoad};
}
constexpr std::array<SpectrumMethod, 4> switchValues(SpectrumMethod) {
    return {SpectrumMethod::ApproximateHaibach, SpectrumMethod::ApproximateMiner, SpectrumMethod::Miner,
            SpectrumMethod::Haibach};
}
constexpr std::array<Hypothesis, 2> switchValues(Hypothesis) {
    return {Hypothesis::Miner, Hypothesis::Haibach};
}
constexpr std::array<KvMethod, 2> switchValues(KvMethod) {
    return {KvMethod::B, KvMethod::C};
}
constexpr std::array<KHbetaSource, 3> switchValues(KHbetaSource) {
    return {KHbetaSource::DirectInput, KHbetaSource::ContactPattern, KHbetaSource::MethodC};
}
constexpr std::array<LoadCase, kLoadCases> switchValues(LoadCase) {
    return {PinionBending, PinionContact, WheelBending, WheelContact};
}

// The switch whose code is `code` (a number or a text); none for any other.
template <class Switch, class Code> constexpr std::optional<Switch> switchOfCode(const Code& code) {
    for (Switch value : switchValues(Switch{}))
        if (switchCode(value) == code) return value;
    return std::nullopt;
}

template <class Self, class V> void MethodSwitches::fields(Self& s, V&& v) {
    v("gearingType", s.gearingType);
    v("loadInputMethod", s.loadInputMethod);
    v("spectrumMethod", s.spectrumMethod);
    // Derived from the spectrum method; listed as the flag the data file keeps.
    v("haibach", haibach(s));
    v("kvByIsoC", s.kvByIsoC);
    v("loadAsForce", s.loadAsForce);
    v("lifeInCycles", s.lifeInCycles);
    v("noLevelFactors", s.noLevelFactors);
    v("serviceLifeOn", s.serviceLifeOn);
    v("KHbetaMethod", s.KHbetaMethod);
}

} // namespace gearcap
