// Save data and Load data: the three file names, files left alone, safe replacement, messages and
// the refresh after loading.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "files/data_file.h"
#include "files/data_file_support.h"
#include "files/data_set_values.h"
#include "files/save_load.h"

namespace gearcap {
namespace {

namespace fs = std::filesystem;
using testing::inputValues;
using testing::readBytes;
using testing::startedProgram;
using testing::TemporaryDirectory;
using testing::writeBytes;

using testing::kStamp;

// A name as the user chooses it and the names expected for the input report (VST), the data file
// (PEV) and the results report (VYS).
struct NameCase {
    const char* chosen;
    const char* vst;
    const char* pev;
    const char* vys;
};

// Only the last extension is replaced, so gear.old.txt gives gear.old.VST. A dot in a folder name
// is no extension: pair.v2/gear keeps its folder and has the extension appended. Choosing any one
// of the set, such as gear.PEV, leads to the same three names.
const NameCase kNameCases[] = {
    {"gear.txt", "gear.VST", "gear.PEV", "gear.VYS"},
    {"gear", "gear.VST", "gear.PEV", "gear.VYS"},
    {"gear.PEV", "gear.VST", "gear.PEV", "gear.VYS"},
    {"pair.v2/gear", "pair.v2/gear.VST", "pair.v2/gear.PEV", "pair.v2/gear.VYS"},
    {"gear.old.txt", "gear.old.VST", "gear.old.PEV", "gear.old.VYS"},
};

class SaveNamesOf : public ::testing::TestWithParam<NameCase> {};

TEST_P(SaveNamesOf, ReplaceOrAppendTheExtension) {
    const SaveNames names = saveNames(GetParam().chosen);
    EXPECT_EQ(names.inputReport, fs::path(GetParam().vst));
    EXPECT_EQ(names.dataFile, fs::path(GetParam().pev));
    EXPECT_EQ(names.resultsReport, fs::path(GetParam().vys));
}

INSTANTIATE_TEST_SUITE_P(Chosen, SaveNamesOf, ::testing::ValuesIn(kNameCases));

// A directory is listed in no particular order, so the names are sorted before comparison.
// Folders, links and temporary files left behind appear as well, which lets the tests prove that a
// save leaves nothing extra. The content of subfolders is not listed.
std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The chosen gear.txt only lends its stem. The exact listing shows that neither that file nor a
// temporary one remains after the save.
TEST(SaveData, WritesTheThreeFilesAndCreatesNoChosenFile) {
    TemporaryDirectory folder;
    GearPair g = startedProgram();
    testing::RecordingPort ui;
    EXPECT_TRUE(saveData(g, ui, folder / "gear.txt", kStamp));
    EXPECT_EQ(entries(folder.path()), (std::vector<std::string>{"gear.PEV", "gear.VST", "gear.VYS"}));
    // The file must hold exactly what dataFileBytes gives for the same data, with no further
    // conversion on the way to the disk.
    EXPECT_EQ(readBytes(folder / "gear.PEV"), dataFileBytes(g));
    EXPECT_TRUE(ui.messages.empty());
}

// The user may pick an existing file of another kind, and the save must not overwrite it:
// notes.txt leads to notes.VST, notes.PEV and notes.VYS beside it.
TEST(SaveData, LeavesAnExistingFileOfTheChosenNameUntouched) {
    TemporaryDirectory folder;
    for (const char* name : {"notes.txt", "gear.txt"}) {
        writeBytes(folder / name, "my own notes\n");
        GearPair g = startedProgram();
        testing::RecordingPort ui;
        EXPECT_TRUE(saveData(g, ui, folder / name, kStamp));
        EXPECT_EQ(readBytes(folder / name), "my own notes\n") << name;
    }
}

// The exception to the rule above: with the extension PEV the chosen name is the data file itself,
// so its old content has to go.
TEST(SaveData, TheChosenDataFileIsWrittenAnew) {
    TemporaryDirectory folder;
    writeBytes(folder / "gear.PEV", "an earlier file");
    GearPair g = startedProgram();
    testing::RecordingPort ui;
    EXPECT_TRUE(saveData(g, ui, folder / "gear.PEV", kStamp));
    EXPECT_EQ(readBytes(folder / "gear.PEV"), dataFileBytes(g));
}

// The three files of an earlier save, each with its own text.
void writeEarlierSet(const TemporaryDirectory& folder) {
    // The text holds the extension, "earlier .PEV" for example, so a file that took the content of
    // another would be noticed too.
    for (const char* extension : {".VST", ".PEV", ".VYS"})
        writeBytes(folder / (std::string("gear") + extension), std::string("earlier ") + extension);
}

// Checks that the old contents are still there. `except` names the file a test has replaced by a
// folder, which has no text to compare.
void expectEarlierSet(const TemporaryDirectory& folder, const std::string& except = "") {
    for (const char* extension : {".VST", ".PEV", ".VYS"}) {
        if (extension == except) continue;
        EXPECT_EQ(readBytes(folder / (std::string("gear") + extension)), std::string("earlier ") + extension)
            << extension;
    }
}

// The saving message naming the file that failed and the reason.
void expectSavingMessage(const testing::RecordingPort& ui, const fs::path& file, const std::string& reason) {
    // A failed ASSERT leaves only this helper, not the test that called it; here it keeps
    // messages[0] from being read when there is none.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "The file can not be saved.\r\r" + file.string() + ": " + reason);
    EXPECT_EQ(ui.messages[0].caption, Caption::SavingData);
}

class FileThatCannotTakeItsPlace : public ::testing::TestWithParam<const char*> {};

// A folder in the place of one of the three refuses the save before any file is written.
TEST_P(FileThatCannotTakeItsPlace, LeavesTheEarlierSetWhole) {
    const std::string blocked = GetParam();
    TemporaryDirectory folder;
    writeEarlierSet(folder);
    // The earlier file has to go first, because a folder can not be created under a name that a
    // file holds.
    fs::remove(folder / ("gear" + blocked));
    // The inner folder makes the blocking folder non-empty, so a plain remove or rename could not
    // clear it away, and its survival can be checked afterwards.
    fs::create_directories(folder / ("gear" + blocked) / "inside");
    GearPair g = startedProgram();
    testing::RecordingPort ui;
    EXPECT_FALSE(saveData(g, ui, folder / "gear", kStamp));
    expectEarlierSet(folder, blocked);
    EXPECT_TRUE(fs::exists(folder / ("gear" + blocked) / "inside"));
    // The listing equals that of a whole set, the folder included, so the refused save left no
    // temporary file.
    EXPECT_EQ(entries(folder.path()), (std::vector<std::string>{"gear.PEV", "gear.VST", "gear.VYS"}));
    expectSavingMessage(ui, folder / ("gear" + blocked), "it is not a regular file");
}

// The names of test cases may hold only letters, digits and underscores, so info.param + 1 skips
// the dot: ".VST" becomes "VST".
INSTANTIATE_TEST_SUITE_P(Files, FileThatCannotTakeItsPlace, ::testing::Values(".VST", ".PEV", ".VYS"),
                         [](const auto& info) { return std::string(info.param + 1); });

// Without results that belong to the inputs a save writes the input report and the data file, and
// the results report of an earlier save goes with it, so that no report of other inputs stays beside
// the data file.
TEST(SaveData, WithoutResultsRemovesTheEarlierResultsReport) {
    // Run without and with an earlier set: a results report that is not there to be removed must
    // not make the save fail.
    for (bool earlier : {false, true}) {
        TemporaryDirectory folder;
        if (earlier) writeEarlierSet(folder);
        GearPair g = startedProgram();
        g.z[1] = 23;
        testing::RecordingPort ui;
        EXPECT_TRUE(saveData(g, ui, folder / "gear", kStamp, SavedResults::None));
        EXPECT_EQ(entries(folder.path()), (std::vector<std::string>{"gear.PEV", "gear.VST"})) << earlier;
        EXPECT_EQ(readBytes(folder / "gear.PEV"), dataFileBytes(g));
        // The input report is replaced although there are no results; only the results report
        // depends on them.
        EXPECT_NE(readBytes(folder / "gear.VST"), "earlier .VST");
        EXPECT_TRUE(ui.messages.empty());
        // A completed save leaves the inputs marked as unchanged. The refused save of bad inputs
        // further down must keep the mark.
        EXPECT_FALSE(g.inputChanged);
    }
}

// The removal belongs to the set: a save that fails keeps the earlier results report too.
TEST(SaveData, WithoutResultsAFailedSaveKeepsTheEarlierResultsReport) {
    TemporaryDirectory folder;
    writeEarlierSet(folder);
    // The input report is blocked by a folder, so the failure has nothing to do with the results
    // report, which must still be there afterwards with its old text.
    fs::remove(folder / "gear.VST");
    fs::create_directories(folder / "gear.VST" / "inside");
    GearPair g = startedProgram();
    testing::RecordingPort ui;
    EXPECT_FALSE(saveData(g, ui, folder / "gear", kStamp, SavedResults::None));
    expectEarlierSet(folder, ".VST");
    expectSavingMessage(ui, folder / "gear.VST", "it is not a regular file");
}

// A data set that its own file would not load back into is not saved: the message names the value.
TEST(SaveData, InputsThatTheRulesRefuseAreNotSaved) {
    TemporaryDirectory folder;
    writeEarlierSet(folder);
    GearPair g = startedProgram();
    g.mn = -4;
    // Set by hand so the last check can show that a refused save leaves the changes marked as
    // unsaved.
    g.inputChanged = true;
    testing::RecordingPort ui;
    EXPECT_FALSE(saveData(g, ui, folder / "gear", kStamp, SavedResults::None));
    expectEarlierSet(folder);
    ASSERT_EQ(ui.messages.size(), 1u);
    // The reason starts with the name of the value, not with a file name, so the helper for file
    // messages does not fit here.
    EXPECT_EQ(ui.messages[0].text, "The file can not be saved.\r\rmn: Normal module must be greater than 0");
    EXPECT_EQ(ui.messages[0].caption, Caption::SavingData);
    EXPECT_TRUE(g.inputChanged);
}

// Only the results report is blocked, and yet neither of the other two appears: without an earlier
// set, a failure must not leave half of a new one.
TEST(SaveData, AFailedFirstSaveLeavesNoFile) {
    TemporaryDirectory folder;
    fs::create_directories(folder / "gear.VYS" / "inside");
    GearPair g = startedProgram();
    testing::RecordingPort ui;
    EXPECT_FALSE(saveData(g, ui, folder / "gear", kStamp));
    EXPECT_EQ(entries(folder.path()), std::vector<std::string>{"gear.VYS"});
}

// A disk that takes no more than `limit` bytes per file, for the length of a test.
class FileSizeLimit {
  public:
    // The limit holds for the whole process, not for one folder. Only the soft limit is lowered
    // and the hard one is kept, because a process without privileges may raise the soft limit
    // again up to the hard one but can not raise the hard one.
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit lowered{limit, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
        // By default SIGXFSZ ends the process. With the signal ignored, the write returns the
        // error EFBIG, whose text "File too large" the test looks for.
        signal_ = std::signal(SIGXFSZ, SIG_IGN); // a write beyond the limit fails instead
    }
    // Restores the process even when an assertion leaves the scope early. The limit goes back
    // before the signal handler; in the other order a write in between could still end the
    // process.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }

