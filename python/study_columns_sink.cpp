// The study of the Python module, kept as columns.
#include "study_columns_sink.h"

#include <chrono>
#include <cmath>
#include <cstring>

#include "study/study_execution.h"
#include "study/study_threads.h"

namespace gearcap::python {

namespace {

constexpr std::size_t kVariantColumn = 0;

} // namespace

ColumnSink::ColumnSink(const StudyLayout& layout) : layout_(layout) {
    columns_.names = layout.columnNames();
    columns_.withPasses = layout.requirement().given;
    const std::size_t last = columns_.names.size() - (columns_.withPasses ? 1 : 0);
    for (std::size_t column = kVariantColumn + 1; column < last; ++column)
        if (layout.numeric(column)) valueColumns_.push_back(column);
    columns_.numericColumn = valueColumns_;
}

void ColumnSink::format(const VariantRow& row, std::string& text) const {
    for (std::size_t column : valueColumns_) {
        const double value = layout_.number(row, column).value_or(std::nan(""));
        text.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
}

bool ColumnSink::take(const VariantRow& row, std::string_view text) {
    const std::size_t at = columns_.numbers.size();
    columns_.numbers.resize(at + valueColumns_.size());
    std::memcpy(columns_.numbers.data() + at, text.data(), valueColumns_.size() * sizeof(double));
    columns_.variants.push_back(static_cast<std::int64_t>(row.index + 1));
    columns_.states.push_back(static_cast<std::int8_t>(row.state));
    const auto [code, added] =
        messageCodes_.try_emplace(row.message, static_cast<std::int32_t>(columns_.messageTexts.size()));
    if (added) {
        // "\r" breaks the program's messages into lines.
        std::string message = row.message;
        for (char& c : message)
            if (c == '\r') c = '\n';
        columns_.messageTexts.push_back(std::move(message));
    }
    columns_.messages.push_back(code->second);
    if (columns_.withPasses) columns_.passes.push_back(layout_.passes(row));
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
    while (!execution.deliverFor(std::chrono::milliseconds(200)))
        if (!stopped && interrupted()) {
            stopped = true;
            execution.cancel();
        }
    return std::move(sink).columns();
}

} // namespace gearcap::python
