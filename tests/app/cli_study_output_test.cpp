// The CSV of gearcap-cli's studies as it streams: the bytes the table had when it was written at
// the end, --top against the full sort, SIGINT and SIGTERM during evaluation and during writing,
// and a full file system (a small tmpfs, where the test may mount one).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <thread>

#include "cli_runner.h"
#include "csv_rows.h"
#include "support/text_lines.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using gearcap::testing::linesOf;

const fs::path kStudies = fs::path(__FILE__).parent_path() / "studies";

// A helical, shifted pair with a thin tip on the wheel: valid rows (tall pinion tips limited to
// the wheel's root form circle), hidden safety factors, stopped and refused variants, and the rows
// that meet the requirement.
const std::vector<std::string> kGolden{"--set",   "x1=0.2",       "--set",      "b1=50",      "--set",
                                       "da2=164", "--vary",       "z1=17:23:3", "--vary",     "Beta=0:20:10",
                                       "--vary",  "da1=84,95,-3", "--require",  "SF=1,SH=0.8"};

std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The golden tables were written by the program before its rows streamed: all rows kept, then
// formatted and written at the end.
TEST(CliStudyOutput, TheStreamedTableIsTheTableWrittenAtTheEnd) {
    const std::string whole = slurp(kStudies / "helical-shifted.csv");
    const std::string sorted = slurp(kStudies / "helical-shifted-by-SF1.csv");
    ASSERT_EQ(linesOf(whole).size(), 28u);
    const TestFolder folder;
    for (const char* jobs : {"1", "4", "8"}) {
        const CliRun out = runCli(with(kGolden, {"--jobs", jobs}));
        ASSERT_EQ(out.status, 0) << out.err;
        EXPECT_EQ(out.out, whole) << jobs << " jobs";
        EXPECT_EQ(out.err, "[study: 27 variants, 14 valid, 4 stopped, 9 refused, 2 meet the requirements]\n");
        const std::string file = folder.path() + "/study.csv";
        const CliRun toFile = runCli(with(kGolden, {"--jobs", jobs, "--csv", file, "--sort", "-SF1"}));
        ASSERT_EQ(toFile.status, 0) << toFile.err;
        EXPECT_EQ(slurp(file), sorted) << jobs << " jobs";
        EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"study.csv"});
    }
}

TEST(CliStudyOutput, TopIsTheHeadOfTheFullSort) {
    const std::vector<std::string> sorted = linesOf(slurp(kStudies / "helical-shifted-by-SF1.csv"));
    for (std::size_t top : {1u, 5u, 27u, 100u}) {
        const CliRun run =
            runCli(with(kGolden, {"--sort", "-SF1", "--top", std::to_string(top), "--jobs", "3"}));
        ASSERT_EQ(run.status, 0) << run.err;
        const std::size_t lines = std::min<std::size_t>(top + 1, sorted.size());
        EXPECT_EQ(linesOf(run.out), std::vector<std::string>(sorted.begin(), sorted.begin() + lines)) << top;
    }
    // With --only-passing the first rows of those that pass: the first of the two with ",yes".
    const CliRun passing = runCli(with(kGolden, {"--sort", "-SF1", "--top", "1", "--only-passing"}));
    std::vector<std::string> expected{sorted[0]};
    for (std::size_t k = 1; k < sorted.size() && expected.size() < 2; ++k)
        if (sorted[k].ends_with(",yes")) expected.push_back(sorted[k]);
    EXPECT_EQ(linesOf(passing.out), expected);
}

