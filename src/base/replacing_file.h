// Writing a file so that it is either whole or not there: the bytes go to a temporary file beside
// its place, which takes the place by a rename only when every byte reached the disk. Only a regular
// file, or a name no file has yet, is ever replaced, also at the end of symbolic links.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gearcap {

// A file that could not be written, and why: the system's reason ("No space left on device") or
// what is wrong with its place.
struct FileFailure {
    std::filesystem::path file;
    std::string reason;
    // "FILE: REASON", as the messages show it.
    std::string text() const { return file.string() + ": " + reason; }
};

// Where a file written under a name goes: the file at the end of its symbolic links (a relative
// link counts from its own folder), with the permission bits of the regular file there (none when
// there is no file yet).
struct FilePlace {
    std::filesystem::path path;
    std::optional<mode_t> earlierMode;
};

// The place of `name`; nothing, with the failure, when its links go round in a circle, or a file is
// there that is not a regular file (a device, a pipe, a folder) or that is read-only.
std::optional<FilePlace> findFilePlace(const std::filesystem::path& name, FileFailure& failure);

// The failure when the place of `name` no longer holds a regular file or no file, right before it is
// replaced.
std::optional<FileFailure> checkStillReplaceable(const std::filesystem::path& name,
                                                 const std::filesystem::path& place);

// Creates a file of a name of its own beside `place` ("." + the place's file name + "." + a number +
// `tag`), open for writing with O_CLOEXEC; -1 with the failure when none can be created.
int createBeside(const std::filesystem::path& place, std::string_view tag, std::filesystem::path& created,
                 FileFailure& failure);

// Writes every byte to `descriptor`, going on after interruptions; false with errno set otherwise.
bool writeAllBytes(int descriptor, std::string_view bytes);

// Makes a rename or removal in the folder of `path` last across a crash of the system.
void syncFolderOf(const std::filesystem::path& path);

// One file written whole or not at all. The bytes go to a temporary file beside the place of the
// name; commit() puts it in the place. A file that was not committed is removed with the object.
class ReplacingFile {
  public:
    explicit ReplacingFile(const std::filesystem::path& name);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // False when the temporary file could not be created or an earlier write failed.
    bool good() const { return !failure_; }
    // Appends `bytes`; false (and failure() tells why) when they cannot be written.
    bool write(std::string_view bytes);
    // Writes the file to the disk and puts it in its place with the permission bits of the file it
    // replaces; false with the failure, the earlier file then being as it was.
    bool commit();
    // Removes the temporary file now (also safe to call from a signal handler).
    void discard();
    const std::optional<FileFailure>& failure() const { return failure_; }
    // The temporary file's name as a C string, stable for the object's life (for a signal handler).
    const char* temporaryPath() const { return temporaryText_.c_str(); }

  private:
    std::filesystem::path name_;
    FilePlace place_;
    std::filesystem::path temporary_;
    std::string temporaryText_;
    int descriptor_ = -1;
    std::uint64_t written_ = 0;        // bytes written so far
    std::uint64_t writebackBegun_ = 0; // the bytes before it are on their way to the disk
    bool committed_ = false;
    std::optional<FileFailure> failure_;
};

// `bytes` written into the file `name` whole or not at all; the failure when it was not.
std::optional<FileFailure> replaceFile(const std::filesystem::path& name, std::string_view bytes);

} // namespace gearcap
