// Replacing a set of files as a whole: places that are no regular files, removals, the lock shared
// by concurrent saves, and the journal that settles a save killed at any step.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

#include "files/data_file_support.h"
#include "files/file_output.h"
#include "files/save_journal.h"

namespace gearcap {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::TemporaryDirectory;
using testing::writeBytes;

const char* const kExtensions[] = {".VST", ".PEV", ".VYS"};

std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

const std::vector<std::string> kSetNames = {"gear.PEV", "gear.VST", "gear.VYS"};

// The three files of a set whose bytes all name `version`.
std::vector<FileChange> setOf(const TemporaryDirectory& folder, const std::string& version) {
    std::vector<FileChange> changes;
    for (const char* extension : kExtensions)
        changes.push_back({folder / ("gear" + std::string(extension)), version + extension});
    return changes;
}

void writeSet(const TemporaryDirectory& folder, const std::string& version) {
    for (const FileChange& change : setOf(folder, version))
        writeBytes(change.path, *change.bytes);
}

// The version that all three files of the set hold; "mixed" when they differ, "" when none is there.
std::string versionOf(const TemporaryDirectory& folder) {
    std::string version;
    for (const char* extension : kExtensions) {
        const fs::path file = folder / ("gear" + std::string(extension));
        const std::string bytes = fs::exists(file) ? readBytes(file) : std::string("none") + extension;
        const std::string each = bytes.ends_with(extension) ? bytes.substr(0, bytes.size() - 4) : "?";
        if (version.empty()) version = each;
        if (each != version) return "mixed";
    }
    return version;
}

fs::path dataFile(const TemporaryDirectory& folder) {
    return folder / "gear.PEV";
}

// Places that are no regular file: the save is refused naming the file, before anything is written.
struct OddPlace {
    const char* name;
    void (*make)(const fs::path& place);
    const char* reason; // after "gear.VYS: "
};

const OddPlace kOddPlaces[] = {
    {"Fifo", [](const fs::path& place) { ASSERT_EQ(mkfifo(place.c_str(), 0666), 0); },
     "it is not a regular file"},
    {"Folder", [](const fs::path& place) { fs::create_directory(place); }, "it is not a regular file"},
    {"LinkToFifo",
     [](const fs::path& place) {
         ASSERT_EQ(mkfifo((place.parent_path() / "pipe").c_str(), 0666), 0);
         fs::create_symlink("pipe", place);
     },
     "it leads to PIPE, which is not a regular file"},
    {"LinkToDevNull", [](const fs::path& place) { fs::create_symlink("/dev/null", place); },
     "it leads to /dev/null, which is not a regular file"},
};

class OddPlaceOfTheSet : public ::testing::TestWithParam<OddPlace> {};

TEST_P(OddPlaceOfTheSet, RefusesTheSaveAndLeavesEverythingAsItWas) {
    TemporaryDirectory folder;
    writeSet(folder, "old");
    const fs::path place = folder / "gear.VYS";
    fs::remove(place);
    GetParam().make(place);
    const auto before = entries(folder.path());
    const std::optional<FileFailure> failure = replaceFileSet(dataFile(folder), setOf(folder, "new"));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->file, place);
    std::string reason = GetParam().reason;
    if (auto at = reason.find("PIPE"); at != std::string::npos)
        reason.replace(at, 4, (folder / "pipe").string());
    EXPECT_EQ(failure->reason, reason);
    EXPECT_EQ(entries(folder.path()), before);
    EXPECT_EQ(readBytes(folder / "gear.PEV"), "old.PEV");
    EXPECT_EQ(readBytes(folder / "gear.VST"), "old.VST");
    struct stat status {};
    EXPECT_EQ(::stat("/dev/null", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

INSTANTIATE_TEST_SUITE_P(Places, OddPlaceOfTheSet, ::testing::ValuesIn(kOddPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReplaceFileSet, TwoNamesOfOneFileAreRefused) {
    TemporaryDirectory folder;
    writeSet(folder, "old");
    fs::remove(folder / "gear.VYS");
    fs::create_symlink("gear.VST", folder / "gear.VYS");
    const std::optional<FileFailure> failure = replaceFileSet(dataFile(folder), setOf(folder, "new"));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->file, folder / "gear.VYS");
    EXPECT_EQ(failure->reason, "it is the same file as " + (folder / "gear.VST").string());
    EXPECT_EQ(readBytes(folder / "gear.VST"), "old.VST");
}

// A set of two files and a removal: the earlier third file goes with the save, and a save without an
// earlier third file has nothing to remove.
TEST(ReplaceFileSet, ARemovalGoesWithTheSet) {
    for (bool earlierThird : {true, false}) {
        TemporaryDirectory folder;
        writeSet(folder, "old");
        if (!earlierThird) fs::remove(folder / "gear.VYS");
        std::vector<FileChange> changes = setOf(folder, "new");
        changes[2].bytes.reset();
        EXPECT_FALSE(replaceFileSet(dataFile(folder), changes));
        EXPECT_EQ(entries(folder.path()), (std::vector<std::string>{"gear.PEV", "gear.VST"})) << earlierThird;
        EXPECT_EQ(readBytes(folder / "gear.PEV"), "new.PEV");
    }
}

// A lock file that a killed save left behind (nobody holds it) does not stop the next save, which
// removes it with the rest.
TEST(ReplaceFileSet, AStaleLockFileIsTakenAndRemoved) {
    TemporaryDirectory folder;
    writeBytes(setLockName(dataFile(folder)), "");
    EXPECT_FALSE(replaceFileSet(dataFile(folder), setOf(folder, "new")));
    EXPECT_EQ(entries(folder.path()), kSetNames);
}

// A save waits while another process holds the set's lock, and goes on once it is released.
TEST(ReplaceFileSet, WaitsForTheLockOfAnotherSave) {
    TemporaryDirectory folder;
    writeSet(folder, "old");
    const int held = ::open(setLockName(dataFile(folder)).c_str(), O_RDWR | O_CREAT, 0666);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // Taken before the releasing thread starts, so that its 150 ms cannot begin earlier.
    const auto start = std::chrono::steady_clock::now();
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        EXPECT_EQ(versionOf(folder), "old"); // the save has not started while the lock was held
        ::unlink(setLockName(dataFile(folder)).c_str());
        ::close(held);
    });
    EXPECT_FALSE(replaceFileSet(dataFile(folder), setOf(folder, "new")));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
    release.join();
    EXPECT_EQ(versionOf(folder), "new");
    EXPECT_EQ(entries(folder.path()), kSetNames);
}

// Saves from several threads at once, each with its own open lock file, take turns: every round
// ends with one whole set and nothing beside it.
TEST(ReplaceFileSet, ConcurrentSavesLeaveOneWholeSet) {
    TemporaryDirectory folder;
    for (int round = 0; round < 20; ++round) {
        std::vector<std::thread> savers;
        for (int saver = 0; saver < 4; ++saver)
            savers.emplace_back([&, saver] {
                EXPECT_FALSE(
                    replaceFileSet(dataFile(folder), setOf(folder, "saver" + std::to_string(saver))));
            });
        for (std::thread& saver : savers)
            saver.join();
        EXPECT_TRUE(versionOf(folder).starts_with("saver")) << versionOf(folder);
        EXPECT_EQ(entries(folder.path()), kSetNames);
    }
}

TEST(SaveJournalBytes, ReadBackWithAnyByteInTheNames) {
    const SaveJournal journal{JournalStage::GivingBack,
                              {{"/a/gear.PEV", "/a/.gear.PEV.gearcap-new", "/a/.gear.PEV.gearcap-old"},
                               {"/b/line\nbreak.VYS", "", "/b/.x"},
                               {"/c/new.VST", "/c/t", ""}}};
    const std::optional<SaveJournal> read = parseJournal(journalBytes(journal));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->stage, journal.stage);
    ASSERT_EQ(read->entries.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(read->entries[i].place, journal.entries[i].place);
        EXPECT_EQ(read->entries[i].temporary, journal.entries[i].temporary);
        EXPECT_EQ(read->entries[i].backup, journal.entries[i].backup);
    }
}

