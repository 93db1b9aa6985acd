// Where a study's rows go as they are evaluated: the CSV writer of gearcap-cli, the table of the
// Variants window, the rows a program collects.
#pragma once

#include <string>
#include <string_view>

#include "study/variant_row.h"

namespace gearcap {

class RowSink {
  public:
    virtual ~RowSink() = default;

    // On the study threads, several at once, each on rows of its own: the text the sink keeps of the
    // row (its CSV line, say) appended to `text`, so that the formatting runs in parallel as the
    // evaluation does. Nothing by default.
    virtual void format(const VariantRow& row, std::string& text) const {
        (void)row;
        (void)text;
    }
    // On the thread that takes the rows, in variant order, with the text `format` gave the row;
    // false stops the study (a write that failed, say).
    virtual bool take(const VariantRow& row, std::string_view text) = 0;
};

} // namespace gearcap
