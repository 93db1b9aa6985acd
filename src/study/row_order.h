// The order of a study's rows by one column, rising or falling: numbers before empty cells in
// either direction, equal cells by variant number. The table, --top and --sort all order so.
#pragma once

#include <cstdint>
#include <string>

#include "study/study_layout.h"

namespace gearcap {

// What a row is ordered by.
struct RowKey {
    bool present = false; // a number (or, in a text column, always)
    double number = 0;
    std::string text;
    std::uint64_t index = 0;
};

class RowOrder {
  public:
    RowOrder(const StudyLayout& layout, std::size_t column, bool descending)
        : layout_(&layout), column_(column), descending_(descending), numeric_(layout.numeric(column)) {}

    std::size_t column() const { return column_; }
    bool descending() const { return descending_; }

    RowKey keyOf(const VariantRow& row) const;
    // Whether the row of `a` comes before that of `b`.
    bool before(const RowKey& a, const RowKey& b) const;

  private:
    const StudyLayout* layout_;
    std::size_t column_;
    bool descending_;
    bool numeric_;
};

} // namespace gearcap
