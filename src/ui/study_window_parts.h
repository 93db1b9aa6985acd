// Parts of the study windows (Variants, Sizing): their buttons and the table view of their rows.
#pragma once

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QPushButton>
#include <QString>
#include <QTableView>

namespace gearcap::ui {

// A button named `name`, which Enter in a field does not press.
inline QPushButton* namedButton(const QString& text, const char* name) {
    auto* b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// A view named `name` of the rows of `model`: sorted by a click on a header, whole rows selected,
// nothing edited.
inline QTableView* rowsView(QAbstractItemModel* model, const char* name) {
    auto* view = new QTableView;
    view->setObjectName(QString::fromLatin1(name));
    view->setModel(model);
    view->setSortingEnabled(true);
    view->horizontalHeader()->setSortIndicatorShown(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    return view;
}

} // namespace gearcap::ui
