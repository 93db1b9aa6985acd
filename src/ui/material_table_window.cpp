// The material table window: the cells of ISO 6336-5, Table 1, in a grid whose first four columns
// stay in place when the others scroll sideways; a release selects a line, a double click or Enter
// picks it, Esc cancels.
#include "ui/material_table_window.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "materials/material_table.h"
#include "ui/result_style.h"

namespace gearcap::ui {

namespace {

constexpr int kMaterialTableHelp = 32;
// Both the hiding of columns in fixed_ and the width of the overlay follow from this count:
// columns 0 to 3 show, column 4 is the first that scrolls.
constexpr int kFixedColumns = 4;

// A string_view need not end in a zero byte, so the length is passed along.
QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The header cell with its line breaks and, under the hardness and stress columns, the sub-lines
// that name the hardness scales and the stress symbols.
QString headerText(int column) {
    QString text = qText(materialHeader(column)).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (column == 6 || column == 7)
        return text + QLatin1Char('\n') + qText(materialHeaderSubline(column, 1)) + QLatin1Char('\n') +
               qText(materialHeaderSubline(column, 2));
    if (column == 8 || column == 9)
        return text + QStringLiteral("\nσ ") + qText(materialHeaderSubline(column, 1));
    return text;
}

// The hardness and stress cells keep their numbers right-aligned in four characters: they need a
// font of fixed pitch.
bool numberColumn(int column) {
    // Columns are counted from 0, so this covers the same columns 6 to 9 that get sub-lines in
    // headerText(), and whatever follows them.
    return column >= 6;
}

// Both views get the same settings, because they must look and move like one table.
void configure(QTableView* view) {
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // buildGrid() passes the value of one scroll bar straight to the other, so both views have to
    // count in the same unit, here pixels.
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSectionsClickable(false);
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    view->setWordWrap(false);
}

} // namespace

// Members are initialised in the order of their declaration: grid_ has to stay declared before
// fixed_, which takes it as its parent.
TMaterialova_tabulka::TMaterialova_tabulka(ProgramWindows& windows, QWidget* parent)
    : GearDialog(windows, qText(materialTableCaption(1)), kMaterialTableHelp, parent),
      model_(new QStandardItemModel(kMaterialLines, kMaterialColumns, this)), grid_(new QTableView),
      fixed_(new QTableView(grid_)), gearName_(new QLabel) {
    setObjectName(QStringLiteral("TMaterialova_tabulka"));
    auto* layout = new QVBoxLayout(this);
    QFont heading = gearName_->font();
    heading.setBold(true);
    gearName_->setFont(heading);
    layout->addWidget(gearName_);
    // Must run before prepare(1) below, which selects a line and so needs the model and the
    // selection model in place.
    buildGrid();
    layout->addWidget(grid_);
    auto* hint = new QLabel(
        tr("A double click, Enter or Ok takes the line for the gear; Cancel or Esc leaves the table."));
    auto* ok = new QPushButton(tr("&Ok"));
    ok->setObjectName(QStringLiteral("ok"));
    // Without autoDefault the button leaves Enter alone, and the key goes on to keyPressEvent().
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TMaterialova_tabulka::pickSelected);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(hint, 1);
    bottom->addWidget(ok);
    bottom->addWidget(makeCancelButton());
    layout->addLayout(bottom);
    prepare(1);
}

// Fills the model first, then sizes grid_ by its contents, and last copies the sizes to fixed_.
// The order matters, since each step reads what the one before it has set.
void TMaterialova_tabulka::buildGrid() {
    const QFont fixedPitch = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int column = 0; column < kMaterialColumns; ++column)
        model_->setHorizontalHeaderItem(column, new QStandardItem(headerText(column)));
    for (int line = 1; line <= kMaterialLines; ++line) {
        for (int column = 0; column < kMaterialColumns; ++column) {
            auto* item = new QStandardItem(qText(materialCell(line, column)));
            if (numberColumn(column)) item->setFont(fixedPitch);
            if (column == 0 || column == 2 || column == 4 || column == 5)
                item->setTextAlignment(Qt::AlignCenter);
            model_->setItem(line - 1, column, item);
        }
    }

    grid_->setObjectName(QStringLiteral("materialGrid"));
    configure(grid_);
    grid_->setModel(model_);
    grid_->resizeColumnsToContents();
    for (int column = 0; column < kMaterialColumns; ++column)
        grid_->setColumnWidth(column, grid_->columnWidth(column) + 12);
    // The user cannot drag a column wider: fixed_ gets its widths only once, below, and would no
    // longer cover its columns.
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 8);
    grid_->horizontalHeader()->setFixedHeight(grid_->horizontalHeader()->sizeHint().height());

    fixed_->setObjectName(QStringLiteral("fixedColumns"));
    configure(fixed_);
    fixed_->setModel(model_);
    // With one selection model for both views a line lights up across its full width. It has to
    // follow setModel(), which gives the view a new selection model of its own.
    fixed_->setSelectionModel(grid_->selectionModel());
    // The keyboard stays with grid_, where the event filter waits for Enter.
    fixed_->setFocusPolicy(Qt::NoFocus);
    fixed_->setFrameShape(QFrame::NoFrame);
    QPalette fixedCells = fixed_->palette(); // fixed cells in the colour of the window, as the header
    fixedCells.setColor(QPalette::Base, fixedCells.color(QPalette::Window));
    fixed_->setPalette(fixedCells);
    fixed_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is only hidden; it still holds the scroll position and takes part in the coupling
    // below.
    fixed_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int column = 0; column < kMaterialColumns; ++column) {
        fixed_->setColumnHidden(column, column >= kFixedColumns);
        fixed_->setColumnWidth(column, grid_->columnWidth(column));
    }
    fixed_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fixed_->horizontalHeader()->setFixedHeight(grid_->horizontalHeader()->height());
    // Equal row heights, like the equal header heights, keep each line level in both views.
    fixed_->verticalHeader()->setDefaultSectionSize(grid_->verticalHeader()->defaultSectionSize());
    // The fixed columns lie over the grid's viewport but under its scroll bars.
    grid_->viewport()->stackUnder(fixed_);
    // The two connections do not chase each other: setValue() emits valueChanged only when the
    // value really changes, so the echo ends after one step.
    connect(grid_->verticalScrollBar(), &QScrollBar::valueChanged, fixed_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(fixed_->verticalScrollBar(), &QScrollBar::valueChanged, grid_->verticalScrollBar(),
            &QScrollBar::setValue);

    for (QTableView* view : {grid_, fixed_}) {
        // A table view receives its mouse events through its viewport, and its header through a
        // viewport of its own, so the filter sits on these and not on the views.
        view->viewport()->installEventFilter(this);
        view->horizontalHeader()->viewport()->installEventFilter(this);
    }
    // Here the filter catches Enter before the table view handles the key itself.
    grid_->installEventFilter(this);

    // Wide enough for every column on a common screen; narrower, the fixed columns stay in view.
    int width = 2 * grid_->frameWidth() + grid_->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < kMaterialColumns; ++column)
        width += grid_->columnWidth(column);
    grid_->setMinimumSize(fixedColumnsWidth() + 120, 200);
    // Columns and frame of 900 pixels give a dialog 924 wide; 1500 pixels are cut to 1100 and give
    // 1124, and the rest is reached by scrolling.
    resize(std::min(width, 1100) + 24, 640);
}

