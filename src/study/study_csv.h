// A study's table as CSV: one header line, then one line per row, fields quoted where they hold a
// comma or a quote; the parts of a study written without the header concatenate into the whole.
// The rows stream to the output in variant order as the study runs, or pass through the K first in
// a sort order (--top), or through a sort that spills to temporary files (--sort alone).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "study/row_sink.h"
#include "study/sorted_runs.h"
#include "study/study_summary.h"
#include "study/study_table.h"
#include "study/top_rows.h"

namespace gearcap {

// Bytes to the CSV's file; false when they could not be written.
using WriteBytes = std::function<bool(std::string_view bytes)>;

// The rows of `table` in its order; false when a write failed.
bool writeCsv(const StudyTable& table, const WriteBytes& write, bool withHeader);
void writeCsv(const StudyTable& table, std::ostream& out, bool withHeader);

// The text a sizing's sort holds in memory before it goes to files: a sizing's candidates are
// bounded by its ranges (100,000 rows take about 70 MB).
constexpr std::size_t kSizingSortBytes = 256u << 20;

struct CsvOptions {
    bool header = true;
    bool onlyPassing = false;
    // Rows in this order instead of the variants' (column, falling).
    std::optional<std::pair<std::size_t, bool>> sortBy;
    // With sortBy, only the first so many rows.
    std::optional<std::uint64_t> top;
    // Where a sort of more rows than memory holds puts its temporary files.
    std::filesystem::path sortFolder;
    // The text of a sort run held in memory before it goes to a file.
    std::size_t sortRunBytes = 16u << 20;
};

class CsvStudySink : public RowSink {
  public:
    // `layout` must outlive the sink.
    CsvStudySink(const StudyLayout& layout, CsvOptions options, WriteBytes write);

    void format(const VariantRow& row, std::string& text) const override;
    bool take(const VariantRow& row, std::string_view text) override;
    // Writes what is still held: the buffer, or the sorted rows (stopping when `stop` says so, the
    // rows written then being the first of the table). False when a write or a sort file failed.
    bool finish(const std::function<bool()>& stop = {});

    // Every row taken, whether written or not.
    const StudySummary& summary() const { return summary_; }
    // Why the temporary files of a sort failed; empty when they did not.
    std::string sortError() const { return sorted_ ? sorted_->error() : std::string(); }

  private:
    bool write(std::string_view bytes);
    bool flush();

    const StudyLayout& layout_;
    CsvOptions options_;
    WriteBytes write_;
    std::optional<RowOrder> order_;
    std::unique_ptr<TopRows> top_;
    std::unique_ptr<SortedRuns> sorted_;
    std::string buffer_;
    bool failed_ = false;
    StudySummary summary_;
};

} // namespace gearcap
