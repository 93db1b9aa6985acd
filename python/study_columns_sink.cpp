// The study of the Python module, kept as columns.
#include "study_columns_sink.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "study/row_order.h"
#include "study/sizing_evaluator.h"
#include "study/sizing_filter.h"
#include "study/study_execution.h"
#include "study/study_threads.h"

namespace gearcap::python {

namespace {

constexpr std::size_t kVariantColumn = 0;

} // namespace

// Sorts the columns of the layout into numbers and texts; the variant, state and passes have
// vectors of their own and are left out. The layout is held by reference and has to outlive the
// sink.
ColumnSink::ColumnSink(const StudyLayout& layout) : layout_(layout) {
    columns_.names = layout.columnNames();
    columns_.passesColumn = layout.columnIndex("passes");
    const std::size_t state = *layout.columnIndex("state");
    for (std::size_t column = kVariantColumn + 1; column < columns_.names.size(); ++column) {
        if (column == columns_.passesColumn || column == state) continue;
        if (layout.numeric(column))
            valueColumns_.push_back(column);
        else
            columns_.textColumns.push_back({column, {}, {}});
    }
    columns_.numericColumn = valueColumns_;
    codes_.resize(columns_.textColumns.size());
}

void ColumnSink::format(const VariantRow& row, std::string& text) const {
    // Packs the numbers as raw bytes into the text that take() gets back, so 10 columns give 80
    // bytes. A cell without a number becomes NaN, which keeps the later ones in their places.
    for (std::size_t column : valueColumns_) {
        const double value = layout_.number(row, column).value_or(std::nan(""));
        text.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
}

bool ColumnSink::take(const VariantRow& row, std::string_view text) {
    const std::size_t at = columns_.numbers.size();
    columns_.numbers.resize(at + valueColumns_.size());
    // The text has to be what format() wrote for the same layout, as its length is not looked at.
    // The bytes are copied because a string's buffer need not be aligned for a double.
    std::memcpy(columns_.numbers.data() + at, text.data(), valueColumns_.size() * sizeof(double));
    columns_.variants.push_back(static_cast<std::int64_t>(row.index + 1));
    columns_.states.push_back(static_cast<std::int8_t>(row.state));
    for (std::size_t k = 0; k < columns_.textColumns.size(); ++k) {
        TextColumn& column = columns_.textColumns[k];
        std::string text = layout_.text(row, column.column);
        // A new text gets the next free code and a known one keeps its own: "a", "b", "a" give 0,
        // 1, 0. The map's key stays the raw text, so the change of line breaks below does not
        // disturb later lookups.
        const auto [code, added] =
            codes_[k].try_emplace(text, static_cast<std::int32_t>(column.texts.size()));
        if (added) {
            // "\r" breaks the program's messages into lines.
            for (char& c : text)
                if (c == '\r') c = '\n';
            column.texts.push_back(std::move(text));
        }
        column.codes.push_back(code->second);
    }
    if (columns_.passesColumn) columns_.passes.push_back(layout_.passes(row));
    return true;
}

StudyColumns ColumnSink::columns() && {
    return std::move(columns_);
}

StudyColumns runStudy(const GearPair& base, const StudyPlan& plan, const Requirement& requirement,
                      Slice slice, int jobs, bool resume, const std::function<bool()>& interrupted,
                      bool& stopped) {
    const StudyLayout layout(plan, requirement);
    ColumnSink sink(layout);
    const VariantRange range = sliceRange(*variantCount(plan), slice);
    StudyThreads threads(jobs > 0 ? jobs : machineThreads());
    StudyExecution execution(base, plan, range, resume, threads, sink);
    stopped = false;
    // Rows are delivered for up to 200 ms at a time, with a look at `interrupted` between. After
    // cancel the loop goes on until the execution reports its end, and `stopped` keeps the
    // question from being asked again.
    while (!execution.deliverFor(std::chrono::milliseconds(200)))
        if (!stopped && interrupted()) {
            stopped = true;
            execution.cancel();
        }
    return std::move(sink).columns();
}

namespace {

// The rows held until the end, then handed on in the order of `order`.
class SortedRows : public RowSink {
  public:
    SortedRows(RowOrder order, RowSink& next) : order_(order), next_(next) {}

    void format(const VariantRow& row, std::string& text) const override { next_.format(row, text); }
    bool take(const VariantRow& row, std::string_view text) override {
        held_.push_back({order_.keyOf(row), row, std::string(text)});
        return true;
    }
    void finish() {
        // The stable sort leaves rows with equal keys in the order they arrived.
        std::stable_sort(held_.begin(), held_.end(),
                         [&](const Held& a, const Held& b) { return order_.before(a.key, b.key); });
        for (const Held& held : held_)
            next_.take(held.row, held.text);
    }

  private:
    struct Held {
        RowKey key;
        VariantRow row;
        std::string text;
    };
    RowOrder order_;
    RowSink& next_;
    std::vector<Held> held_;
};

} // namespace

StudyColumns runSizing(const GearPair& base, SizingPlan plan, const Requirement& required, bool pareto,
                       int jobs, bool resume, const std::function<bool()>& interrupted, bool& stopped) {
    const SizingSpace space(std::move(plan));
    const StudyLayout layout(space, required);
    const SizingVariants candidates(base, space);
    // The sinks are built from the last to the first: the filter hands rows to the sorter, and the
    // sorter to the columns. Each holds a reference to the next, so this order of declaration also
    // keeps the target alive longer.
    ColumnSink columns(layout);
    SortedRows lightestFirst(RowOrder(layout, *layout.columnIndex("mass"), false), columns);
    SizingFilter filter(layout, pareto, lightestFirst);
    StudyThreads threads(jobs > 0 ? jobs : machineThreads());
    {
        StudyExecution execution(candidates, {0, space.size()}, resume, threads, filter);
        stopped = false;
        while (!execution.deliverFor(std::chrono::milliseconds(200)))
            if (!stopped && interrupted()) {
                stopped = true;
                execution.cancel();
            }
    }
    // The filter has to finish first, since rows it still hands on must reach the sorter before
    // that sorts and empties itself into the columns.
    filter.finish();
    lightestFirst.finish();
    return std::move(columns).columns();
}

} // namespace gearcap::python
