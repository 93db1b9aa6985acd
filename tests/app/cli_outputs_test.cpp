// The files gearcap-cli writes: a save refuses places that are no regular files, saves of one set
// from several processes take turns, a killed save is settled by Load data, and the outputs fail
// loudly and leave no part of a file.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "app/cli_runner.h"

namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool isFifo(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
}

// A pipe (or, as root, a device) in the place of a report is no file to replace: the save is refused
// naming it, and the pipe stays a pipe; a link to one is refused alike.
TEST(CliSave, RefusesAPlaceThatIsNoRegularFile) {
    const TestFolder folder;
    const std::string base = folder.path() + "/c";
    ASSERT_EQ(::mkfifo((base + ".VYS").c_str(), 0666), 0);
    ASSERT_EQ(::symlink((base + ".VYS").c_str(), (folder.path() + "/link.VYS").c_str()), 0);
    for (const std::string& name : {std::string("c"), std::string("link")}) {
        const CliRun run = runCli({"--save", folder.path() + "/" + name});
        EXPECT_EQ(run.status, 1) << name;
        const std::string reason = name == "c" ? "it is not a regular file"
                                               : "it leads to " + base + ".VYS, which is not a regular file";
        EXPECT_TRUE(
            run.errHas("The file can not be saved.\n\n" + folder.path() + "/" + name + ".VYS: " + reason))
            << run.err;
    }
    EXPECT_TRUE(isFifo(base + ".VYS"));
    EXPECT_EQ(entries(folder.path()), (std::vector<std::string>{"c.VYS", "link.VYS"}));
}

// Empty names write nothing and say so as bad usage.
TEST(CliOutputs, AnEmptyNameIsBadUsage) {
    const TestFolder folder;
    for (const char* option : {"--save", "--pdf", "--courses", "--tooth-form"}) {
        const CliRun run = runCli({option, ""});
        EXPECT_EQ(run.status, 2) << option;
        EXPECT_TRUE(run.out.empty()) << option;
        EXPECT_TRUE(run.errHas(option)) << run.err;
    }
}

// A disk that fills up while the file is written (here a file size limit of a few kB): the earlier
// file stays as it was, no part of the new one is left, and the run exits 1 naming the reason.
TEST(CliOutputs, AFileThatCannotBeWrittenWholeLeavesTheEarlierOne) {
    const TestFolder folder;
    const struct {
        const char* option;
        const char* name;
    } outputs[] = {{"--pdf", "report.pdf"}, {"--courses", "courses.png"}, {"--tooth-form", "teeth.png"}};
    for (const auto& output : outputs) {
        const std::string path = folder.path() + "/" + output.name;
        std::ofstream(path) << "earlier";
        const CliRun run = runCliWith("ulimit -f 4;", {"--set", "loadInputMethod=1", output.option, path});
        EXPECT_EQ(run.status, 1) << output.option;
        EXPECT_TRUE(run.errHas(path + ": File too large")) << run.err;
        EXPECT_EQ(slurp(path), "earlier") << output.option;
    }
    EXPECT_EQ(entries(folder.path()), (std::vector<std::string>{"courses.png", "report.pdf", "teeth.png"}));
}

// The stamp lines of a report change with every save; the rest belongs to the inputs.
std::string withoutStamp(const std::string& path) {
    std::string kept;
    std::istringstream in(slurp(path));
    for (std::string line; std::getline(in, line);)
        if (!line.starts_with("Time   - ") && !line.starts_with("Date - ")) kept += line + "\n";
    return kept;
}

using SavedSet = std::vector<std::string>;

SavedSet savedSet(const std::string& base) {
    SavedSet set;
    for (const char* extension : {".VST", ".PEV", ".VYS"})
        set.push_back(withoutStamp(base + extension));
    return set;
}

pid_t startSave(const std::string& base, int z1) {
    const pid_t child = fork();
    if (child == 0) {
        const std::string value = "z1=" + std::to_string(z1);
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execl(GEARCAP_CLI, GEARCAP_CLI, "--set", value.c_str(), "--save", base.c_str(), nullptr);
        _exit(127);
    }
    return child;
}

int waitFor(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The sets that savers of z1 = 20..23 write, each saved alone.
std::vector<SavedSet> referenceSets(const std::string& base) {
    std::vector<SavedSet> sets;
    for (int z1 = 20; z1 < 24; ++z1) {
        EXPECT_EQ(waitFor(startSave(base, z1)), 0);
        sets.push_back(savedSet(base));
    }
    return sets;
}

bool isOneOf(const SavedSet& set, const std::vector<SavedSet>& sets) {
    return std::find(sets.begin(), sets.end(), set) != sets.end();
}

const std::vector<std::string> kPair = {"pair.PEV", "pair.VST", "pair.VYS"};

// Four processes saving the same name at once: each round ends with the whole set of one of them.
// (tools/stress-saves runs many more rounds.)
TEST(CliSave, ConcurrentSavesOfOneNameLeaveOneWholeSet) {
    const TestFolder folder;
    const std::string base = folder.path() + "/pair";
    const std::vector<SavedSet> sets = referenceSets(base);
    for (int round = 0; round < 5; ++round) {
        std::vector<pid_t> savers;
        for (int z1 = 20; z1 < 24; ++z1)
            savers.push_back(startSave(base, z1));
        for (pid_t saver : savers)
            EXPECT_EQ(waitFor(saver), 0);
        EXPECT_TRUE(isOneOf(savedSet(base), sets)) << round;
        EXPECT_EQ(entries(folder.path()), kPair);
    }
}

// A save killed at a random moment: Load data settles what it left and says so when it had to, and
// the set is then one whole set with nothing beside it.
TEST(CliSave, LoadDataSettlesASaveKilledAtARandomMoment) {
    const TestFolder folder;
    const std::string base = folder.path() + "/pair";
    const std::vector<SavedSet> sets = referenceSets(base);
    std::mt19937 random(29);
    for (int round = 0; round < 10; ++round) {
        const pid_t victim = startSave(base, 20 + round % 4);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 25000)(random)));
        kill(victim, SIGKILL);
        waitFor(victim);
        const std::vector<std::string> left = entries(folder.path());
        const CliRun load = runCli({"--load", base + ".PEV", "--inputs"});
        EXPECT_EQ(load.status, 0) << load.err;
        const bool journal = std::find(left.begin(), left.end(), ".pair.PEV.journal") != left.end();
        EXPECT_EQ(load.errHas("A save of " + base + ".PEV was interrupted before it ended: "), journal)
            << load.err;
        EXPECT_TRUE(isOneOf(savedSet(base), sets)) << round;
        EXPECT_EQ(entries(folder.path()), kPair) << round;
    }
}

} // namespace
