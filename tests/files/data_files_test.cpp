// The current and recent data files and the folder where the file dialogs start.
#include <gtest/gtest.h>

#include <vector>

#include "files/data_file_support.h"
#include "files/data_files.h"

namespace gearcap {
namespace {

namespace fs = std::filesystem;
using testing::TemporaryDirectory;

// Lets the expected lists be written as plain literals; the order is kept, newest first as in the
// recent list.
std::vector<fs::path> paths(std::initializer_list<const char*> names) {
    std::vector<fs::path> result;
    for (const char* name : names)
        result.emplace_back(name);
    return result;
}

TEST(UseDataFile, MakesItCurrentAndTheNewestRecentOne) {
    DataFiles files;
    files.recent = paths({"/gears/a.PEV", "/gears/b.PEV"});
    useDataFile(files, "/gears/c.PEV");
    EXPECT_EQ(files.current, "/gears/c.PEV");
    EXPECT_EQ(files.recent, paths({"/gears/c.PEV", "/gears/a.PEV", "/gears/b.PEV"}));
}

// The path is reduced by its text alone: "./" and "old/.." drop out and leave /gears/b.PEV. None
// of these folders has to exist. The known entry moves to the front instead of appearing twice.
TEST(UseDataFile, ListsAFileOnceHoweverItIsSpelt) {
    DataFiles files;
    files.recent = paths({"/gears/a.PEV", "/gears/b.PEV"});
    useDataFile(files, "/gears/./old/../b.PEV");
    EXPECT_EQ(files.recent, paths({"/gears/b.PEV", "/gears/a.PEV"}));
}

// Seven files are used in turn, so the first, /g/1.PEV, falls off the end.
TEST(UseDataFile, KeepsTheSixNewest) {
    DataFiles files;
    for (const char* name :
         {"/g/1.PEV", "/g/2.PEV", "/g/3.PEV", "/g/4.PEV", "/g/5.PEV", "/g/6.PEV", "/g/7.PEV"})
        useDataFile(files, name);
    EXPECT_EQ(files.recent, paths({"/g/7.PEV", "/g/6.PEV", "/g/5.PEV", "/g/4.PEV", "/g/3.PEV", "/g/2.PEV"}));
}

// The chosen name need not be a data file; its parent folder is what is kept.
TEST(ChooseInFolderOf, StartsTheDialogsWhereTheFileWasChosen) {
    DataFiles files;
    chooseInFolderOf(files, "/gears/pairs/gear.txt");
    EXPECT_EQ(files.folder, "/gears/pairs");
}

TEST(RecentFileAvailable, AFileThatIsThereStaysListed) {
    TemporaryDirectory folder;
    testing::writeBytes(folder / "gear.PEV", "data\r\n");
    DataFiles files;
    // The file must be in the list before the check, otherwise there would be nothing to keep.
    useDataFile(files, folder / "gear.PEV");
    testing::RecordingPort ui;
    EXPECT_TRUE(recentFileAvailable(files, ui, folder / "gear.PEV"));
    EXPECT_EQ(files.recent.size(), 1u);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(RecentFileAvailable, AFileThatIsGoneIsDroppedWithAnInformation) {
    TemporaryDirectory folder;
    DataFiles files;
    // Neither file is ever written to the disk. That kept.PEV stays listed shows that the check
    // looks at the asked file alone and doesn't clear out other missing entries.
    useDataFile(files, folder / "kept.PEV");
    useDataFile(files, folder / "gone.PEV");
    testing::RecordingPort ui;
    EXPECT_FALSE(recentFileAvailable(files, ui, folder / "gone.PEV"));
    EXPECT_EQ(files.recent, std::vector<fs::path>{folder / "kept.PEV"});
    ASSERT_EQ(ui.messages.size(), 1u);
    // A carriage return alone separates the lines of a message, unlike the CR LF of the files.
    EXPECT_EQ(ui.messages[0].text, "The file " + (folder / "gone.PEV").string() +
                                       " no longer exists.\rIt is removed from the recent files.");
    EXPECT_EQ(ui.messages[0].caption, Caption::Info);
}

} // namespace
} // namespace gearcap
