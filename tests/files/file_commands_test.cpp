// The main window's Save data and Load data behind their file dialogs: cancelling, the names the
// dialogs return, the refresh that also follows a cancelled open dialog, the spectrum caption, and
// what they make of the inputs' changes and of the current and recent data files.
#include <gtest/gtest.h>

#include "files/data_file.h"
#include "files/data_file_support.h"
#include "files/data_set_values.h"
#include "files/save_load.h"
#include "support/scripted_file_dialogs.h"

namespace gearcap {
namespace {

namespace fs = std::filesystem;
using testing::inputValues;
using testing::readBytes;
using testing::startedProgram;
using testing::TemporaryDirectory;
using testing::writeBytes;

using testing::kStamp;

TEST(SaveDataCommand, CancelledWritesNothing) {
    TemporaryDirectory folder;
    GearPair g = startedProgram();
    g.inputChanged = true;
    testing::RecordingPort ui;
    // No saveName is set, and the scripted dialog then counts as cancelled. The command still has
    // to open it once, which the counter below confirms.
    testing::ScriptedFileDialogs dialogs;
    DataFiles files;
    EXPECT_FALSE(saveDataCommand(g, ui, dialogs, files, kStamp, SavedResults::Shown));
    EXPECT_EQ(dialogs.saveDialogs, 1);
    EXPECT_TRUE(fs::is_empty(folder.path()));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(g.inputChanged);
    EXPECT_TRUE(files.current.empty());
}

TEST(SaveDataCommand, StartsInTheFolderUsedLastAndMakesTheDataFileCurrent) {
    TemporaryDirectory folder;
    GearPair g = startedProgram();
    g.inputChanged = true;
    testing::RecordingPort ui;
    testing::ScriptedFileDialogs dialogs;
    DataFiles files;
    files.folder = "/gears/last";
    files.recent = {"/gears/last/older.PEV"};
    dialogs.saveName = folder / "gear.txt";
    EXPECT_TRUE(saveDataCommand(g, ui, dialogs, files, kStamp, SavedResults::Shown));
    // The dialog starts in the folder remembered from before, although the command moves
    // files.folder to the chosen one by the time it returns.
    EXPECT_EQ(dialogs.startFolder, "/gears/last");
    EXPECT_FALSE(g.inputChanged);
    EXPECT_EQ(files.current, folder / "gear.PEV");
    // The new file goes to the front and the older entry stays behind it. What is remembered is
    // the .PEV file, not the gear.txt chosen in the dialog.
    EXPECT_EQ(files.recent, (std::vector<fs::path>{folder / "gear.PEV", "/gears/last/older.PEV"}));
    EXPECT_EQ(files.folder, folder.path());
}

TEST(SaveDataCommand, AFailedSaveLeavesTheInputsUnsaved) {
    TemporaryDirectory folder;
    GearPair g = startedProgram();
    g.inputChanged = true;
    testing::RecordingPort ui;
    testing::ScriptedFileDialogs dialogs;
    DataFiles files;
    // The parent folder does not exist, so creating the files fails without any need to change
    // permissions.
    dialogs.saveName = folder / "no such folder" / "gear.txt";
    EXPECT_FALSE(saveDataCommand(g, ui, dialogs, files, kStamp, SavedResults::Shown));
    // The message names the data file gear.PEV and not the chosen gear.txt, and ends with the
    // system's text for a missing path.
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"The file can not be saved.\r\r" +
                                                          (folder / "no such folder" / "gear.PEV").string() +
                                                          ": No such file or directory"});
    // The mark of unsaved changes may go only after a successful save; losing it here would let
    // the inputs be dropped without a question.
    EXPECT_TRUE(g.inputChanged);
    EXPECT_TRUE(files.current.empty());
    EXPECT_TRUE(files.recent.empty());
}

TEST(SaveDataCommand, TheChosenTextFileGivesTheThreeFilesAndStaysAsItWas) {
    // Runs once without and once with a gear.txt of the user's own, because the chosen name only
    // supplies the folder and stem of the three files.
    for (bool existing : {false, true}) {
        TemporaryDirectory folder;
        if (existing) writeBytes(folder / "gear.txt", "notes on the pair\r\n");
        GearPair g = startedProgram();
        testing::RecordingPort ui;
        testing::ScriptedFileDialogs dialogs;
        DataFiles files;
        dialogs.saveName = folder / "gear.txt";
        EXPECT_TRUE(saveDataCommand(g, ui, dialogs, files, kStamp, SavedResults::Shown));
        // Holds in both rounds: a missing gear.txt is not created, an existing one is not removed.
        EXPECT_EQ(fs::exists(folder / "gear.txt"), existing);
        if (existing) {
            EXPECT_EQ(readBytes(folder / "gear.txt"), "notes on the pair\r\n");
        }
        for (const char* written : {"gear.VST", "gear.PEV", "gear.VYS"})
            EXPECT_TRUE(fs::is_regular_file(folder / written)) << written;
        // The input report names the chosen file, the results report itself.
        const auto input = splitLines(readBytes(folder / "gear.VST"));
        const auto results = splitLines(readBytes(folder / "gear.VYS"));
        EXPECT_EQ(input[6], "File name - " + (folder / "gear.txt").string());
        EXPECT_EQ(results[6], "File name - " + (folder / "gear.VYS").string());
    }
}

