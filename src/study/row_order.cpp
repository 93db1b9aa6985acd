// The order of a study's rows.
#include "study/row_order.h"

#include <cmath>

namespace gearcap {

RowKey RowOrder::keyOf(const VariantRow& row) const {
    RowKey key;
    key.index = row.index;
    if (numeric_) {
        const std::optional<double> number = layout_->number(row, column_);
        // A value that is no number has no place among numbers: it goes with the empty cells.
        key.present = number && !std::isnan(*number);
        key.number = key.present ? *number : 0;
    } else {
        key.present = true;
        key.text = layout_->text(row, column_);
    }
    return key;
}

bool RowOrder::before(const RowKey& a, const RowKey& b) const {
    if (a.present != b.present) return a.present;
    if (numeric_ && a.present && a.number != b.number)
        return descending_ ? a.number > b.number : a.number < b.number;
    if (!numeric_ && a.text != b.text) return descending_ ? a.text > b.text : a.text < b.text;
    return a.index < b.index;
}

} // namespace gearcap
