// The files of a save written beside their places first, then put in place together.
#include "files/file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <random>
#include <string_view>
#include <system_error>
#include <vector>

namespace gearcap {

namespace fs = std::filesystem;

namespace {

constexpr int kNameTries = 100;
constexpr int kMaxLinkHops = 40; // as many as the system itself follows

// The file that `path` names at the end of its symbolic links (a relative link counts from its own
// folder); nothing for links that go round in a circle or cannot be read.
std::optional<fs::path> finalTarget(fs::path path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
        const fs::path target = fs::read_symlink(path, error);
        if (error) return std::nullopt;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return std::nullopt;
}

// One file on its way: its place, the permission bits of the earlier file there (none for a new
// file), its temporary file, and a second name that keeps the earlier file until the save is done.
struct Placement {
    fs::path place;
    std::optional<mode_t> earlierMode;
    fs::path temporary;
    fs::path keptEarlier;
};

// The place of `path`; false when it cannot be found or the earlier file there is read-only.
bool findPlace(const fs::path& path, Placement& placement) {
    const std::optional<fs::path> place = finalTarget(path);
    if (!place) return false;
    placement.place = *place;
    struct stat status {};
    if (::stat(place->c_str(), &status) != 0) return errno == ENOENT;
    const bool readOnly = (status.st_mode & 0222) == 0 || ::access(place->c_str(), W_OK) != 0;
    if (S_ISREG(status.st_mode) && readOnly) return false;
    placement.earlierMode = status.st_mode & 07777;
    return true;
}

// A name beside `place` that no file has, taken by `take` (which reports EEXIST when the name is
// in use); empty when none could be taken.
template <class Take> fs::path takeNameBeside(const fs::path& place, std::string_view extension, Take take) {
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        const fs::path name = place.parent_path() /
                              (".gearcap-" + std::to_string(random() % 1000000000) + std::string(extension));
        if (take(name)) return name;
        if (errno != EEXIST) break;
    }
    return {};
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The temporary file of `placement`, created anew (no file of the user is ever opened) and written
// to the disk completely, with the permission bits of the earlier file.
bool writeTemporary(Placement& placement, std::string_view bytes) {
    int descriptor = -1;
    placement.temporary = takeNameBeside(placement.place, ".tmp", [&](const fs::path& name) {
        descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        return descriptor >= 0;
    });
    if (descriptor < 0) return false;
    const bool written = writeAll(descriptor, bytes) &&
                         (!placement.earlierMode || ::fchmod(descriptor, *placement.earlierMode) == 0) &&
                         ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && written;
}

// A second name for the earlier regular file, so that it can return if a later file fails. Without
// one (no earlier file, or a file system without such names) the earlier file cannot return.
void keepEarlier(Placement& placement) {
    if (!placement.earlierMode) return;
    placement.keptEarlier = takeNameBeside(placement.place, ".bak", [&](const fs::path& name) {
        return ::link(placement.place.c_str(), name.c_str()) == 0;
    });
}

void removeIfNamed(const fs::path& name) {
    if (!name.empty()) ::unlink(name.c_str());
}

// The files before `failed` are in place: the earlier files return, and the new ones without an
// earlier file go; the temporary files left are removed.
void undo(std::vector<Placement>& placements, std::size_t failed) {
    for (std::size_t i = 0; i < placements.size(); ++i) {
        Placement& p = placements[i];
        if (i >= failed) {
            removeIfNamed(p.temporary);
        } else if (!p.keptEarlier.empty() && ::rename(p.keptEarlier.c_str(), p.place.c_str()) == 0) {
            p.keptEarlier.clear();
        } else if (!p.earlierMode) {
            ::unlink(p.place.c_str());
        }
        removeIfNamed(p.keptEarlier);
    }
}

} // namespace

bool replaceFiles(std::span<const FileContent> files) {
    std::vector<Placement> placements(files.size());
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!findPlace(files[i].path, placements[i])) return false;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!writeTemporary(placements[i], files[i].bytes)) {
            undo(placements, 0);
            return false;
        }
    }
    for (Placement& placement : placements)
        keepEarlier(placement);
    for (std::size_t i = 0; i < placements.size(); ++i) {
        if (::rename(placements[i].temporary.c_str(), placements[i].place.c_str()) != 0) {
            undo(placements, i);
            return false;
        }
    }
    for (const Placement& placement : placements)
        removeIfNamed(placement.keptEarlier);
    return true;
}

} // namespace gearcap
