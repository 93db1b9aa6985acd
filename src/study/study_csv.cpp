// CSV of a study.
#include "study/study_csv.h"

namespace gearcap {

namespace {

// Written in pieces of this size: few system calls, little memory.
constexpr std::size_t kWriteBuffer = 1 << 20;

} // namespace

// Lines gather until the text reaches 1 MiB and then go out together, so a piece can exceed that
// size by part of its last line. The first failed write ends the loop.
bool writeCsv(const StudyTable& table, const WriteBytes& write, bool withHeader) {
    std::string text;
    if (withHeader) table.layout().appendCsvHeader(text);
    for (std::size_t row = 0; row < table.rowCount(); ++row) {
        table.layout().appendCsvLine(table.row(row), text);
        if (text.size() >= kWriteBuffer) {
            if (!write(text)) return false;
            text.clear();
        }
    }
    // Reached with an empty text too, when the last row has just filled a piece or there was
    // nothing to write.
    return write(text);
}

// The result is dropped here; a caller learns of a failure from the state of `out`.
void writeCsv(const StudyTable& table, std::ostream& out, bool withHeader) {
    writeCsv(
        table,
        [&](std::string_view bytes) {
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            return static_cast<bool>(out);
        },
        withHeader);
}

CsvStudySink::CsvStudySink(const StudyLayout& layout, CsvOptions options, WriteBytes write)
    : layout_(layout), options_(std::move(options)), write_(std::move(write)) {
    if (options_.sortBy) {
        // The order must exist before the rows' holder, which is built on it. Without sortBy,
        // `top` has no effect.
        order_.emplace(layout_, options_.sortBy->first, options_.sortBy->second);
        if (options_.top)
            top_ = std::make_unique<TopRows>(*order_, *options_.top);
        else
            sorted_ = std::make_unique<SortedRuns>(*order_, options_.sortFolder, options_.sortRunBytes);
    }
    buffer_.reserve(kWriteBuffer);
    if (options_.header) layout_.appendCsvHeader(buffer_);
}

// Runs on the study's threads, several at once, so it must not change the sink. A row left out
// yields an empty text.
void CsvStudySink::format(const VariantRow& row, std::string& text) const {
    if (options_.onlyPassing && !layout_.passes(row)) return;
    layout_.appendCsvLine(row, text);
}

bool CsvStudySink::take(const VariantRow& row, std::string_view text) {
    // Counted before the empty text returns, so rows that onlyPassing leaves out still reach the
    // summary.
    summary_.add(row, layout_);
    if (text.empty()) return true;
    if (top_) {
        top_->add(order_->keyOf(row), text);
        return true;
    }
    if (sorted_) return sorted_->add(order_->keyOf(row), text);
    return write(text);
}

bool CsvStudySink::write(std::string_view bytes) {
    buffer_ += bytes;
    return buffer_.size() < kWriteBuffer || flush();
}

bool CsvStudySink::flush() {
    // After one failure write_ is not called again, yet the buffer is still emptied and so does
    // not grow.
    failed_ = failed_ || !write_(buffer_);
    buffer_.clear();
    return !failed_;
}

// An empty `stop` never stops. After a stop the rows already in the buffer are still flushed.
bool CsvStudySink::finish(const std::function<bool()>& stop) {
    const auto stopped = [&] { return stop && stop(); };
    if (top_) {
        for (const KeyedText& entry : top_->takeSorted())
            if (stopped() || !write(entry.text)) break;
    } else if (sorted_) {
        sorted_->writeSorted([&](std::string_view text) { return !stopped() && write(text); });
    }
    return flush() && sortError().empty();
}

} // namespace gearcap
