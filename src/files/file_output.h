// Replacing the files of one save as a whole: under the set's lock, with a journal beside the set
// that lets the next save, or Load data, finish or undo a save that was killed halfway.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "base/replacing_file.h"

namespace gearcap {

// A file of a set and its new bytes; without bytes the file is removed with the set.
struct FileChange {
    std::filesystem::path path;
    std::optional<std::string> bytes;
};

// The lock file and the journal of the set named after `setName` (the data file):
// ".NAME.lock" and ".NAME.journal" in its folder.
std::filesystem::path setLockName(const std::filesystem::path& setName);
std::filesystem::path setJournalName(const std::filesystem::path& setName);

// Writes every file of `changes` to a temporary file beside its place, and puts them all in place
// (and removes those without bytes) only when all of them were written completely; a file that
// cannot take its place gives the earlier files back. Symbolic links are written through to the
// file they name; only a regular file or a name without a file is replaced, and a new file keeps
// the permission bits of the file it replaces. Saves of the same set take turns on its lock; a
// journal that a killed save left is settled first. The failure (the file and why) when the set was
// not replaced; the earlier files are then as they were.
std::optional<FileFailure> replaceFileSet(const std::filesystem::path& setName,
                                          std::span<const FileChange> changes);

// What settling the leftovers of a killed save did.
enum class SettledSave {
    None,      // there were no leftovers
    Completed, // the killed save had put some files in place: the rest followed
    Restored,  // the killed save had put no file in place, or was giving the earlier files back
    Failed,    // the leftovers could not be settled (the failure tells why)
};

struct Settling {
    SettledSave outcome = SettledSave::None;
    std::optional<FileFailure> failure;
};

// Settles the leftovers of a killed save of the set, if there are any, under the set's lock (waiting
// for a save in progress first); a lock file that a killed save left is removed.
Settling settleInterruptedSave(const std::filesystem::path& setName);

} // namespace gearcap
