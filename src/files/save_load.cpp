// Save data and Load data.
#include "files/save_load.h"

#include <cmath>
#include <new>
#include <optional>
#include <system_error>
#include <utility>

#include "dialog_rules/geometry_dialog_rules.h"
#include "dialog_rules/spectrum_dialog_rules.h"
#include "files/data_file.h"
#include "files/file_output.h"
#include "files/input_report.h"
#include "files/results_report.h"
#include "geometry/dimensions.h"
#include "geometry/involute_geometry.h"
#include "materials/sn_class_parameters.h"

namespace gearcap {

namespace {

// The overload with an error code does not throw; if the full name cannot be formed, the report
// prints the path as given.
std::string fullName(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error);
    return (error ? path : full).string();
}

// The material kind that a type code selects (ISO 6336-5); -1 for a code without a kind of its own.
int materialKindOf(const std::string& type) {
    // The whole code has to match, so "GG" does not catch "GGGp" and the order of the rows does
    // not matter.
    static constexpr std::pair<std::string_view, int> kKinds[] = {
        {"St", 0}, {"GTS", 1}, {"GGGp", 2}, {"GGGf", 3}, {"GG", 4},   {"V", 5},
        {"Eh", 6}, {"IF", 7},  {"NT", 8},   {"NV", 9},   {"NVc", 10}, {"0", 11}};
    for (const auto& [code, kind] : kKinds)
        if (code == type) return kind;
    return -1;
}

// With the force in N and the diameter in mm, the torque in N·m is force times half the diameter
// over 1000: 4000 N at d[1] = 50 give 100 N·m, and 2000 * 100 / 50 leads back to 4000 N. The form
// the user chose is the source and the other is overwritten. A zero diameter leaves the force as
// it was.
void loadInOtherForm(GearPair& g) {
    if (g.loadAsForce) {
        g.Tjm = g.Ftjm * g.d[1] / 2000;
    } else if (g.d[1] != 0) {
        g.Ftjm = 2000 * g.Tjm / g.d[1];
    }
}

// The file read into `g`, or why it was not; running out of memory refuses the file like any other
// failure of the reading.
DataFileReading readIntoDataSet(const std::filesystem::path& path, GearPair& g) {
    try {
        return readDataFile(path, g);
    } catch (const std::bad_alloc&) {
        // With an empty reason, the message in loadData consists of its fixed text alone.
        return {false, 0, {}};
    }
}

// Why the data file `bytes` of `g` would not load back: the value its field's rule refuses, without
// the line number, which means nothing before the file exists; nothing when it loads.
std::optional<std::string> refusedOnLoading(const GearPair& g, const std::string& bytes) {
    // The trial reading fills a copy, so the data set being saved is not changed by the check.
    GearPair loaded = g;
    const DataFileReading reading = readDataFileBytes(bytes, loaded);
    if (reading) return std::nullopt;
    const std::string& reason = reading.reason;
    const std::size_t comma = reason.find(", ");
    return reason.starts_with("Line ") && comma != std::string::npos ? reason.substr(comma + 2) : reason;
}

} // namespace

// The extension of the chosen name is replaced, whatever it is: "gear.txt" gives gear.VST,
// gear.PEV and gear.VYS. A name such as "gear1.5" therefore loses its ".5".
SaveNames saveNames(const std::filesystem::path& chosen) {
    auto withExtension = [&](const char* extension) {
        std::filesystem::path name = chosen;
        return name.replace_extension(extension);
    };
    return {withExtension(".VST"), withExtension(".PEV"), withExtension(".VYS")};
}

