// The table of a study's rows.
#include "study/study_table.h"

#include <algorithm>

namespace gearcap {

// Rows are stored in places that stay put, and the table's order is a list of those places, so
// sorting and merging move indices and not rows. New rows are given keys and ordered without
// changing the table, then appended, merged with the run already in order, and cut at the limit. A
// batch fits only the sort it was prepared under, so it must go in before the next sortBy().
StudyTable::StudyTable(StudyPlan plan, Requirement requirement, std::vector<VariantRow> rows)
    : StudyTable(StudyLayout(std::move(plan), requirement), std::move(rows)) {}

StudyTable::StudyTable(StudyLayout layout, std::vector<VariantRow> rows) : layout_(std::move(layout)) {
    addRows(std::move(rows));
}

void StudyTable::sortBy(std::size_t column, bool descending) {
    column_ = column;
    descending_ = descending;
    const RowOrder by = order();
    // Keys depend on the sort column, so they are made anew for every place in use.
    for (std::size_t place : order_)
        keys_[place] = by.keyOf(rows_[place]);
    std::sort(order_.begin(), order_.end(),
              [&](std::size_t a, std::size_t b) { return by.before(keys_[a], keys_[b]); });
    merged_ = order_.size();
}

void StudyTable::setRowLimit(std::size_t limit) {
    limit_ = limit;
    trimToLimit();
}

// Cuts from the end of order_, so appended rows must be merged first or they would go whatever
// their rank. With a limit of 3 and five rows, the places order_[3] and order_[4] are emptied for
// reuse and dropped_ grows by 2.
void StudyTable::trimToLimit() {
    if (order_.size() <= limit_) return;
    dropped_ += order_.size() - limit_;
    for (std::size_t k = limit_; k < order_.size(); ++k) {
        rows_[order_[k]] = VariantRow{};
        keys_[order_[k]] = RowKey{};
        free_.push_back(order_[k]);
    }
    order_.resize(limit_);
    merged_ = std::min(merged_, limit_);
}

StudyTable::Batch StudyTable::prepareRows(std::vector<VariantRow> rows) const {
    Batch batch;
    for (const VariantRow& row : rows)
        prepareRow(row, batch);
    orderBatch(batch);
    return batch;
}

void StudyTable::prepareRow(const VariantRow& row, Batch& batch) const {
    const RowOrder by = order();
    RowKey key = by.keyOf(row);
    // A full table takes only a row ahead of its last.
    if (order_.size() >= limit_ && (order_.empty() || !by.before(key, keys_[order_.back()]))) {
        ++batch.left;
        return;
    }
    batch.rows.push_back(row);
    batch.keys.push_back(std::move(key));
}

void StudyTable::orderBatch(Batch& batch) const {
    const RowOrder by = order();
    const auto before = [&](std::size_t a, std::size_t b) { return by.before(batch.keys[a], batch.keys[b]); };
    std::vector<std::size_t> sorted(batch.rows.size());
    for (std::size_t k = 0; k < sorted.size(); ++k)
        sorted[k] = k;
    // Rows come in variant order, which is the table's order until a header is clicked.
    if (std::is_sorted(sorted.begin(), sorted.end(), before)) return;
    std::sort(sorted.begin(), sorted.end(), before);
    Batch ordered;
    // The count of rows turned away must be carried over, since this batch replaces the old one.
    ordered.left = batch.left;
    ordered.rows.reserve(sorted.size());
    ordered.keys.reserve(sorted.size());
    for (std::size_t k : sorted) {
        ordered.rows.push_back(std::move(batch.rows[k]));
        ordered.keys.push_back(std::move(batch.keys[k]));
    }
    batch = std::move(ordered);
}

void StudyTable::appendRows(Batch batch) {
    dropped_ += batch.left;
    for (std::size_t k = 0; k < batch.rows.size(); ++k) {
        std::size_t place = rows_.size();
        if (free_.empty()) {
            rows_.push_back(std::move(batch.rows[k]));
            keys_.push_back(std::move(batch.keys[k]));
        } else {
            place = free_.back();
            free_.pop_back();
            rows_[place] = std::move(batch.rows[k]);
            keys_[place] = std::move(batch.keys[k]);
        }
        order_.push_back(place);
    }
}

// With both runs sorted, comparing the rows at their seam is enough. inOrder() has already ruled
// out an empty run on either side.
bool StudyTable::mergedInOrder() const {
    return order().before(keys_[order_[merged_ - 1]], keys_[order_[merged_]]);
}

void StudyTable::mergeRows() {
    const RowOrder by = order();
    // The appended part must be sorted in itself, so a second batch may not simply be appended
    // before the first is merged.
    std::inplace_merge(order_.begin(), order_.begin() + static_cast<std::ptrdiff_t>(merged_), order_.end(),
                       [&](std::size_t a, std::size_t b) { return by.before(keys_[a], keys_[b]); });
    merged_ = order_.size();
}

} // namespace gearcap
