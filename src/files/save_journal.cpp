// Writing, reading and settling the journal of a save.
#include "files/save_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

namespace gearcap {

namespace fs = std::filesystem;

namespace {

// Writing and parsing share these texts. Changing one makes a journal already on disk unreadable,
// and the save it describes can then no longer be settled from it.
constexpr std::string_view kHeading = "gearcap save journal\n";
// A stage without a row here would be written without its line, and parseJournal would refuse that
// journal.
constexpr std::array<std::pair<JournalStage, std::string_view>, 3> kStageLines = {{
    {JournalStage::Preparing, "preparing\n"},
    {JournalStage::Replacing, "replacing\n"},
    {JournalStage::GivingBack, "giving back\n"},
}};

// The suffix is appended to the whole name, so the temporary file lies in the journal's own
// folder, where rename can move it over the journal in one step.
fs::path temporaryJournal(const fs::path& name) {
    fs::path temporary = name;
    return temporary += ".new";
}

// lstat looks at the name itself, so a symbolic link counts as there even when its target is gone.
bool isThere(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// Removes `path` if it is there; false with the failure otherwise.
bool removeIfThere(const fs::path& path, std::optional<FileFailure>& failure) {
    // An empty path stands for a file the entry does not have, and a file already gone counts as
    // removed. Both are needed for a stage to be repeated after a kill.
    if (path.empty() || ::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    failure = FileFailure{path, std::strerror(errno)};
    return false;
}

// rename replaces whatever holds `to` in one step, so the place is not empty in between. The
// failure names the destination, not the temporary or backup file.
bool move(const fs::path& from, const fs::path& to, std::optional<FileFailure>& failure) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    failure = FileFailure{to, std::strerror(errno)};
    return false;
}

// A failure does not stop the loop, so as many files as possible are removed; the failure returned
// is the last one met. Removing a backup drops only a second name, and the earlier file stays in
// its place.
std::optional<FileFailure> removeNewFiles(const SaveJournal& journal) {
    std::optional<FileFailure> failure;
    for (const JournalEntry& entry : journal.entries) {
        removeIfThere(entry.temporary, failure);
        removeIfThere(entry.backup, failure);
    }
    return failure;
}

// A temporary file no longer there has taken its place already.
std::optional<FileFailure> putInPlace(const SaveJournal& journal) {
    std::optional<FileFailure> failure;
    for (const JournalEntry& entry : journal.entries) {
        // An entry without a temporary file asks for the removal of the file at its place.
        if (entry.temporary.empty())
            removeIfThere(entry.place, failure);
        else if (isThere(entry.temporary))
            move(entry.temporary, entry.place, failure);
    }
    // The backups go only after every move has succeeded, because giveBack needs them to return
    // the earlier files.
    if (failure) return failure;
    for (const JournalEntry& entry : journal.entries)
        removeIfThere(entry.backup, failure);
    return failure;
}

// A backup still at the place's own file returns as a no-op; a new file without an earlier one
// goes when its temporary file has taken the place.
std::optional<FileFailure> giveBack(const SaveJournal& journal) {
    std::optional<FileFailure> failure;
    for (const JournalEntry& entry : journal.entries) {
        if (!entry.backup.empty()) {
            // When both names are links to one file, rename reports success and leaves both, so
            // the backup name still has to be removed. After a real move it is already gone, which
            // removeIfThere accepts.
            if (isThere(entry.backup) && move(entry.backup, entry.place, failure))
                removeIfThere(entry.backup, failure);
        } else if (!entry.temporary.empty() && !isThere(entry.temporary)) {
            removeIfThere(entry.place, failure);
        }
    }
    // The temporary files stay while a return has failed, so that a repeat can still tell a new
    // file that took its place from one that did not.
    if (failure) return failure;
    for (const JournalEntry& entry : journal.entries)
        removeIfThere(entry.temporary, failure);
    return failure;
}

} // namespace

std::string journalBytes(const SaveJournal& journal) {
    std::string bytes(kHeading);
    for (const auto& [stage, line] : kStageLines)
        if (stage == journal.stage) bytes += line;
    // A missing name is written as its NUL byte alone, so that the names still count in threes.
    for (const JournalEntry& entry : journal.entries)
        for (const fs::path* name : {&entry.place, &entry.temporary, &entry.backup}) {
            bytes += name->string();
            bytes += '\0';
        }
    return bytes;
}

std::optional<SaveJournal> parseJournal(std::string_view bytes) {
    if (!bytes.starts_with(kHeading)) return std::nullopt;
    bytes.remove_prefix(kHeading.size());
    SaveJournal journal;
    bool staged = false;
    for (const auto& [stage, line] : kStageLines) {
        if (!bytes.starts_with(line)) continue;
        journal.stage = stage;
        bytes.remove_prefix(line.size());
        staged = true;
    }
    if (!staged) return std::nullopt;
    std::vector<std::string_view> names;
    while (!bytes.empty()) {
        const auto end = bytes.find('\0');
        // Bytes after the last NUL are a name cut short, and the whole journal is refused rather
        // than read in part.
        if (end == std::string_view::npos) return std::nullopt;
        names.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
    }
    if (names.size() % 3 != 0) return std::nullopt;
    for (std::size_t i = 0; i < names.size(); i += 3) {
        // Every stage works on the place, so it must be named; the other two names may be empty.
        if (names[i].empty()) return std::nullopt;
        journal.entries.push_back({fs::path(names[i]), fs::path(names[i + 1]), fs::path(names[i + 2])});
    }
    return journal;
}

std::optional<FileFailure> writeJournal(const fs::path& name, const SaveJournal& journal) {
    const fs::path temporary = temporaryJournal(name);
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (descriptor < 0) return FileFailure{name, std::strerror(errno)};
    // The bytes must reach the disk before the rename, or a crash could leave the journal's name
    // on incomplete contents.
    const bool written = writeAllBytes(descriptor, journalBytes(journal)) && ::fsync(descriptor) == 0;
    // close may overwrite errno, so the error of the writing is kept here.
    const int error = errno;
    // close comes first in the condition so that the descriptor is released on every path; the
    // rename runs only if the writing and the closing succeeded.
    if (::close(descriptor) != 0 || !written || ::rename(temporary.c_str(), name.c_str()) != 0) {
        const FileFailure failure{name, std::strerror(written ? errno : error)};
        ::unlink(temporary.c_str());
        return failure;
    }
    // The rename is a change of the folder, which the fsync of the file does not cover.
    syncFolderOf(name);
    return std::nullopt;
}

std::optional<SaveJournal> readJournal(const fs::path& name, FileFailure& failure) {
    std::ifstream file(name, std::ios::binary);
    if (!file) {
        failure = {name, std::strerror(errno)};
        return std::nullopt;
    }
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::optional<SaveJournal> journal = parseJournal(bytes);
    if (!journal) failure = {name, "it is not the journal of a save"};
    return journal;
}

void removeJournal(const fs::path& name) {
    ::unlink(temporaryJournal(name).c_str());
    ::unlink(name.c_str());
    syncFolderOf(name);
}

std::optional<FileFailure> finishStage(const SaveJournal& journal) {
    switch (journal.stage) {
    case JournalStage::Preparing:
        return removeNewFiles(journal);
    case JournalStage::Replacing:
        return putInPlace(journal);
    case JournalStage::GivingBack:
        // Leaving the switch leads to giveBack below, so the function returns a result on every
        // path.
        break;
    }
    return giveBack(journal);
}

} // namespace gearcap
