// The rows of a study for a table view: every column of the study's table, sortable by a click on
// its header, the rows that fail the requirements on a light red ground.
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

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

  private:
    std::optional<StudyTable> table_;
};

} // namespace gearcap::ui