// A fresh program whose derived values lag behind its inputs, as after a cancelled open dialog.
GearPair withStaleDerivedValues() {
    GearPair g = startedProgram();
    g.mn = 5;
    // With the default 20 and 40 teeth this is 60 * 5 / 2 = 150, so the centre distance fits the
    // new module and the refresh has no cause for a message.
    g.aw = 150; // (z1 + z2) mn / 2
    // A value that the refresh has to replace by 1.0, which makes it a second sign, beside d, of
    // whether a refresh ran.
    g.fZCa = 0.05;
    return g;
}

// The Save of the question before inputs are dropped: into the current data file without the save
// dialog; the save dialog only for a data set that has none.
TEST(SaveToCurrentFile, WritesTheCurrentFileWithoutTheDialog) {
    testing::TemporaryDirectory folder;
    for (bool current : {true, false}) {
        GearPair g = startedProgram();
        // Differs from the default 20, so the file compared below cannot pass by holding a plain
        // default data set.
        g.z[1] = 23;
        testing::RecordingPort ui;
        testing::ScriptedFileDialogs dialogs;
        // Set in both rounds: if the dialog opened although there is a current file, the data
        // would land in chosen.PEV and the checks on pair1.PEV would fail.
        dialogs.saveName = folder / "chosen.txt";
        DataFiles files;
        if (current) files.current = folder / "pair1.PEV";
        EXPECT_TRUE(saveToCurrentFile(g, ui, dialogs, files, kStamp, SavedResults::None));
        const fs::path written = folder / (current ? "pair1.PEV" : "chosen.PEV");
        EXPECT_EQ(dialogs.saveDialogs, current ? 0 : 1);
        // The expected bytes are built from g after the save, so they also show that what was
        // written matches the data set the program goes on with.
        EXPECT_EQ(testing::readBytes(written), dataFileBytes(g));
        EXPECT_EQ(files.current, written);
        ASSERT_FALSE(files.recent.empty());
        EXPECT_EQ(files.recent.front(), written);
    }
}

TEST(LoadDataCommand, CancelledRunsTheRefreshOnTheDataSetAsItIs) {
    GearPair g = withStaleDerivedValues();
    g.inputChanged = true;
    testing::RecordingPort ui;
    testing::ScriptedFileDialogs dialogs;
    DataFiles files;
    EXPECT_EQ(loadDataCommand(g, ui, dialogs, files), LoadOutcome::Cancelled);
    EXPECT_EQ(dialogs.openDialogs, 1);
    // The refresh ran although nothing was read: 20 teeth times module 5 gives 100, and fZCa goes
    // from 0.05 back to 1.0.
    EXPECT_DOUBLE_EQ(g.d[1], 100); // z1 mn
    EXPECT_EQ(g.fZCa, 1.0);
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{});
    EXPECT_TRUE(g.inputChanged); // nothing was loaded over them
}

// Only a read file marks its service life results as loaded; a cancelled dialog read none.
TEST(LoadDataCommand, CancelledMarksNoServiceLifeResultsAsLoaded) {
    GearPair g = withStaleDerivedValues();
    // Service life is switched on so that there are results which a load could mark; the refresh
    // after a cancelled dialog must leave the mark off.
    g.serviceLifeOn = true;
    testing::RecordingPort ui;
    testing::ScriptedFileDialogs dialogs;
    DataFiles files;
    EXPECT_EQ(loadDataCommand(g, ui, dialogs, files), LoadOutcome::Cancelled);
    EXPECT_FALSE(g.dataJustLoaded);
}

TEST(LoadDataCommand, ARefusedFileEndsTheCommandWithTheDataSetUnchanged) {
    TemporaryDirectory folder;
    // The second line stands where the switch line is expected. Its first character is the letter
    // L and not a digit 1 or 2, which is the reason given in the message below.
    writeBytes(folder / "notes.txt", "Notes on the gear pair\r\nLine 2 is text\r\n");
    GearPair g = withStaleDerivedValues();
    g.inputChanged = true;
    const auto inputs = inputValues(g);
    // Kept to prove that no refresh ran: one would set it to 100, as in the cancelled case, where
    // the same stale data set is used.
    const double d1 = g.d[1];
    testing::RecordingPort ui;
    testing::ScriptedFileDialogs dialogs;
    DataFiles files;
    dialogs.dataFile = folder / "notes.txt";
    EXPECT_EQ(loadDataCommand(g, ui, dialogs, files), LoadOutcome::Refused);
    EXPECT_EQ(inputValues(g), inputs);
    EXPECT_EQ(g.d[1], d1); // no refresh either
    // Stops the test when there is no message, since the next lines index the first one.
    ASSERT_EQ(ui.messages.size(), 1u);
    // The first two paragraphs are fixed text; the reason from the reading follows as the third.
    EXPECT_EQ(ui.messages[0].text, "This file can not be used for loading data.\r\rFile typically has a file "
                                   "extension PEV.\r\r Line 2: character 1 is no digit from 1 to 2.");
    EXPECT_EQ(ui.messages[0].caption, Caption::LoadingData);
    EXPECT_TRUE(g.inputChanged);
    EXPECT_TRUE(files.current.empty());
}