  private:
    // Holds the soft and the hard limit as found, for the destructor to put back.
    rlimit before_{};
    // The handler that std::signal returned when SIGXFSZ was set to be ignored.
    void (*signal_)(int) = nullptr;
};

TEST(SaveData, AFullDiskLeavesTheEarlierSetWhole) {
    TemporaryDirectory folder;
    writeEarlierSet(folder);
    GearPair g = startedProgram();
    testing::RecordingPort ui;
    {
        // Room for the data file but not for the reports, whichever of them is written first.
        const FileSizeLimit limit(dataFileBytes(g).size() + 1);
        // The inner scope keeps the limit to this one call, so the checks after it run with the
        // normal limit. The test needs a report that is longer than the data file; otherwise all
        // three would fit and the save would succeed.
        EXPECT_FALSE(saveData(g, ui, folder / "gear", kStamp));
    }
    // The data file does fit within the limit, so its old text shows that no file takes its place
    // before the whole set has been written.
    expectEarlierSet(folder);
    EXPECT_EQ(entries(folder.path()), (std::vector<std::string>{"gear.PEV", "gear.VST", "gear.VYS"}));
    ASSERT_EQ(ui.messages.size(), 1u);
    // Either report may be the first to fail, so the test accepts both names and leaves the order
    // of writing open.
    EXPECT_TRUE(ui.messages[0].text == cannotSaveMessage({folder / "gear.VST", "File too large"}) ||
                ui.messages[0].text == cannotSaveMessage({folder / "gear.VYS", "File too large"}))
        << ui.messages[0].text;
}

// stat follows links, so the result belongs to the file at the end of a link. The mask 07777 drops
// the file type and keeps the permissions with the set-id and sticky bits. EXPECT is used because
// ASSERT can not stand in a function that returns a value; after a failure the zeroed status gives
// 0.
mode_t permissions(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

TEST(SaveData, EachFileKeepsThePermissionsOfTheFileItReplaces) {
    TemporaryDirectory folder;
    writeEarlierSet(folder);
    // The three modes differ from one another, so no single default mode could pass. chmod is not
    // subject to the umask, which makes them exact.
    chmod((folder / "gear.VST").c_str(), 0640);
    chmod((folder / "gear.PEV").c_str(), 0600);
    chmod((folder / "gear.VYS").c_str(), 0664);
    GearPair g = startedProgram();
    testing::RecordingPort ui;
    EXPECT_TRUE(saveData(g, ui, folder / "gear", kStamp));
    EXPECT_EQ(readBytes(folder / "gear.PEV"), dataFileBytes(g));
    EXPECT_EQ(permissions(folder / "gear.VST"), 0640u);
    EXPECT_EQ(permissions(folder / "gear.PEV"), 0600u);
    EXPECT_EQ(permissions(folder / "gear.VYS"), 0664u);
}

TEST(SaveData, AReadOnlyEarlierFileRefusesTheSave) {
    TemporaryDirectory folder;
    writeEarlierSet(folder);
    // Replacing a file by a rename needs write permission for the folder only, so a read-only file
    // is spared only if the save looks at its mode.
    chmod((folder / "gear.PEV").c_str(), 0444);
    GearPair g = startedProgram();
    testing::RecordingPort ui;
    EXPECT_FALSE(saveData(g, ui, folder / "gear", kStamp));
    // One read-only file refuses the whole set: the two reports, which could have been written,
    // keep their old text as well.
    expectEarlierSet(folder);
    EXPECT_EQ(permissions(folder / "gear.PEV"), 0444u);
    EXPECT_EQ(entries(folder.path()), (std::vector<std::string>{"gear.PEV", "gear.VST", "gear.VYS"}));
    expectSavingMessage(ui, folder / "gear.PEV", "it is read-only");
}

// A link in the place of a file is written through: the file it names takes the new bytes, with
// its permissions, and the link stays; a link to no file yet creates that file.
TEST(SaveData, ASymbolicLinkIsWrittenThroughToTheFileItNames) {
    TemporaryDirectory folder;
    fs::create_directory(folder / "kept");
    writeBytes(folder / "kept" / "pair.PEV", "earlier data file");
    chmod((folder / "kept" / "pair.PEV").c_str(), 0600);
    // A relative target counts from the folder of the link, not from the working directory, so a
    // save that resolves it otherwise would miss the file.
    fs::create_symlink("kept/pair.PEV", folder / "gear.PEV");
    // The target does not exist yet; the save has to create it in "kept" and not put a file in
    // place of the link.
    fs::create_symlink(folder / "kept" / "new.VYS", folder / "gear.VYS");
    GearPair g = startedProgram();
    testing::RecordingPort ui;
    EXPECT_TRUE(saveData(g, ui, folder / "gear", kStamp)) << ::testing::PrintToString(ui.messageTexts());
    // symlink_status looks at the link itself. status would follow it, and is_symlink could then
    // not be true.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "gear.PEV")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "gear.VYS")));
    EXPECT_EQ(readBytes(folder / "kept" / "pair.PEV"), dataFileBytes(g));
    EXPECT_EQ(permissions(folder / "kept" / "pair.PEV"), 0600u);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "kept" / "new.VYS")));
    // The exact listing shows that no temporary file stays in the folder the links lead to.
    EXPECT_EQ(entries(folder / "kept"), (std::vector<std::string>{"new.VYS", "pair.PEV"}));
}

