// The rows of a study for a table view: every column of the study's table, sortable by a click on
// its header, the rows that fail the requirements on a light red ground. The rows stream in while
// the study runs; the table keeps the best of them up to its limit in the order shown.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <optional>

#include "study/study_table.h"

namespace gearcap::ui {

inline const QColor kFailingRowColour{255, 215, 215};

class StudyTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    void setTable(StudyTable table);
    const StudyTable* table() const { return table_ ? &*table_ : nullptr; }
    // Rows of a running study, put in their places in the order shown.
    void addRows(StudyTable::Batch batch);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

  private:
    // Changes the order or the rows of the table, keeping the selection and the current cell on the
    // variants they were on.
    template <class Change> void rearrange(Change change);

    std::optional<StudyTable> table_;
};

} // namespace gearcap::ui
