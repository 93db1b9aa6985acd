// The K rows of a study that come first in an order, kept while the rows stream past (--top K):
// memory for K rows, whatever the size of the study.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "study/row_order.h"

namespace gearcap {

// A row's key and its text (its CSV line).
struct KeyedText {
    RowKey key;
    std::string text;
};

class TopRows {
  public:
    TopRows(RowOrder order, std::uint64_t count) : order_(order), count_(count) {}

    // The text goes in if it comes before the last of those kept, or fewer are kept.
    void add(RowKey key, std::string_view text);
    // Those kept, in the order.
    std::vector<KeyedText> takeSorted();

  private:
    RowOrder order_;
    std::uint64_t count_;
    std::vector<KeyedText> heap_; // the last of those kept on top
};

} // namespace gearcap
