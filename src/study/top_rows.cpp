// The first K rows of a study in an order.
#include "study/top_rows.h"

#include <algorithm>

namespace gearcap {

// Keeps the first count_ rows of a stream in a heap with the last of them on top, so a full heap
// turns away a row after one comparison; the sort happens once, at the end.
void TopRows::add(RowKey key, std::string_view text) {
    const auto later = [this](const KeyedText& a, const KeyedText& b) { return order_.before(a.key, b.key); };
    if (count_ == 0) return;
    if (heap_.size() < count_) {
        heap_.push_back({std::move(key), std::string(text)});
        std::push_heap(heap_.begin(), heap_.end(), later);
        return;
    }
    if (!order_.before(key, heap_.front().key)) return;
    // Moves the top to the back, where the new row overwrites it.
    std::pop_heap(heap_.begin(), heap_.end(), later);
    heap_.back().key = std::move(key);
    heap_.back().text.assign(text);
    std::push_heap(heap_.begin(), heap_.end(), later);
}

std::vector<KeyedText> TopRows::takeSorted() {
    std::sort(heap_.begin(), heap_.end(),
              [this](const KeyedText& a, const KeyedText& b) { return order_.before(a.key, b.key); });
    return std::move(heap_);
}

} // namespace gearcap
