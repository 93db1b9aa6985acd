// The table model of a study's rows.
#include "ui/study_table_model.h"

namespace gearcap::ui {

// Serves one study table to Qt views, and is an empty model until setTable() is first called.
// Replacing the table inside a model reset makes the views drop their old indexes and read the
// sizes again. sort() reorders the table itself, so a view's row number is also the table's row
// number.
void StudyTableModel::setTable(StudyTable table) {
    beginResetModel();
    table_.emplace(std::move(table));
    endResetModel();
}

int StudyTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and the cells of a flat table have no children.
    return parent.isValid() || !table_ ? 0 : static_cast<int>(table_->rowCount());
}

int StudyTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !table_ ? 0 : static_cast<int>(table_->columnNames().size());
}

QVariant StudyTableModel::data(const QModelIndex& index, int role) const {
    if (!table_ || !index.isValid()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(table_->text(row, column));
    case Qt::BackgroundRole:
        if (!table_->passes(row)) return kFailingRowColour;
        // An empty variant leaves the view its default ground.
        return {};
    case Qt::TextAlignmentRole:
        if (table_->number(row, column)) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant StudyTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!table_ || role != Qt::DisplayRole) return {};
    // Rows count from 1 for the user, from 0 in the table.
    if (orientation == Qt::Vertical) return section + 1;
    return QString::fromStdString(table_->columnNames()[static_cast<std::size_t>(section)]);
}

void StudyTableModel::sort(int column, Qt::SortOrder order) {
    // A header without a sort indicator reports column -1; the rows then keep their order.
    if (!table_ || column < 0) return;
    emit layoutAboutToBeChanged();
    table_->sortBy(static_cast<std::size_t>(column), order == Qt::DescendingOrder);
    emit layoutChanged();
}

} // namespace gearcap::ui
