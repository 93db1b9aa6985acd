// The rows of a study as a table in an order (variant order until sorted), keeping at most a given
// number of them: the best in that order. The window's table, its plot and its CSV export read it.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "study/row_order.h"
#include "study/row_sink.h"
#include "study/study_layout.h"
#include "study/study_summary.h"

namespace gearcap {

class StudyTable {
  public:
    StudyTable(StudyPlan plan, Requirement requirement, std::vector<VariantRow> rows = {});
    // The rows of a sizing or a study in the columns of `layout`.
    explicit StudyTable(StudyLayout layout, std::vector<VariantRow> rows = {});

    const StudyLayout& layout() const { return layout_; }
    const std::vector<std::string>& columnNames() const { return layout_.columnNames(); }
    std::optional<std::size_t> columnIndex(std::string_view name) const { return layout_.columnIndex(name); }
    const StudyPlan& plan() const { return layout_.plan(); }
    const Requirement& requirement() const { return layout_.requirement(); }

    std::size_t rowCount() const { return order_.size(); }
    const VariantRow& row(std::size_t row) const { return rows_[order_[row]]; }
    std::string text(std::size_t row, std::size_t column) const {
        return layout_.text(this->row(row), column);
    }
    std::string shownText(std::size_t row, std::size_t column) const {
        return layout_.shownText(this->row(row), column);
    }
    std::optional<double> number(std::size_t row, std::size_t column) const {
        return layout_.number(this->row(row), column);
    }
    bool passes(std::size_t row) const { return layout_.passes(this->row(row)); }

    // The column the rows are ordered by and whether falling.
    std::size_t sortColumn() const { return order().column(); }
    bool sortDescending() const { return order().descending(); }
    // Orders the rows by the column (see RowOrder).
    void sortBy(std::size_t column, bool descending);

    // The most rows kept: further rows, and those that fall behind them, go.
    void setRowLimit(std::size_t limit);
    std::size_t rowLimit() const { return limit_; }
    // Rows left out for the limit so far.
    std::uint64_t droppedRows() const { return dropped_; }

    // Rows on their way in: those that can be kept, with their keys, in the table's order; and the
    // number that could not.
    struct Batch {
        std::vector<VariantRow> rows;
        std::vector<RowKey> keys;
        std::uint64_t left = 0;
    };
    Batch prepareRows(std::vector<VariantRow> rows) const;
    // The same a row at a time: the row joins the batch unless the table is full and it comes after
    // the table's last row; orderBatch() then puts the batch in the table's order.
    void prepareRow(const VariantRow& row, Batch& batch) const;
    void orderBatch(Batch& batch) const;
    // Takes the rows into their places in the order, then keeps the best up to the limit.
    void addRows(Batch batch) {
        appendRows(std::move(batch));
        mergeRows();
        trimToLimit();
    }
    void addRows(std::vector<VariantRow> rows) { addRows(prepareRows(std::move(rows))); }
    // The same in steps, for a view that follows each: the rows after the last row (the order then
    // holds again only if the batch came after it, see inOrder()), the rows taken into their places
    // in the order, and the rows beyond the limit dropped.
    void appendRows(Batch batch);
    bool inOrder() const { return merged_ == order_.size() || merged_ == 0 || mergedInOrder(); }
    void mergeRows();
    void trimToLimit();

  private:
    RowOrder order() const { return RowOrder(layout_, column_, descending_); }
    bool mergedInOrder() const;

    StudyLayout layout_;
    std::size_t column_ = 0; // the variant number, rising
    bool descending_ = false;
    std::size_t limit_ = std::numeric_limits<std::size_t>::max();
    std::uint64_t dropped_ = 0;
    // The rows and their keys in places that do not move; order_ lists the places in the order,
    // and free_ those whose rows were dropped.
    std::vector<VariantRow> rows_;
    std::vector<RowKey> keys_;
    std::vector<std::size_t> order_;
    std::vector<std::size_t> free_;
    std::size_t merged_ = 0; // order_[0 .. merged_ - 1] are in order
};

// A sink that prepares the rows for a table as they are handed over, so that the work of each row is
// done while the study hands it over: the rows the table can keep with their keys, and the counts
// of every row. `table` must outlive the sink.
class TableArrivals : public RowSink {
  public:
    explicit TableArrivals(const StudyTable& table) : table_(&table) {}
    bool take(const VariantRow& row, std::string_view) override {
        summary_.add(row, table_->layout());
        table_->prepareRow(row, batch_);
        return true;
    }
    // The rows taken since the last call, in the table's order.
    StudyTable::Batch takeBatch() {
        table_->orderBatch(batch_);
        return std::exchange(batch_, {});
    }
    const StudySummary& summary() const { return summary_; }

  private:
    const StudyTable* table_;
    StudyTable::Batch batch_;
    StudySummary summary_;
};

} // namespace gearcap
