// The files of a save written beside their places first, then put in place together.
#include "files/file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "files/save_journal.h"
#include "files/set_lock.h"

namespace gearcap {

namespace fs = std::filesystem;

namespace {

// A file beside `place` that belongs to the save in progress; under the set's lock its name is fixed,
// so that a leftover is known by it.
fs::path besidePlace(const fs::path& place, std::string_view tag) {
    return place.parent_path() / ("." + place.filename().string() + std::string(tag));
}

fs::path besideSet(const fs::path& setName, std::string_view tag) {
    return setName.parent_path() / ("." + setName.filename().string() + std::string(tag));
}

fs::path absoluteName(const fs::path& path) {
    std::error_code error;
    const fs::path full = fs::absolute(path, error);
    return error ? path : full.lexically_normal();
}

// One file of the save on its way: its entry in the journal, the name it was given, its new bytes
// and the permission bits of the file it replaces.
struct Placement {
    JournalEntry entry;
    fs::path name;
    const std::string* bytes = nullptr;
    std::optional<mode_t> earlierMode;
};

std::optional<FileFailure> writeTemporary(const Placement& placement) {
    const fs::path& temporary = placement.entry.temporary;
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (descriptor < 0) return FileFailure{placement.name, std::strerror(errno)};
    const bool written = writeAllBytes(descriptor, *placement.bytes) &&
                         (!placement.earlierMode || ::fchmod(descriptor, *placement.earlierMode) == 0) &&
                         ::fsync(descriptor) == 0;
    const int error = errno;
    if (::close(descriptor) != 0 || !written)
        return FileFailure{placement.name, std::strerror(written ? errno : error)};
    return std::nullopt;
}

// A copy of the earlier file, for file systems without second names (hard links).
bool copyEarlier(const fs::path& place, const fs::path& backup) {
    std::ifstream in(place, std::ios::binary);
    if (!in) return false;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const int descriptor =
        ::open(backup.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) return false;
    const bool written = !in.bad() && writeAllBytes(descriptor, bytes) && ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && written;
}

// A second name for the earlier file, which keeps it until the save is done.
std::optional<FileFailure> keepEarlier(const Placement& placement) {
    const JournalEntry& entry = placement.entry;
    ::unlink(entry.backup.c_str());
    if (::link(entry.place.c_str(), entry.backup.c_str()) == 0 || copyEarlier(entry.place, entry.backup))
        return std::nullopt;
    return FileFailure{placement.name,
                       std::string("its earlier file cannot be kept: ") + std::strerror(errno)};
}

// The places of the changes: a file to remove that is not there has no placement.
std::optional<FileFailure> findPlacements(std::span<const FileChange> changes,
                                          std::vector<Placement>& placements) {
    for (const FileChange& change : changes) {
        FileFailure failure;
        const std::optional<FilePlace> place = findFilePlace(change.path, failure);
        if (!place) return failure;
        if (!change.bytes && !place->earlierMode) continue;
        Placement placement{{absoluteName(place->path), {}, {}}, change.path, nullptr, place->earlierMode};
        for (const Placement& other : placements)
            if (other.entry.place == placement.entry.place)
                return FileFailure{change.path, "it is the same file as " + other.name.string()};
        if (change.bytes) {
            placement.bytes = &*change.bytes;
            placement.entry.temporary = besidePlace(placement.entry.place, ".gearcap-new");
        }
        if (place->earlierMode) placement.entry.backup = besidePlace(placement.entry.place, ".gearcap-old");
        placements.push_back(std::move(placement));
    }
    return std::nullopt;
}

// Writes the new files and keeps the earlier ones, in the stage Preparing.
std::optional<FileFailure> prepare(const std::vector<Placement>& placements) {
    for (const Placement& placement : placements)
        if (placement.bytes)
            if (auto failure = writeTemporary(placement)) return failure;
    for (const Placement& placement : placements)
        if (!placement.entry.backup.empty())
            if (auto failure = keepEarlier(placement)) return failure;
    return std::nullopt;
}

// Puts each new file in its place, in the stage Replacing; the failure of the first that cannot go.
std::optional<FileFailure> replace(const std::vector<Placement>& placements) {
    for (const Placement& placement : placements) {
        const JournalEntry& entry = placement.entry;
        if (auto wrong = checkStillReplaceable(placement.name, entry.place)) return wrong;
        const bool done = entry.temporary.empty()
                              ? ::unlink(entry.place.c_str()) == 0 || errno == ENOENT
                              : ::rename(entry.temporary.c_str(), entry.place.c_str()) == 0;
        if (!done) return FileFailure{placement.name, std::strerror(errno)};
    }
    for (const Placement& placement : placements)
        syncFolderOf(placement.entry.place);
    return std::nullopt;
}

// Settles a journal that is there, with the set's lock held.
Settling settleUnderLock(const fs::path& journalName) {
    struct stat status {};
    if (::lstat(journalName.c_str(), &status) != 0) {
        // the journal's own temporary file, of a save killed before its journal was whole
        fs::path temporary = journalName;
        ::unlink((temporary += ".new").c_str());
        return {};
    }
    FileFailure unreadable;
    const std::optional<SaveJournal> journal = readJournal(journalName, unreadable);
    if (!journal) return {SettledSave::Failed, unreadable};
    if (auto failure = finishStage(*journal)) return {SettledSave::Failed, failure};
    removeJournal(journalName);
    return {journal->stage == JournalStage::Replacing ? SettledSave::Completed : SettledSave::Restored, {}};
}

} // namespace

fs::path setLockName(const fs::path& setName) {
    return besideSet(setName, ".lock");
}

fs::path setJournalName(const fs::path& setName) {
    return besideSet(setName, ".journal");
}

std::optional<FileFailure> replaceFileSet(const fs::path& setName, std::span<const FileChange> changes) {
    const SetLock lock(setLockName(setName));
    if (lock.failure()) return FileFailure{setName, lock.failure()->reason};
    const fs::path journalName = setJournalName(setName);
    if (Settling settled = settleUnderLock(journalName); settled.failure) return settled.failure;

    std::vector<Placement> placements;
    if (auto failure = findPlacements(changes, placements)) return failure;
    SaveJournal journal;
    for (const Placement& placement : placements)
        journal.entries.push_back(placement.entry);
    if (auto failure = writeJournal(journalName, journal)) return failure;
    std::optional<FileFailure> failure = prepare(placements);
    if (!failure) {
        journal.stage = JournalStage::Replacing;
        failure = writeJournal(journalName, journal);
        if (!failure) failure = replace(placements);
        if (failure) journal.stage = JournalStage::GivingBack;
        // The stage is written before the earlier files return, so that a kill meanwhile is settled.
        if (failure) writeJournal(journalName, journal);
    }
    finishStage(journal);
    removeJournal(journalName);
    return failure;
}

Settling settleInterruptedSave(const fs::path& setName) {
    const fs::path journalName = setJournalName(setName);
    struct stat status {};
    if (::lstat(journalName.c_str(), &status) != 0 && ::lstat(setLockName(setName).c_str(), &status) != 0)
        return {};
    // A save in progress is waited for; a lock file that a killed save left goes with the lock.
    const SetLock lock(setLockName(setName));
    if (lock.failure()) return {SettledSave::Failed, FileFailure{setName, lock.failure()->reason}};
    return settleUnderLock(journalName);
}

} // namespace gearcap
