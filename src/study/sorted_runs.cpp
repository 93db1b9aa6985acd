// Sorting a study's rows through temporary files: sorted runs, merged.
#include "study/sorted_runs.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace gearcap {

namespace {

// Runs merged at once; more are first merged into one run, so that few files are open at a time.
constexpr std::size_t kMaxRuns = 64;
constexpr std::size_t kFileBuffer = 1 << 16;
// What a row costs in memory beside its text.
constexpr std::size_t kEntryBytes = sizeof(KeyedText) + 32;

} // namespace

// One sorted run in a temporary file without a name; records written one after the other, then
// read back in the same order.
struct SortedRuns::Run {
    std::FILE* file = nullptr;
    KeyedText head; // the record read last
    ~Run() {
        if (file) std::fclose(file);
    }

    bool put(const KeyedText& entry) {
        const std::uint8_t present = entry.key.present;
        const auto textSize = static_cast<std::uint32_t>(entry.key.text.size());
        const auto lineSize = static_cast<std::uint32_t>(entry.text.size());
        return std::fwrite(&present, 1, 1, file) == 1 && std::fwrite(&entry.key.number, 8, 1, file) == 1 &&
               std::fwrite(&entry.key.index, 8, 1, file) == 1 && std::fwrite(&textSize, 4, 1, file) == 1 &&
               std::fwrite(entry.key.text.data(), 1, textSize, file) == textSize &&
               std::fwrite(&lineSize, 4, 1, file) == 1 &&
               std::fwrite(entry.text.data(), 1, lineSize, file) == lineSize;
    }
    // The next record into head; false at the end (or when the file cannot be read).
    bool next() {
        std::uint8_t present = 0;
        std::uint32_t size = 0;
        if (std::fread(&present, 1, 1, file) != 1) return false;
        head.key.present = present != 0;
        if (std::fread(&head.key.number, 8, 1, file) != 1 || std::fread(&head.key.index, 8, 1, file) != 1 ||
            std::fread(&size, 4, 1, file) != 1)
            return false;
        head.key.text.resize(size);
        if (std::fread(head.key.text.data(), 1, size, file) != size || std::fread(&size, 4, 1, file) != 1)
            return false;
        head.text.resize(size);
        return std::fread(head.text.data(), 1, size, file) == size;
    }
};

SortedRuns::SortedRuns(RowOrder order, std::filesystem::path folder, std::size_t runBytes)
    : order_(order), folder_(std::move(folder)), runBytes_(runBytes) {}

SortedRuns::~SortedRuns() = default;

bool SortedRuns::fail(const std::string& what) {
    if (error_.empty())
        error_ = "cannot " + what + " a temporary file of the sort in \"" + folder_.string() +
                 "\": " + std::strerror(errno);
    return false;
}

bool SortedRuns::add(RowKey key, std::string_view text) {
    if (!error_.empty()) return false;
    memoryBytes_ += text.size() + key.text.size() + kEntryBytes;
    memory_.push_back({std::move(key), std::string(text)});
    return memoryBytes_ < runBytes_ || spill();
}

// The rows in memory, sorted, into a new run; runs beyond the most merged at once first into one.
bool SortedRuns::spill() {
    const auto before = [this](const KeyedText& a, const KeyedText& b) {
        return order_.before(a.key, b.key);
    };
    std::sort(memory_.begin(), memory_.end(), before);
    const auto open = [this]() -> std::unique_ptr<Run> {
        std::string name = (folder_ / ".gearcap-sort-XXXXXX").string();
        const int descriptor = ::mkstemp(name.data());
        if (descriptor < 0) return nullptr;
        ::unlink(name.c_str());
        auto run = std::make_unique<Run>();
        run->file = ::fdopen(descriptor, "w+b");
        if (!run->file) {
            ::close(descriptor);
            return nullptr;
        }
        std::setvbuf(run->file, nullptr, _IOFBF, kFileBuffer);
        return run;
    };
    if (runs_.size() >= kMaxRuns) {
        std::unique_ptr<Run> merged = open();
        if (!merged) return fail("create");
        if (!mergeRuns(std::move(runs_), [&](const KeyedText& entry) { return merged->put(entry); }) ||
            std::fflush(merged->file) != 0)
            return fail("write");
        runs_.clear();
        runs_.push_back(std::move(merged));
    }
    std::unique_ptr<Run> run = open();
    if (!run) return fail("create");
    for (const KeyedText& entry : memory_)
        if (!run->put(entry)) return fail("write");
    if (std::fflush(run->file) != 0) return fail("write");
    runs_.push_back(std::move(run));
    memory_.clear();
    memoryBytes_ = 0;
    return true;
}

// Hands the records of the runs to `out` in the order; false when `out` refused one or a run could
// not be read.
bool SortedRuns::mergeRuns(std::vector<std::unique_ptr<Run>> runs,
                           const std::function<bool(const KeyedText&)>& out) {
    std::vector<Run*> heap;
    for (const auto& run : runs) {
        if (std::fseek(run->file, 0, SEEK_SET) != 0) return fail("read");
        if (run->next()) heap.push_back(run.get());
    }
    // The run whose head comes first on top.
    const auto later = [this](const Run* a, const Run* b) { return order_.before(b->head.key, a->head.key); };
    std::make_heap(heap.begin(), heap.end(), later);
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), later);
        Run* run = heap.back();
        if (!out(run->head)) return false;
        if (run->next())
            std::push_heap(heap.begin(), heap.end(), later);
        else if (std::ferror(run->file))
            return fail("read");
        else
            heap.pop_back();
    }
    return true;
}

bool SortedRuns::writeSorted(const std::function<bool(std::string_view)>& write) {
    if (!error_.empty()) return false;
    if (runs_.empty()) {
        std::sort(memory_.begin(), memory_.end(),
                  [this](const KeyedText& a, const KeyedText& b) { return order_.before(a.key, b.key); });
        for (const KeyedText& entry : memory_)
            if (!write(entry.text)) return false;
        return true;
    }
    if (!memory_.empty() && !spill()) return false;
    return mergeRuns(std::move(runs_), [&](const KeyedText& entry) { return write(entry.text); });
}

} // namespace gearcap