TEST(SaveData, LinksInACircleRefuseTheSave) {
    TemporaryDirectory folder;
    // gear.PEV leads to b.PEV and b.PEV back again, so following the links never arrives at a
    // file.
    fs::create_symlink("b.PEV", folder / "gear.PEV");
    fs::create_symlink("gear.PEV", folder / "b.PEV");
    GearPair g = startedProgram();
    testing::RecordingPort ui;
    EXPECT_FALSE(saveData(g, ui, folder / "gear", kStamp));
    // Neither report was written: the data file's links are found unusable before the set is
    // touched.
    EXPECT_EQ(entries(folder.path()), (std::vector<std::string>{"b.PEV", "gear.PEV"}));
    // The message names gear.PEV, the name the user knows, with the system's text for ELOOP as the
    // reason.
    expectSavingMessage(ui, folder / "gear.PEV", "Too many levels of symbolic links");
}

TEST(SaveData, TouchesNoFileOfTheFolderButTheThree) {
    TemporaryDirectory folder;
    // Names close to the three: the bare stem, the chosen name, a lower-case extension and one
    // that looks like a temporary file. The test needs a file system that tells gear.pev from
    // gear.PEV.
    const std::vector<std::string> others = {"gear", "gear.PEV.tmp~", "gear.pev", "gear.txt", "notes.txt"};
    for (const std::string& name : others)
        writeBytes(folder / name, "kept: " + name);
    GearPair g = startedProgram();
    testing::RecordingPort ui;
    EXPECT_TRUE(saveData(g, ui, folder / "gear.txt", kStamp));
    for (const std::string& name : others)
        EXPECT_EQ(readBytes(folder / name), "kept: " + name) << name;
    std::vector<std::string> expected = others;
    expected.insert(expected.end(), {"gear.PEV", "gear.VST", "gear.VYS"});
    // Sorted in the same byte order as in entries, where capitals come before small letters;
    // otherwise equal sets could compare as different.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(folder.path()), expected);
}