TEST(SaveJournalBytes, AnythingElseIsNoJournal) {
    const std::string whole = journalBytes({JournalStage::Replacing, {{"/a/g.PEV", "/a/t", "/a/b"}}});
    for (const std::string& bytes : {std::string(), std::string("gearcap save journal\nsomething\n"),
                                     whole.substr(0, whole.size() - 1), whole + "x", "x" + whole})
        EXPECT_FALSE(parseJournal(bytes)) << ::testing::PrintToString(bytes);
}

// One operation of a save on the disk, in the order the save takes them: on one file of the set
// (0 .gearcap-new written, 1 .gearcap-old linked, 2 put in place or removed, 3 given back), or a
// new stage of the journal.
struct Operation {
    enum Kind { WriteNew, KeepEarlier, PutInPlace, GiveBack, Stage } kind;
    int file = 0; // 0 VST, 1 PEV, 2 VYS
    JournalStage stage = JournalStage::Preparing;
};

struct KilledSaveCase {
    const char* name;
    bool removesResults; // the save removes the earlier .VYS instead of writing one
    std::vector<Operation> operations;
};

using O = Operation;
const KilledSaveCase kKilledSaves[] = {
    {"Succeeding",
     false,
     {{O::WriteNew, 0},
      {O::WriteNew, 1},
      {O::WriteNew, 2},
      {O::KeepEarlier, 0},
      {O::KeepEarlier, 1},
      {O::KeepEarlier, 2},
      {O::Stage, 0, JournalStage::Replacing},
      {O::PutInPlace, 0},
      {O::PutInPlace, 1},
      {O::PutInPlace, 2}}},
    {"RemovingTheResults",
     true,
     {{O::WriteNew, 0},
      {O::WriteNew, 1},
      {O::KeepEarlier, 0},
      {O::KeepEarlier, 1},
      {O::KeepEarlier, 2},
      {O::Stage, 0, JournalStage::Replacing},
      {O::PutInPlace, 0},
      {O::PutInPlace, 1},
      {O::PutInPlace, 2}}},
    // The second file could not take its place: the journal turns to giving back.
    {"GivingBack",
     false,
     {{O::WriteNew, 0},
      {O::WriteNew, 1},
      {O::WriteNew, 2},
      {O::KeepEarlier, 0},
      {O::KeepEarlier, 1},
      {O::KeepEarlier, 2},
      {O::Stage, 0, JournalStage::Replacing},
      {O::PutInPlace, 0},
      {O::Stage, 0, JournalStage::GivingBack},
      {O::GiveBack, 0},
      {O::GiveBack, 1},
      {O::GiveBack, 2}}},
};

