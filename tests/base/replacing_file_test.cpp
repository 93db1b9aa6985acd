// One file written whole or not at all: the earlier file stays until the new one is complete, no
// temporary file is left, and only regular files are replaced.
#include "base/replacing_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <random>

namespace gearcap {
namespace {

namespace fs = std::filesystem;

// A scratch folder for one test. It is declared before any ReplacingFile in the test, so it is
// destroyed after it, once the file has dealt with its temporary.
class Folder {
  public:
    // The random number keeps test processes running at the same time out of each other's folders.
    Folder()
        : path_(fs::temp_directory_path() / ("gearcap-replacing-" + std::to_string(std::random_device()()))) {
        fs::create_directories(path_);
    }
    ~Folder() {
        // The overload with an error code does not throw for file system errors; an exception
        // leaving a destructor would end the test program.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    fs::path operator/(const std::string& name) const { return path_ / name; }
    // Sorted because directory iteration has no defined order. Every entry is listed whatever its
    // name, so a temporary file left behind shows up in the comparisons.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

  private:
    fs::path path_;
};

// The stream is a temporary, closed at the end of the statement, so the bytes can be read back as
// soon as this returns.
void write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A missing file reads as an empty string, so comparing with "earlier" also shows that the file
// still exists.
std::string read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(ReplaceFile, ReplacesTheEarlierFileWithItsPermissionsThroughALink) {
    Folder folder;
    write(folder / "real.pdf", "earlier");
    ::chmod((folder / "real.pdf").c_str(), 0640);
    // The target is relative to the link's own folder, not to the working directory.
    fs::create_symlink("real.pdf", folder / "report.pdf");
    // The result holds a failure, so an empty one means success.
    EXPECT_FALSE(replaceFile(folder / "report.pdf", "new bytes"));
    EXPECT_EQ(read(folder / "real.pdf"), "new bytes");
    // symlink_status looks at the link itself. Renaming the new file over the link would turn it
    // into a regular file and leave real.pdf with its earlier bytes.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "report.pdf")));
    struct stat status {};
    ::stat((folder / "real.pdf").c_str(), &status);
    // The mask removes the file type bits from st_mode and leaves the permissions.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"real.pdf", "report.pdf"}));
}

TEST(ReplaceFile, RefusesWhatIsNoRegularFile) {
    Folder folder;
    // Opening a pipe for writing normally waits for a reader, so the kind of file has to be
    // checked before opening; otherwise this test would hang.
    ASSERT_EQ(::mkfifo((folder / "pipe.pdf").c_str(), 0666), 0);
    fs::create_directory(folder / "folder.pdf");
    fs::create_symlink("/dev/null", folder / "null.pdf");
    for (const char* name : {"pipe.pdf", "folder.pdf", "null.pdf"}) {
        const std::optional<FileFailure> failure = replaceFile(folder / name, "bytes");
        ASSERT_TRUE(failure) << name;
        // The failure names the path that was asked for, even where a link led to the refused
        // target.
        EXPECT_EQ(failure->file, folder / name);
        EXPECT_TRUE(failure->reason.ends_with("not a regular file")) << failure->reason;
    }
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"folder.pdf", "null.pdf", "pipe.pdf"}));
}

// A disk that fills up halfway: the earlier file stays as it was and the temporary file goes.
TEST(ReplaceFile, AFailedWriteLeavesTheEarlierFile) {
    Folder folder;
    write(folder / "plot.png", "earlier");
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops to 100 bytes. The hard limit stays, because an unprivileged
    // process could not raise it again.
    const rlimit lowered{100, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lowered);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with the error expected below.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    const std::optional<FileFailure> failure = replaceFile(folder / "plot.png", std::string(1000, 'x'));
    // Both settings hold for the whole process, so they are restored before the first ASSERT,
    // which may return early.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signal);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->text(), (folder / "plot.png").string() + ": File too large");
    EXPECT_EQ(read(folder / "plot.png"), "earlier");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"plot.png"});
}

// A file written piece by piece is there only after commit; one that is not committed leaves nothing.
TEST(ReplacingFile, IsInPlaceOnlyWhenCommitted) {
    Folder folder;
    {
        // This object is left without a commit; the end of the block must remove its temporary
        // file.
        ReplacingFile file(folder / "study.csv");
        ASSERT_TRUE(file.good());
        EXPECT_TRUE(file.write("a,b\n"));
        EXPECT_TRUE(fs::exists(file.temporaryPath()));
        // The single entry is the temporary file, so it lies beside its target, where a rename
        // stays within one file system.
        EXPECT_EQ(folder.entries().size(), 1u);
        EXPECT_FALSE(fs::exists(folder / "study.csv"));
    }
    EXPECT_TRUE(folder.entries().empty());
    ReplacingFile file(folder / "study.csv");
    EXPECT_TRUE(file.write("a,b\n") && file.write("1,2\n"));
    EXPECT_TRUE(file.commit());
    EXPECT_EQ(read(folder / "study.csv"), "a,b\n1,2\n");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"study.csv"});
}

// A table larger than the pieces sent to the disk while it is written, in pieces of uneven sizes
// that cross their bounds, reads back byte for byte.
TEST(ReplacingFile, ALargeFileWrittenInPiecesReadsBackWhole) {
    Folder folder;
    std::string expected;
    ReplacingFile file(folder / "study.csv");
    ASSERT_TRUE(file.good());
    std::mt19937 random(31);
    // Pieces of 1 byte to 3 MiB are added until 20 MiB is reached, so the total stays below 23
    // MiB.
    while (expected.size() < (20u << 20)) {
        std::string piece(std::uniform_int_distribution<std::size_t>(1, 3u << 20)(random), ' ');
        for (char& c : piece)
            c = static_cast<char>('a' + random() % 26);
        ASSERT_TRUE(file.write(piece));
        expected += piece;
    }
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(fs::file_size(folder / "study.csv"), expected.size());
    // Compared inside EXPECT_TRUE so that a mismatch does not print both texts of over 20 MiB.
    EXPECT_TRUE(read(folder / "study.csv") == expected);
}

// The missing folder is not created. The error arises on construction and persists: write and
// commit both refuse, and failure() still gives the first cause, under the target's name and not
// the temporary's.
TEST(ReplacingFile, IntoAMissingFolderFailsAtOnce) {
    Folder folder;
    ReplacingFile file(folder / "missing" / "study.csv");
    EXPECT_FALSE(file.good());
    EXPECT_FALSE(file.write("x"));
    EXPECT_FALSE(file.commit());
    ASSERT_TRUE(file.failure());
    EXPECT_EQ(file.failure()->text(),
              (folder / "missing" / "study.csv").string() + ": No such file or directory");
}

} // namespace
} // namespace gearcap