TEST(SaveData, IntoAMissingFolderSaysItCannotSave) {
    TemporaryDirectory folder;
    GearPair g = startedProgram();
    testing::RecordingPort ui;
    // The folder itself is missing, and the user must get a message instead of a silent failure.
    // Only the caption is checked, so the wording of the reason stays open.
    EXPECT_FALSE(saveData(g, ui, folder / "missing" / "gear", kStamp));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, Caption::SavingData);
}

// Names that are no readable file: missing, a folder, and a pipe, which must not block the reading.
TEST(LoadData, ANameThatIsNoReadableFileIsRefusedWithTheLoadingMessage) {
    TemporaryDirectory folder;
    fs::create_directory(folder / "folder.PEV");
    // Opening a pipe for reading normally waits for a writer, and none comes here. A loader that
    // did so would hang the test instead of failing it.
    ASSERT_EQ(mkfifo((folder / "pipe.PEV").c_str(), 0600), 0);
    for (const char* name : {"none.PEV", "folder.PEV", "pipe.PEV"}) {
        GearPair g = startedProgram();
        // Taken before the call to prove that a refused load changes none of the inputs.
        const auto before = inputValues(g);
        testing::RecordingPort ui;
        EXPECT_FALSE(loadData(g, ui, folder / name)) << name;
        EXPECT_EQ(inputValues(g), before) << name;
        ASSERT_EQ(ui.messages.size(), 1u) << name;
        EXPECT_EQ(ui.messages[0].caption, Caption::LoadingData) << name;
    }
}