// The files of the set by extension, "" for a file that is not there.
std::map<std::string, std::string> setFiles(const TemporaryDirectory& folder) {
    std::map<std::string, std::string> files;
    for (const char* extension : kExtensions) {
        const fs::path file = folder / ("gear" + std::string(extension));
        files[extension] = fs::exists(file) ? readBytes(file) : "";
    }
    return files;
}

std::map<std::string, std::string> wholeSet(const std::string& version, bool withoutResults) {
    std::map<std::string, std::string> files;
    for (const char* extension : kExtensions)
        files[extension] = version + extension;
    if (withoutResults) files[".VYS"] = "";
    return files;
}

class KilledSave : public ::testing::TestWithParam<KilledSaveCase> {};

// Killed after every single operation in turn, the leftovers are settled into one of the two whole
// sets: the earlier one until the journal says the new files are all there, the new one while they
// are taking their places, the earlier one again once the save turned to giving back. Nothing stays
// beside the set, and the outcome says which it was.
TEST_P(KilledSave, IsSettledIntoAWholeSetAfterEveryOperation) {
    const KilledSaveCase& c = GetParam();
    for (std::size_t done = 0; done <= c.operations.size(); ++done) {
        TemporaryDirectory folder;
        writeSet(folder, "old");
        SaveJournal journal;
        for (const char* extension : kExtensions) {
            const fs::path place = folder / ("gear" + std::string(extension));
            const bool removed = c.removesResults && std::string(extension) == ".VYS";
            journal.entries.push_back(
                {place, removed ? fs::path() : folder / ("." + place.filename().string() + ".gearcap-new"),
                 folder / ("." + place.filename().string() + ".gearcap-old")});
        }
        ASSERT_FALSE(writeJournal(setJournalName(dataFile(folder)), journal));
        for (std::size_t k = 0; k < done; ++k) {
            const Operation& operation = c.operations[k];
            const JournalEntry& entry = journal.entries[static_cast<std::size_t>(operation.file)];
            switch (operation.kind) {
            case O::WriteNew:
                writeBytes(entry.temporary, "new" + entry.place.extension().string());
                break;
            case O::KeepEarlier:
                ASSERT_EQ(::link(entry.place.c_str(), entry.backup.c_str()), 0);
                break;
            case O::PutInPlace:
                if (entry.temporary.empty())
                    ASSERT_EQ(::unlink(entry.place.c_str()), 0);
                else
                    ASSERT_EQ(::rename(entry.temporary.c_str(), entry.place.c_str()), 0);
                break;
            case O::GiveBack:
                ASSERT_EQ(::rename(entry.backup.c_str(), entry.place.c_str()), 0);
                break;
            case O::Stage:
                journal.stage = operation.stage;
                ASSERT_FALSE(writeJournal(setJournalName(dataFile(folder)), journal));
                break;
            }
        }
        const bool completed = journal.stage == JournalStage::Replacing;
        const Settling settled = settleInterruptedSave(dataFile(folder));
        EXPECT_FALSE(settled.failure) << done;
        EXPECT_EQ(settled.outcome, completed ? SettledSave::Completed : SettledSave::Restored) << done;
        EXPECT_EQ(setFiles(folder), completed ? wholeSet("new", c.removesResults) : wholeSet("old", false))
            << c.name << " killed after " << done << " operations";
        std::vector<std::string> expected = kSetNames;
        if (completed && c.removesResults) expected.pop_back();
        EXPECT_EQ(entries(folder.path()), expected) << done;
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, KilledSave, ::testing::ValuesIn(kKilledSaves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettleInterruptedSave, NothingToSettleWithoutAJournal) {
    TemporaryDirectory folder;
    writeSet(folder, "old");
    EXPECT_EQ(settleInterruptedSave(dataFile(folder)).outcome, SettledSave::None);
    EXPECT_EQ(entries(folder.path()), kSetNames);
}

TEST(SettleInterruptedSave, AJournalThatIsNoJournalIsLeftAndTold) {
    TemporaryDirectory folder;
    writeSet(folder, "old");
    writeBytes(setJournalName(dataFile(folder)), "something else");
    const Settling settled = settleInterruptedSave(dataFile(folder));
    EXPECT_EQ(settled.outcome, SettledSave::Failed);
    ASSERT_TRUE(settled.failure);
    EXPECT_EQ(settled.failure->reason, "it is not the journal of a save");
    EXPECT_EQ(readBytes(setJournalName(dataFile(folder))), "something else");
    // A save does not go on over leftovers it cannot settle.
    EXPECT_TRUE(replaceFileSet(dataFile(folder), setOf(folder, "new")));
    EXPECT_EQ(versionOf(folder), "old");
}

// Real kills: a child process saves one set after another until it is killed at a random moment;
// whatever it left, the next save settles it and puts its own whole set in place. (tools/stress-saves
// runs the same with gearcap-cli processes and many more rounds.)
TEST(ReplaceFileSet, ASaveKilledAtARandomMomentIsSettledByTheNext) {
    TemporaryDirectory folder;
    std::mt19937 random(29);
    for (int round = 0; round < 30; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int save = 0;; ++save)
                replaceFileSet(dataFile(folder), setOf(folder, "killed" + std::to_string(save % 2)));
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string version = "round" + std::to_string(round);
        EXPECT_FALSE(replaceFileSet(dataFile(folder), setOf(folder, version)));
        EXPECT_EQ(versionOf(folder), version);
        EXPECT_EQ(entries(folder.path()), kSetNames);
    }
}

} // namespace
} // namespace gearcap