TEST(LoadDataCommand, AChosenDataFileIsReadAndRefreshed) {
    TemporaryDirectory folder;
    GearPair saved = startedProgram();
    saved.mn = 6;
    // Fits the module: 60 * 6 / 2 = 180. The loaded set is consistent, so the refresh must stay
    // silent, and d1 becomes 20 * 6 = 120.
    saved.aw = 180;
    // Written directly from the bytes and not by the save command, so a fault in saving cannot
    // fail this test.
    writeBytes(folder / "gear.PEV", dataFileBytes(saved));
    GearPair g = startedProgram();
    g.inputChanged = true;
    testing::RecordingPort ui;
    testing::ScriptedFileDialogs dialogs;
    DataFiles files;
    files.folder = "/gears/last";
    dialogs.dataFile = folder / "gear.PEV";
    EXPECT_EQ(loadDataCommand(g, ui, dialogs, files), LoadOutcome::Loaded);
    EXPECT_EQ(g.mn, 6);
    EXPECT_DOUBLE_EQ(g.d[1], 120);
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{});
    EXPECT_EQ(dialogs.startFolder, "/gears/last");
    // The loaded inputs are those of the file: nothing to save.
    EXPECT_FALSE(g.inputChanged);
    EXPECT_EQ(files.current, folder / "gear.PEV");
    EXPECT_EQ(files.recent, std::vector<fs::path>{folder / "gear.PEV"});
    // Loading moves the remembered folder to that of the file, just as saving does, and the next
    // dialog starts there.
    EXPECT_EQ(files.folder, folder.path());
}

TEST(LoadDataFrom, ReadsARecentFileWithoutTheOpenDialog) {
    TemporaryDirectory folder;
    GearPair saved = startedProgram();
    // Any value other than the default 20 would do; finding it in g afterwards shows that the file
    // was really read.
    saved.z[1] = 23;
    writeBytes(folder / "gear.PEV", dataFileBytes(saved));
    GearPair g = startedProgram();
    testing::RecordingPort ui;
    DataFiles files;
    EXPECT_EQ(loadDataFrom(g, ui, files, folder / "gear.PEV"), LoadOutcome::Loaded);
    EXPECT_EQ(g.z[1], 23);
    EXPECT_EQ(files.current, folder / "gear.PEV");
}

struct CaptionCase {
    LoadInput loadInputMethod;
    SpectrumMethod spectrumMethod;
    const char* caption;
};

// The first two entries carry a spectrum method as well and still expect no caption: the load
// input decides first, and the method counts only for a spectrum.
const CaptionCase kCaptionCases[] = {
    {LoadInput::OneLevel, SpectrumMethod::Haibach, ""},
    {LoadInput::EquivalentLoad, SpectrumMethod::Miner, ""},
    {LoadInput::Spectrum, SpectrumMethod::ApproximateHaibach,
     "Approximate calculation of the equivalent load and the factor Ka by ISO 6336/6 - fig. A.3"},
    {LoadInput::Spectrum, SpectrumMethod::ApproximateMiner,
     "Approximate calculation of the equivalent load and the factor Ka by ISO 6336/6 - equation A.2"},
    {LoadInput::Spectrum, SpectrumMethod::Miner,
     "Exact calculation of the equivalent load and the stress by Miner"},
    {LoadInput::Spectrum, SpectrumMethod::Haibach,
     "Exact calculation of the equivalent load and the stress by Haibach"},
};

class LoadedSpectrumCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(LoadedSpectrumCaption, NamesTheMethodOfASpectrumOnly) {
    GearPair g = startedProgram();
    // The two fields are set directly and no file is read, because the caption depends on the data
    // set alone.
    g.loadInputMethod = GetParam().loadInputMethod;
    g.spectrumMethod = GetParam().spectrumMethod;
    EXPECT_EQ(loadedSpectrumCaption(g), GetParam().caption);
}

// Without a name generator the cases are numbered from 0 in the order of the table, so a failure
// at /2 is the approximate Haibach entry.
INSTANTIATE_TEST_SUITE_P(Methods, LoadedSpectrumCaption, ::testing::ValuesIn(kCaptionCases));

} // namespace
} // namespace gearcap