TEST(LoadData, AFileAboveTheBoundIsRefusedUnread) {
    TemporaryDirectory folder;
    std::string bytes = dataFileBytes(startedProgram());
    // Makes the file exactly as long as the bound, which must still load; the other file is one
    // byte longer and must not. The bound itself is thus allowed.
    bytes.resize(kMaxDataFileBytes, '\n'); // blank lines after the last line are no part of the file
    writeBytes(folder / "full.PEV", bytes);
    writeBytes(folder / "over.PEV", bytes + "\n");
    GearPair g = startedProgram();
    testing::RecordingPort ui;
    EXPECT_TRUE(loadData(g, ui, folder / "full.PEV")) << ::testing::PrintToString(ui.messageTexts());
    // Set after the first load, so a later 7 proves that the refused file, which holds another
    // module, changed nothing.
    g.mn = 7;
    // Without this the comparison of the texts would also count messages from the first load.
    ui.clear();
    EXPECT_FALSE(loadData(g, ui, folder / "over.PEV"));
    EXPECT_EQ(g.mn, 7);
    EXPECT_EQ(ui.messageTexts(),
              std::vector<std::string>{"This file can not be used for loading data.\r\rFile "
                                       "typically has a file extension PEV.\r\r The file is "
                                       "larger than 1 MB."});
}

