// The table model of a study's rows.
#include "ui/study_table_model.h"

#include <unordered_map>

namespace gearcap::ui {

void StudyTableModel::setTable(StudyTable table) {
    // A reset makes views drop their selection and persistent indexes, which could not refer to
    // rows of a different table.
    beginResetModel();
    table_.emplace(std::move(table));
    endResetModel();
}

// Runs a change of row order and moves the persistent indexes, such as a view's selection, with
// their variants. If variant 7 was selected in row 0 and stands in row 3 afterwards, the selection
// moves to row 3. Variant numbers must therefore be unique in the table.
template <class Change> void StudyTableModel::rearrange(Change change) {
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    std::vector<std::uint64_t> variants;
    // Read before the change, because afterwards the same row number can mean another variant.
    for (const QModelIndex& index : before)
        variants.push_back(table_->row(static_cast<std::size_t>(index.row())).index);
    change();
    QModelIndexList after;
    if (!before.isEmpty()) {
        std::unordered_map<std::uint64_t, int> rowOfVariant;
        for (std::size_t k = 0; k < table_->rowCount(); ++k)
            rowOfVariant[table_->row(k).index] = static_cast<int>(k);
        for (qsizetype k = 0; k < before.size(); ++k) {
            const auto row = rowOfVariant.find(variants[static_cast<std::size_t>(k)]);
            // A variant that is no longer in the table gets an invalid index, which ends its
            // selection.
            after << (row == rowOfVariant.end() ? QModelIndex() : index(row->second, before[k].column()));
        }
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

void StudyTableModel::addRows(StudyTable::Batch batch) {
    if (!table_) return;
    const int count = static_cast<int>(batch.rows.size());
    const int first = static_cast<int>(table_->rowCount());
    // Qt counts the last row inclusively: 3 rows added to 10 are announced as 10 to 12. An empty
    // batch has no such range, so it reaches the table without signals.
    if (count > 0) beginInsertRows({}, first, first + count - 1);
    table_->appendRows(std::move(batch));
    if (count == 0) return;
    endInsertRows();
    if (table_->inOrder())
        table_->mergeRows();
    else
        rearrange([&] { table_->mergeRows(); });
    // Trimming follows the merge, so the rows cut are the last in the sort order, not the latest
    // to arrive. With a limit of 1000 and 1005 rows, rows 1000 to 1004 go.
    const std::size_t limit = table_->rowLimit();
    if (table_->rowCount() <= limit) return;
    beginRemoveRows({}, static_cast<int>(limit), static_cast<int>(table_->rowCount()) - 1);
    table_->trimToLimit();
    endRemoveRows();
}

int StudyTableModel::rowCount(const QModelIndex& parent) const {
    // Cells have no children, so a valid parent has no rows.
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
        return QString::fromStdString(table_->shownText(row, column));
    case Qt::BackgroundRole:
        if (!table_->passes(row)) return kFailingRowColour;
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
    if (orientation == Qt::Vertical) return section + 1;
    // The column with its unit: "aw [mm]".
    const auto column = static_cast<std::size_t>(section);
    QString name = QString::fromStdString(table_->columnNames()[column]);
    const std::string_view unit = table_->layout().unit(column);
    if (!unit.empty())
        name +=
            QStringLiteral(" [") + QString::fromUtf8(unit.data(), static_cast<qsizetype>(unit.size())) + "]";
    return name;
}

void StudyTableModel::sort(int column, Qt::SortOrder order) {
    // Qt passes column -1 when a view has no sort column.
    if (!table_ || column < 0) return;
    rearrange([&] { table_->sortBy(static_cast<std::size_t>(column), order == Qt::DescendingOrder); });
}

} // namespace gearcap::ui