bool saveData(GearPair& g, UserPort& ui, const std::filesystem::path& chosen, const ReportStamp& stamp,
              SavedResults results) {
    const SaveNames names = saveNames(chosen);
    std::string dataFile = dataFileBytes(g);
    // The check runs before any file is replaced, so a data set that could not be loaded back
    // leaves the earlier set on disk as it was.
    if (const std::optional<std::string> refused = refusedOnLoading(g, dataFile)) {
        ui.message(std::string(kCannotSaveMessage) + "\r\r" + *refused, Caption::SavingData);
        return false;
    }
    // Unless the results are shown, this stays empty and the change for the results report carries
    // no bytes.
    std::optional<std::string> resultsReport;
    if (results == SavedResults::Shown)
        resultsReport = resultsReportBytes(g, fullName(names.resultsReport), stamp);
    const FileChange files[] = {
        {names.inputReport, inputReportBytes(g, fullName(chosen), stamp)},
        {names.dataFile, std::move(dataFile)},
        {names.resultsReport, std::move(resultsReport)},
    };
    // The three files go in one call, so that the reports and the data file are replaced as a set
    // and not one by one.
    const std::optional<FileFailure> failure = replaceFileSet(names.dataFile, files);
    if (failure) {
        ui.message(cannotSaveMessage(*failure), Caption::SavingData);
        return false;
    }
    // Both refusals return earlier, so the mark of unsaved changes survives a failed save.
    g.inputChanged = false;
    return true;
}

std::string cannotSaveMessage(const FileFailure& failure) {
    return std::string(kCannotSaveMessage) + "\r\r" + failure.text();
}

std::string settledSaveMessage(const std::filesystem::path& dataFile, const Settling& settling) {
    const std::string head = "A save of " + dataFile.string() + " was interrupted before it ended: ";
    switch (settling.outcome) {
    // loadData shows no message for this outcome.
    case SettledSave::None:
        return {};
    case SettledSave::Completed:
        return head + "the files it had written are now all in place, so the set belongs together again.";
    case SettledSave::Restored:
        return head + "the files of the save before it are restored, so the set belongs together again.";
    case SettledSave::Failed:
        break;
    }
    // Only Failed leaves the switch for this text; the failure is optional, so its text is asked
    // for only when there is one.
    return head + "its files cannot be put in order (" + (settling.failure ? settling.failure->text() : "") +
           "). The data file is read as it is; the reports beside it may belong to another save.";
}

bool loadData(GearPair& g, UserPort& ui, const std::filesystem::path& path) {
    // The settling comes before the reading because it may move another data file into this place.
    // Even a failed settling does not stop the loading; the user is told and the file is read as
    // it is.
    if (const Settling settled = settleInterruptedSave(path); settled.outcome != SettledSave::None)
        ui.message(settledSaveMessage(path, settled), Caption::LoadingData);
    const DataFileReading reading = readIntoDataSet(path, g);
    if (!reading) {
        ui.message(std::string(kCannotLoadMessage) + reading.reason, Caption::LoadingData);
        return false;
    }
    settleLoadedData(g, ui);
    return true;
}

void settleLoadedData(GearPair& g, UserPort& ui) {
    // Loaded service life results are kept by the service life dialog's first activation.
    if (g.serviceLifeOn) g.dataJustLoaded = true;
    refreshAfterLoad(g, ui);
    // The mark is cleared last, so that nothing the refresh derives or stores leaves freshly
    // loaded data marked as changed.
    g.inputChanged = false;
}

// Rebuilds values derived from the inputs. The order matters: the geometry comes first, and the
// steps after it use its angles and diameters.
void refreshAfterLoad(GearPair& g, UserPort& ui) {
    fullGeometry(g, ui);
    // The working pressure angle follows from cos(Alfawt) = cos(Alfat) * a / aw: with Alfat at 20
    // degrees, a = 100 and aw = 102 it is about 22.9 degrees. With aw at zero the angle is left
    // alone.
    if (g.aw != 0) g.Alfawt = guardedArccos(std::cos(g.Alfat) * g.a / g.aw, ui);
    // The full geometry took the working angle held before loading.
    workingPitchDiameters(g);
    virtualNumbersOfTeeth(g);
    if (g.z[1] != 0) g.u = g.z[2] / g.z[1];
    toothHeightsAndMinimumRims(g);
    faceWidths(g);
    // Anything below 0.1, such as 0, counts as not set and becomes the neutral factor 1.0.
    if (g.fZCa < 0.1) g.fZCa = 1.0;
    if (oneLevelLoading(g)) loadInOtherForm(g);
    for (int gear : {1, 2}) {
        // For a code missing from the table, the kind already in the data set stays.
        if (int kind = materialKindOf(g.materialType[gear]); kind >= 0) g.materialKind[gear] = kind;
        if (g.pittingAllowed[gear]) pittingCourseConstants(g, gear);
    }
}