// Saves `written` and loads it into a fresh program whose pinion diameter is that of the default
// pair (d1 = z1 mn = 80 mm), as the geometry gives it.
GearPair savedAndLoaded(GearPair written, testing::RecordingPort& ui) {
    // The folder has to last until loadData has read the file. `written` is a copy, so changes
    // made by the save do not reach the caller, while both steps share one `ui` and a message from
    // either is seen.
    TemporaryDirectory folder;
    EXPECT_TRUE(saveData(written, ui, folder / "gear", kStamp));
    GearPair loaded = startedProgram();
    loaded.d[1] = 80;
    EXPECT_TRUE(loadData(loaded, ui, folder / "gear.PEV"));
    return loaded;
}

TEST(LoadData, ATorqueFileReloadsTjmAndRecomputesFtjm) {
    GearPair written = startedProgram();
    written.Tjm = 1500;
    // A wrong value on purpose. Loading must not take it over but compute 2000 * 1500 / 80 = 37500
    // N from the torque and the diameter.
    written.Ftjm = 1;
    testing::RecordingPort ui;
    const GearPair loaded = savedAndLoaded(written, ui);
    EXPECT_EQ(loaded.Tjm, 1500);
    EXPECT_DOUBLE_EQ(loaded.Ftjm, 2000 * 1500 / 80.0);
}

TEST(LoadData, AForceFileReloadsFtjmAndRecomputesTjm) {
    GearPair written = startedProgram();
    // Makes the force the leading value in the file, so the torque is derived from it: 40000 * 80
    // / 2000 = 1600. Without it the torque would lead, as in the test before.
    written.loadAsForce = true;
    written.Ftjm = 40000;
    testing::RecordingPort ui;
    const GearPair loaded = savedAndLoaded(written, ui);
    EXPECT_EQ(loaded.Ftjm, 40000);
    EXPECT_DOUBLE_EQ(loaded.Tjm, 40000 * 80 / 2000.0);
}

