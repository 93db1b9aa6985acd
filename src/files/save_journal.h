// The journal of a save in progress: the files of the set with their temporary files and the
// second names that keep the earlier files, and how far the save got. A save writes it before it
// creates any of those files, so that whatever a killed save left is named in it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/replacing_file.h"

namespace gearcap {

enum class JournalStage {
    Preparing,  // the new files are being written; every earlier file is still in its place
    Replacing,  // the new files are all written and are taking their places
    GivingBack, // a file could not take its place: the earlier files are returning
};

// One file of the set. No temporary file: the file is removed with the save; no backup: there was
// no earlier file.
struct JournalEntry {
    std::filesystem::path place;
    std::filesystem::path temporary;
    std::filesystem::path backup;
};

struct SaveJournal {
    JournalStage stage = JournalStage::Preparing;
    std::vector<JournalEntry> entries;
};

// The journal's bytes: a heading line, the stage's line, then the three names of every entry each
// ended by a NUL byte (a name may hold any other byte).
std::string journalBytes(const SaveJournal& journal);
// The journal of `bytes`; nothing when they are not one.
std::optional<SaveJournal> parseJournal(std::string_view bytes);

// Writes the journal at `name` through a temporary file of a fixed name, so that the journal there
// is always whole.
std::optional<FileFailure> writeJournal(const std::filesystem::path& name, const SaveJournal& journal);
// Reads the journal at `name`; nothing with the failure when it cannot be read or is no journal.
std::optional<SaveJournal> readJournal(const std::filesystem::path& name, FileFailure& failure);
// Removes the journal at `name` and its temporary file.
void removeJournal(const std::filesystem::path& name);

// The stage's end, for any state a kill may have left: Preparing removes the new files (the earlier
// set is whole), Replacing puts the rest of the new files in place, GivingBack returns the earlier
// files. Each step can be repeated, so a kill during it is settled by the next one. The failure
// when a file could not be moved.
std::optional<FileFailure> finishStage(const SaveJournal& journal);

} // namespace gearcap