bool saveDataCommand(GearPair& g, UserPort& ui, FileDialogPort& dialogs, DataFiles& files,
                     const ReportStamp& stamp, SavedResults results) {
    const std::optional<std::filesystem::path> chosen = dialogs.chooseSaveName(files.folder);
    if (!chosen) return false;
    // The folder is noted before the save and so also after a refused one, while the current file
    // changes only once the save has succeeded.
    chooseInFolderOf(files, *chosen);
    if (!saveData(g, ui, *chosen, stamp, results)) return false;
    // The name goes through saveNames again because the data file was written with the extension
    // .PEV, whatever was typed.
    useDataFile(files, saveNames(*chosen).dataFile);
    return true;
}

bool saveToCurrentFile(GearPair& g, UserPort& ui, FileDialogPort& dialogs, DataFiles& files,
                       const ReportStamp& stamp, SavedResults results) {
    // Without a current file there is no name to save under, so the dialog asks for one.
    if (files.current.empty()) return saveDataCommand(g, ui, dialogs, files, stamp, results);
    if (!saveData(g, ui, files.current, stamp, results)) return false;
    useDataFile(files, files.current);
    return true;
}

LoadOutcome loadDataCommand(GearPair& g, UserPort& ui, FileDialogPort& dialogs, DataFiles& files) {
    const std::optional<std::filesystem::path> chosen = dialogs.chooseDataFile(files.folder);
    if (!chosen) {
        // After a cancelled dialog the data set already held is refreshed. settleLoadedData is
        // bypassed, because it would clear the mark of changes that are still unsaved.
        refreshAfterLoad(g, ui);
        return LoadOutcome::Cancelled;
    }
    chooseInFolderOf(files, *chosen);
    return loadDataFrom(g, ui, files, *chosen);
}

// A refused file does not become the current one, so the next save still goes to the file used
// before.
LoadOutcome loadDataFrom(GearPair& g, UserPort& ui, DataFiles& files, const std::filesystem::path& dataFile) {
    if (!loadData(g, ui, dataFile)) return LoadOutcome::Refused;
    useDataFile(files, dataFile);
    return LoadOutcome::Loaded;
}

bool loadDataWithoutWindow(GearPair& g, UserPort& ui, const std::filesystem::path& path) {
    if (!loadData(g, ui, path)) return false;
    // The empty caption serves as the test for a loading without a spectrum, which needs no
    // dialog. Otherwise the dialog's activation runs on the data set before the dialog opens.
    if (!loadedSpectrumCaption(g).empty()) {
        activateSpectrumDialog(g, ui);
        ui.openDialog(DialogId::Spectrum);
    }
    return true;
}

std::string_view loadedSpectrumCaption(const GearPair& g) {
    if (!spectrumLoading(g)) return {};
    switch (g.spectrumMethod) {
    case SpectrumMethod::ApproximateHaibach:
        return "Approximate calculation of the equivalent load and the factor Ka by ISO 6336/6 - fig. A.3";
    case SpectrumMethod::ApproximateMiner:
        return "Approximate calculation of the equivalent load and the factor Ka by ISO 6336/6 - equation "
               "A.2";
    case SpectrumMethod::Miner:
        return "Exact calculation of the equivalent load and the stress by Miner";
    // Haibach shares the return after the switch, so the function has a caption for every method.
    case SpectrumMethod::Haibach:
        break;
    }
    return "Exact calculation of the equivalent load and the stress by Haibach";
}

} // namespace gearcap