TEST(LoadData, MaterialKindsFollowFromTheTypeCodes) {
    GearPair written = startedProgram();
    written.materialType = {"GG", "0"};
    // Both kinds are set to 0, which neither code stands for, so the 4 for "GG" and the 11 for "0"
    // can only come from the type codes at loading.
    written.materialKind = {0, 0};
    testing::RecordingPort ui;
    const GearPair loaded = savedAndLoaded(written, ui);
    EXPECT_EQ(loaded.materialKind[1], 4);
    EXPECT_EQ(loaded.materialKind[2], 11);
}

TEST(LoadData, AnUnsetTipReliefFactorBecomesOne) {
    GearPair written = startedProgram();
    // A value as small as 0.05 counts as not set, and loading puts the neutral factor 1 in its
    // place.
    written.fZCa = 0.05;
    testing::RecordingPort ui;
    EXPECT_EQ(savedAndLoaded(written, ui).fZCa, 1.0);
}

TEST(LoadData, ASpectrumWithServiceLifeKeepsItsResults) {
    GearPair written = startedProgram();
    written.loadInputMethod = LoadInput::Spectrum;
    written.serviceLifeOn = true;
    // The lives are results, yet the file carries them along; the wheel's 2e7 must come back
    // without a new calculation.
    written.LF = {1e15, 2e7};
    testing::RecordingPort ui;
    const GearPair loaded = savedAndLoaded(written, ui);
    EXPECT_TRUE(loaded.dataJustLoaded);
    EXPECT_EQ(loaded.LF[2], 2e7);
    EXPECT_TRUE(ui.dialogs.empty()); // the main window opens the spectrum dialog
}

TEST(LoadData, TheWorkingPitchDiametersFollowTheLoadedCentreDistance) {
    GearPair written = startedProgram();
    written.z = {25, 50};
    written.mn = 5;
    written.x = {0.6, 0};
    // The centre distance is given and differs from (25 + 50) * 5 / 2 = 187.5, so pitch and
    // working pitch diameters are not the same and a mix-up would show.
    written.awGiven = true;
    written.aw = 190; // a = 187.5
    testing::RecordingPort ui;
    const GearPair loaded = savedAndLoaded(written, ui);
    // dw = 2 aw z / (z1 + z2), whatever working angle the program held before loading.
    EXPECT_NEAR(loaded.dw[1], 2 * 190 * 25 / 75.0, 1e-9);
    // 253.33 mm for the wheel and 126.67 mm for the pinion add up to 380 = 2 aw, as they must when
    // the two circles touch.
    EXPECT_NEAR(loaded.dw[2], 2 * 190 * 50 / 75.0, 1e-9);
}

TEST(LoadData, TheGeometryFollowsTheLoadedInputs) {
    GearPair written = startedProgram();
    written.z = {25, 50};
    written.mn = 5;
    written.aw = 187.5; // (z1 + z2) mn / 2: no shift
    written.da = {135, 260};
    testing::RecordingPort ui;
    const GearPair loaded = savedAndLoaded(written, ui);
    // 25 * 5 = 125 replaces the 80 that savedAndLoaded had put in, so the diameter is computed
    // anew from the loaded teeth and module.
    EXPECT_DOUBLE_EQ(loaded.d[1], 125);
    EXPECT_DOUBLE_EQ(loaded.u, 2);
    EXPECT_NEAR(loaded.Alfawt, 0.3490658503988659, 1e-12); // 20°: aw = a
    EXPECT_DOUBLE_EQ(loaded.zn[1], 25);
    // df1 = d1 - 2 (haP* + caP*) mn = 112.5; ht1 = (da1 - df1) / 2; the minimum rim is half of it.
    EXPECT_DOUBLE_EQ(loaded.ht[1], 11.25);
    EXPECT_DOUBLE_EQ(loaded.sRmin[1], 5.625);
    EXPECT_DOUBLE_EQ(loaded.b, 60);
}

TEST(LoadData, OneLevelOpensNoDialog) {
    testing::RecordingPort ui;
    // The returned pair is not needed; only what reached `ui` counts. As save and load share it,
    // the empty lists show that both ran without a message.
    savedAndLoaded(startedProgram(), ui);
    EXPECT_TRUE(ui.dialogs.empty());
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
} // namespace gearcap
