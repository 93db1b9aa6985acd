// The main window's "Save data" and "Load data" commands, after the file dialogs chose a name.
#pragma once

#include <filesystem>
#include <string_view>

#include "base/gear_pair.h"
#include "base/user_port.h"
#include "files/data_files.h"
#include "files/file_dialog_port.h"
#include "files/file_output.h"
#include "files/report_stamp.h"

namespace gearcap {

// The three files of one save under the base of the chosen name.
struct SaveNames {
    std::filesystem::path inputReport;   // .VST
    std::filesystem::path dataFile;      // .PEV
    std::filesystem::path resultsReport; // .VYS
};

// The chosen name with its extension replaced (appended when it has none). The chosen file itself
// is never created, emptied or removed.
SaveNames saveNames(const std::filesystem::path& chosen);

// What a save writes of the results: the shown results of a valid calculation (the results report),
// or none, when no valid results belong to the inputs (an earlier results report of the same name
// is then removed with the set, so that the files never disagree).
enum class SavedResults { Shown, None };

// Writes the input report, the data file and the results report under the base of `chosen`, as one
// set (replaceFileSet; without `results` the results report is removed instead): the three replace
// the earlier ones only when all three were written completely, each keeping the permission bits of
// the file it replaces, and through a symbolic link into the file it names. A failure, an earlier
// file that is read-only and a place that holds no regular file show cannotSaveMessage (caption
// "Saving data") and leave the earlier files as they were; so does a data set whose data file would
// not load back (a value its field's rule refuses), with the rule's message. True when the set was
// written: the inputs then count as saved.
bool saveData(GearPair& g, UserPort& ui, const std::filesystem::path& chosen, const ReportStamp& stamp,
              SavedResults results = SavedResults::Shown);

// "The file can not be saved." with the file and the reason after an empty line.
std::string cannotSaveMessage(const FileFailure& failure);

// What Load data says of the leftovers of an interrupted save it settled; empty when there were none.
std::string settledSaveMessage(const std::filesystem::path& dataFile, const Settling& settling);

// Reads the data file at `path`, after settling what an interrupted save of its set left (which it
// tells in a message, caption "Loading data"). The data set takes the file's values only when the whole file
// was read; otherwise it stays as it was and the loading message (caption "Loading data") is shown, followed
// by the reason the reading gives. After a successful read the refresh steps run, and the inputs count as
// unchanged.
bool loadData(GearPair& g, UserPort& ui, const std::filesystem::path& path);

// loadData as programs without the main window run it: for a spectrum, Load data then opens the
// spectrum dialog, whose activation brings the level forces and factors up to date.
bool loadDataWithoutWindow(GearPair& g, UserPort& ui, const std::filesystem::path& path);

// What follows a successful read: the loaded service life results marked to be kept, the refresh
// steps, and the inputs counted as unchanged.
void settleLoadedData(GearPair& g, UserPort& ui);

// The steps that bring derived values in line with loaded inputs (also run when the open dialog
// was cancelled): geometry with the working pitch diameters, tooth heights, rim limits, face
// widths, fZCa, the load in its other form, the material kinds.
void refreshAfterLoad(GearPair& g, UserPort& ui);

// The main window's "Save data": the save dialog in the folder used last, then saveData under the
// chosen name. True when the three files were written (the data file is then the current and the
// newest recent one); false when the user cancelled or the save failed.
bool saveDataCommand(GearPair& g, UserPort& ui, FileDialogPort& dialogs, DataFiles& files,
                     const ReportStamp& stamp, SavedResults results);

// The Save of the question before inputs are dropped: saveData to the current data file without
// asking, or saveDataCommand when the data set was never saved or loaded. True when written.
bool saveToCurrentFile(GearPair& g, UserPort& ui, FileDialogPort& dialogs, DataFiles& files,
                       const ReportStamp& stamp, SavedResults results);

enum class LoadOutcome {
    Loaded,    // the file was read and the refresh steps ran
    Cancelled, // no file was chosen; the refresh steps ran on the data set as it is
    Refused,   // the file could not be used: its message was shown, the data set is unchanged
};

// The main window's "Load data" after it hid the results: the open dialog in the folder used last,
// the reading, and the refresh steps; a loaded file is the current and the newest recent one. The
// window then shows the loaded choices and, for a spectrum, opens the spectrum dialog modally under
// loadedSpectrumCaption.
LoadOutcome loadDataCommand(GearPair& g, UserPort& ui, FileDialogPort& dialogs, DataFiles& files);
// "Load data" of `dataFile` without the open dialog (a recent file): Loaded or Refused.
LoadOutcome loadDataFrom(GearPair& g, UserPort& ui, DataFiles& files, const std::filesystem::path& dataFile);

// The caption of the spectrum dialog that Load data opens, by spectrumMethod; empty when the data
// set holds no spectrum (loadInputMethod other than 2), and no dialog opens.
std::string_view loadedSpectrumCaption(const GearPair& g);

inline constexpr std::string_view kCannotSaveMessage = "The file can not be saved.";
inline constexpr std::string_view kCannotLoadMessage =
    "This file can not be used for loading data.\r\rFile typically has a file extension PEV.\r\r ";

} // namespace gearcap