// gearcap-cli started in the background, its stdout and stderr going to files.
class Background {
  public:
    Background(const std::vector<std::string>& arguments, const std::string& base)
        : out_(base + ".out"), err_(base + ".err") {
        std::vector<std::string> all{GEARCAP_CLI};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& argument : all)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        if (posix_spawn(&pid_, GEARCAP_CLI, &files, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~Background() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        std::remove(out_.c_str());
        std::remove(err_.c_str());
    }
    bool started() const { return pid_ > 0; }
    void signal(int number) const { ::kill(pid_, number); }
    // The exit status, -1 for a program a signal ended.
    int wait() {
        int raw = 0;
        waitpid(pid_, &raw, 0);
        pid_ = -1;
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::string err() const { return slurp(err_); }

  private:
    pid_t pid_ = -1;
    std::string out_;
    std::string err_;
};

// Waits until `ready` holds, for at most a minute.
template <class Ready> bool waitFor(Ready ready) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The size of the temporary file of the CSV in `folder`, none while there is none.
std::optional<std::uintmax_t> temporarySize(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        std::error_code error;
        if (name.ends_with(".tmp")) return fs::file_size(entry.path(), error);
    }
    return std::nullopt;
}

// 44 * 5001 * 21 = 4.6 million variants: many seconds of work, stopped long before its end.
const std::vector<std::string> kLong{"--vary", "z1=17:60:1",  "--vary", "x1=0:0.5:0.0001",
                                     "--vary", "Beta=0:20:1", "--jobs", "2"};
constexpr std::uint64_t kLongVariants = 44ull * 5001 * 21;

struct StopCase {
    const char* name;
    int signal;
    bool whileWriting; // else while evaluating, with --sort SF1 --top 10 writing nothing before the end
    bool keepPartial;
    int status;
};

class CliStudyStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(CliStudyStop, LeavesTheEarlierFileOrWholeRowsOfTheStudy) {
    const StopCase& c = GetParam();
    const TestFolder folder;
    const std::string csv = folder.path() + "/study.csv";
    const std::string earlier = "variant,earlier\n1,table\n";
    { std::ofstream(csv) << earlier; }
    std::vector<std::string> arguments = with(kLong, {"--csv", csv});
    if (!c.whileWriting) arguments = with(arguments, {"--sort", "SF1", "--top", "10"});
    if (c.keepPartial) arguments.push_back("--keep-partial");
    Background cli(arguments, folder.path() + "/cli");
    ASSERT_TRUE(cli.started());
    // The temporary file appears once the signals would stop the study; the rows reach it in pieces
    // of a megabyte, and with --top only at the end.
    ASSERT_TRUE(waitFor([&] { return temporarySize(folder.path()).has_value(); }));
    if (c.whileWriting)
        ASSERT_TRUE(waitFor([&] { return temporarySize(folder.path()).value_or(0) > 0; }));
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto signalled = std::chrono::steady_clock::now();
    cli.signal(c.signal);
    EXPECT_EQ(cli.wait(), c.status) << cli.err();
    // Stopped within moments, not after the millions of variants still to come.
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, std::chrono::seconds(10));
    const std::string err = cli.err();
    const std::string name = c.signal == SIGINT ? "SIGINT" : "SIGTERM";
    EXPECT_NE(err.find("stopped by " + name + " after "), std::string::npos) << err;
    EXPECT_NE(err.find(" of " + std::to_string(kLongVariants) + " variants"), std::string::npos) << err;
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"cli.err", "cli.out", "study.csv"}));
    const std::string table = slurp(csv);
    if (!c.keepPartial) {
        EXPECT_EQ(table, earlier);
        EXPECT_NE(err.find("\"" + csv + "\" is left as it was"), std::string::npos) << err;
        return;
    }
    EXPECT_NE(err.find("their rows are in \"" + csv + "\""), std::string::npos) << err;
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table.back(), '\n');
    const std::vector<std::string> lines = linesOf(table);
    ASSERT_GE(lines.size(), 2u);
    if (!c.whileWriting) {
        // The ten smallest SF1 of the variants done, rising.
        ASSERT_EQ(lines.size(), 11u);
        return;
    }
    // The rows done are the first rows of the whole table: those of a first part as long.
    const std::uint64_t rows = lines.size() - 1;
    const std::uint64_t parts = kLongVariants / rows;
    const CliRun part = runCli(with(kLong, {"--slice", "1/" + std::to_string(parts)}));
    ASSERT_EQ(part.status, 0) << part.err;
    const std::vector<std::string> first = linesOf(part.out);
    ASSERT_GE(first.size(), lines.size());
    EXPECT_EQ(lines,
              std::vector<std::string>(first.begin(), first.begin() + static_cast<long>(lines.size())));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliStudyStop,
    ::testing::Values(StopCase{"IntWhileEvaluating", SIGINT, false, false, 130},
                      StopCase{"TermWhileEvaluatingKeepingTheTopRows", SIGTERM, false, true, 143},
                      StopCase{"IntWhileWritingKeepingTheRowsDone", SIGINT, true, true, 130},
                      StopCase{"TermWhileWriting", SIGTERM, true, false, 143}),
    [](const auto& info) { return std::string(info.param.name); });

// A tmpfs of 256 KiB mounted on a folder of the test, unmounted at the end.
class SmallFileSystem {
  public:
    explicit SmallFileSystem(const std::string& folder) : folder_(folder) {
        fs::create_directories(folder_);
        if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=256k") == 0)
            mounted_ = true;
        else
            error_ = std::strerror(errno);
    }
    ~SmallFileSystem() {
        if (mounted_) ::umount(folder_.c_str());
    }
    bool mounted() const { return mounted_; }
    const std::string& error() const { return error_; }

  private:
    std::string folder_;
    bool mounted_ = false;
    std::string error_;
};

class CliStudyFullDisk : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(CliStudyFullDisk, ExitsOneNamingTheFileAndKeepsTheEarlierOne) {
    const TestFolder folder;
    const std::string disk = folder.path() + "/disk";
    const SmallFileSystem small(disk);
    if (!small.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here (" << small.error() << ")";
    const std::string csv = disk + "/study.csv";
    const std::string earlier(100'000, 'e');
    { std::ofstream(csv) << earlier; }
    // 2000 variants: about a megabyte of CSV, four times the room.
    const CliRun run =
        runCli(with({"--vary", "z1=17:56:1", "--vary", "x1=0:0.49:0.01", "--csv", csv}, GetParam()));
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("cannot write the CSV file \"" + csv + "\": No space left on device"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(slurp(csv), earlier);
    EXPECT_EQ(filesIn(disk), std::vector<std::string>{"study.csv"});
}

INSTANTIATE_TEST_SUITE_P(Cases, CliStudyFullDisk,
                         ::testing::Values(std::vector<std::string>{},
                                           std::vector<std::string>{"--sort", "-mass2"}));

} // namespace
