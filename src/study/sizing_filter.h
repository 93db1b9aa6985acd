// Between a sizing's execution and its table: drops the candidates left out by their shift sum,
// counts how the others ended, and with `pareto` keeps only those on the Pareto front of mass,
// centre distance and smallest safety margin, handed on in candidate order at the end.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "study/pareto_front.h"
#include "study/row_sink.h"
#include "study/study_layout.h"
#include "study/study_summary.h"

namespace gearcap {

class SizingFilter : public RowSink {
  public:
    // `layout` (a sizing's) and `next` must outlive the filter.
    SizingFilter(const StudyLayout& layout, bool pareto, RowSink& next);

    void format(const VariantRow& row, std::string& text) const override;
    bool take(const VariantRow& row, std::string_view text) override;
    // Hands on the front; false when the next sink refused a row.
    bool finish();

    // The candidates that were not left out.
    const StudySummary& summary() const { return summary_; }
    std::uint64_t leftOut() const { return leftOut_; }
    // The candidates on the front (after finish, those handed on).
    std::size_t frontSize() const { return front_.size(); }

  private:
    struct Kept {
        VariantRow row;
        std::string text;
    };

    const StudyLayout& layout_;
    const bool pareto_;
    RowSink& next_;
    StudySummary summary_;
    std::uint64_t leftOut_ = 0;
    ParetoFront points_;
    std::map<std::uint64_t, Kept> front_; // by candidate number
    std::vector<std::uint64_t> dropped_;
};

} // namespace gearcap