int TMaterialova_tabulka::fixedColumnsWidth() const {
    int width = 0;
    for (int column = 0; column < kFixedColumns; ++column)
        width += grid_->columnWidth(column);
    return width;
}

// fixed_ is a child of grid_ itself, so its position starts inside the frame. Its height is header
// plus viewport: with 40 and 400 pixels it is 440 tall, which leaves it a viewport of 400 like the
// grid's, and both scroll over the same range.
void TMaterialova_tabulka::placeFixedColumns() {
    const int frame = grid_->frameWidth();
    fixed_->setGeometry(frame, frame, fixedColumnsWidth(),
                        grid_->viewport()->height() + grid_->horizontalHeader()->height());
}

// On true pickSelected() has already run. A cancelled table does not get there, so lastLine_ keeps
// the earlier pick.
bool TMaterialova_tabulka::choose(int gear) {
    prepare(gear);
    return exec() == QDialog::Accepted;
}

void TMaterialova_tabulka::prepare(int gear) {
    gear_ = gear;
    setWindowTitle(qText(materialTableCaption(gear)));
    gearName_->setText(gear == 1 ? tr("PINION") : tr("WHEEL"));
    setTextColour(gearName_, gearColour(gear));
    selectLine(lastLine_);
    grid_->setFocus(Qt::OtherFocusReason);
}

int TMaterialova_tabulka::selectedLine() const {
    const QModelIndexList rows = grid_->selectionModel()->selectedRows();
    // With nothing selected the last picked line stands in, so the result is still a line number.
    return rows.isEmpty() ? lastLine_ : rows.front().row() + 1;
}

void TMaterialova_tabulka::selectLine(int line) {
    const QModelIndex index = model_->index(line - 1, 0);
    // Rows widens the selection to the whole line; selectedRows() in selectedLine() reports only
    // rows selected in full.
    grid_->selectionModel()->setCurrentIndex(index,
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid_->scrollTo(index);
}

void TMaterialova_tabulka::pickSelected() {
    // Stored first, because the command below reads the member.
    lastLine_ = selectedLine();
    runInputCommand([this] { pickMaterialLine(g(), gear_, lastLine_); });
    accept();
}

// Serves grid_, both viewports and both header viewports. True ends the handling of an event here,
// false lets the widget go on with it.
bool TMaterialova_tabulka::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the resize of grid_ before the grid has laid out its viewport; the
    // viewport's own resize, which comes after, brings the final height.
    if (event->type() == QEvent::Resize && (watched == grid_ || watched == grid_->viewport())) {
        placeFixedColumns();
        return false;
    }
    const bool release = event->type() == QEvent::MouseButtonRelease;
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            pickSelected();
            return true;
        }
        return false;
    }
    if (!release && !doubleClick) return false;
    // The line under the pointer; over the header that is line 1.
    int line = 1;
    for (QTableView* view : {grid_, fixed_}) {
        if (watched != view->viewport()) continue;
        const int row = view->rowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y());
        // rowAt() gives -1 in the empty space below the last line; a click there changes nothing.
        if (row < 0) return false;
        line = row + 1;
    }
    selectLine(line);
    if (doubleClick) {
        pickSelected();
        return true;
    }
    return false;
}

// Takes Enter when the focus is outside the grid, for instance on the Ok button.
void TMaterialova_tabulka::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        pickSelected();
        return;
    }
    GearDialog::keyPressEvent(event);
}

void TMaterialova_tabulka::showEvent(QShowEvent* event) {
    GearDialog::showEvent(event);
    // Reopening at an unchanged size need not bring a resize event, so the overlay is placed here
    // as well.
    placeFixedColumns();
}

} // namespace gearcap::ui
