// The rows of a sizing on their way to its table.
#include "study/sizing_filter.h"

#include "study/sizing_objectives.h"

namespace gearcap {

// Counts the rows that were not left out, then passes each to the next sink at once or, with
// `pareto`, holds it in front_ while it belongs to the front, so that finish has to follow the
// last take.
SizingFilter::SizingFilter(const StudyLayout& layout, bool pareto, RowSink& next)
    : layout_(layout), pareto_(pareto), next_(next) {}

void SizingFilter::format(const VariantRow& row, std::string& text) const {
    if (!row.sized.leftOut) next_.format(row, text);
}

bool SizingFilter::take(const VariantRow& row, std::string_view text) {
    if (row.sized.leftOut) {
        ++leftOut_;
        return true;
    }
    summary_.add(row, layout_);
    if (!pareto_) return next_.take(row, text);
    const std::optional<ParetoPoint> point = paretoPoint(row, layout_.requirement());
    dropped_.clear();
    if (!point || !points_.add(*point, &dropped_)) return true;
    // What the new point displaces leaves front_ too, so that front_ and points_ keep the same
    // candidates.
    for (std::uint64_t id : dropped_)
        front_.erase(id);
    front_.emplace(row.index, Kept{row, std::string(text)});
    return true;
}

bool SizingFilter::finish() {
    for (const auto& [index, kept] : front_)
        if (!next_.take(kept.row, kept.text)) return false;
    return true;
}

} // namespace gearcap
