// The damage window: twenty rows of labels, the case buttons and the sum line.
#include "ui/damage_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "presentation/courses.h"
#include "presentation/damage_table.h"
#include "ui/result_style.h"

namespace gearcap::ui {

namespace {

// Presents a damage table in labels that are all created once and then reused. refresh asks
// damageTable for the current data set, fills as many rows as the table has, hides the others and
// fits the window height. It runs when the window is shown and after a case button has changed the
// shared data set, and the courses window calls it too when the case changes there.
constexpr int kDamageHelp = 93;

// The case group ends at 485 + 272 = 757, which leaves 8 pixels at the right edge.
constexpr int kWidth = 765;
// Left edges of the columns, with the level at index 0. The last value column ends at 408 + 70 =
// 478, just before the case group.
constexpr std::array<int, TPrubehy_jednF::kColumns> kColumnX{22, 81, 190, 299, 408};
// The value columns end short of the case group at x = 485; their numbers and headings are
// right-aligned, so that digits of equal weight stand one above the other.
constexpr int kValueWidth = 70;
constexpr int kHeadingWidth = 100;

// Labels are placed by fixed coordinates without a layout; the parent owns them.
QLabel* label(const QString& text, QWidget* parent, int x, int y, int width = 105) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, width, 18);
    return l;
}

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

TPrubehy_jednF::TPrubehy_jednF(ProgramWindows& windows, QWidget* parent)
    : GearDialog(windows, QStringLiteral("Damage on individual stress levels - Haibach"), kDamageHelp,
                 parent) {
    // A provisional height: refresh replaces it with the height of the table.
    setFixedSize(kWidth, 220);
    label(text(std::string(kDamageColumnsNote)), this, 4, 6, 478);
    label(tr("Level"), this, 4, 27, 60);
    for (int column = 1; column < kColumns; ++column) {
        // Heading and values share their right edge. For column 1 it is 81 + 70 = 151, so the
        // heading of width 100 starts at 51, further left than the values at 81.
        const int right = kColumnX[column] + kValueWidth;
        QLabel* heading = label(text(std::string(kDamageColumnHeadings[column - 1])), this,
                                right - kHeadingWidth, 27, kHeadingWidth);
        heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        headings_[column - 1] = heading;
    }
    buildRows();
    buildCases();
    back_ = new QPushButton(tr("Back"), this);
    back_->setGeometry(662, 140, 63, 29);
    back_->setAutoDefault(false);
    connect(back_, &QPushButton::clicked, this, &QDialog::accept);
}

// Creates all rows whatever the table holds. Row 1 stands at y = 54 and row 20 at 54 + 20 * 19 =
// 434, below the first window height, so they come into view only as refresh enlarges the window.
void TPrubehy_jednF::buildRows() {
    QFont numbers = font();
    numbers.setFamily(QStringLiteral("Courier New"));
    // If the named family is not installed, the hint asks Qt for another typewriter font, which
    // keeps the digits in columns.
    numbers.setStyleHint(QFont::TypeWriter);
    for (int r = 1; r <= kRows; ++r) {
        const int y = 54 + 20 * (r - 1);
        for (int column = 0; column < kColumns; ++column) {
            QLabel* cell = label({}, this, kColumnX[column], y, column == 0 ? 40 : kValueWidth);
            if (column == 0) {
                QFont bold = cell->font();
                bold.setBold(true);
                cell->setFont(bold);
                // The level number is the row number, so refresh leaves this column's text alone.
                cell->setText(QString::number(r));
            } else {
                cell->setFont(numbers);
                cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            cells_[r - 1][column] = cell;
        }
    }
}

void TPrubehy_jednF::buildCases() {
    auto* group = new QGroupBox(this);
    group->setGeometry(485, 8, 272, 118);
    const std::array<QString, kLoadCases> texts{tr("Pinion bending"), tr("Pinion contact"),
                                                tr("Wheel bending"), tr("Wheel contact")};
    for (LoadCase c : {PinionBending, PinionContact, WheelBending, WheelContact}) {
        cases_[c] = new QRadioButton(texts[c], group);
        // Pinion on the left, wheel on the right; bending above contact.
        const int column = caseGear(c) - 1;
        const int line = caseKind(c) == StressKind::Contact ? 1 : 0;
        cases_[c]->setGeometry(12 + 130 * column, 12 + 26 * line, 125, 22);
        connect(cases_[c], &QRadioButton::toggled, this, [this, c](bool on) {
            // `on` is tested first, so the button being released does not choose its own case
            // again.
            if (on && chooseCase(g(), c)) refresh();
        });
    }
    // sum_ is still null at this point, and an unblocked check could lead to refresh, which writes
    // to it.
    const QSignalBlocker blocker(cases_[PinionBending]);
    cases_[PinionBending]->setChecked(true);
    QLabel* sigma = label(QStringLiteral("Σ"), group, 12, 72, 14);
    QFont symbol = sigma->font();
    symbol.setPointSize(symbol.pointSize() + 3);
    sigma->setFont(symbol);
    label(tr("of damages = "), group, 28, 72, 90);
    sum_ = label(QStringLiteral("0"), group, 118, 72, 110);
    QFont bold = sum_->font();
    bold.setBold(true);
    sum_->setFont(bold);
}

void TPrubehy_jednF::showEvent(QShowEvent* event) {
    // Comes first, because the button and the table below are read from the data set it prepares.
    activateDamageWindow(g());
    QRadioButton* chosen = cases_[g().decisiveCase];
    {
        const QSignalBlocker blocker(chosen);
        chosen->setChecked(true);
    }
    refresh();
    GearDialog::showEvent(event);
}

void TPrubehy_jednF::refresh() {
    const DamageTable table = damageTable(g());
    for (int r = 1; r <= kRows; ++r) {
        // With 7 table rows, rows 1 to 7 are shown and 8 to 20 hidden. The loop ends at kRows, so
        // a longer table would show its first twenty rows.
        const bool shown = r <= static_cast<int>(table.rows.size());
        for (QLabel* cell : cells_[r - 1])
            cell->setVisible(shown);
        // Hidden rows keep their old texts; going on would index past the end of table.rows.
        if (!shown) continue;
        const DamageRow& row = table.rows[r - 1];
        cell(r, 1)->setText(text(row.n));
        cell(r, 2)->setText(text(row.N));
        cell(r, 3)->setText(text(row.stress));
        cell(r, 4)->setText(text(row.damage));
        // Both colours are set explicitly because the label is reused: otherwise the red of an
        // earlier case would stay.
        setTextColour(cell(r, 4), row.destroyed ? kExceededColour : gearColour(0));
    }
    sum_->setText(text(table.sum));
    setTextColour(sum_, table.sumExceeded ? kExceededColour : QColor(Qt::black));
    setFixedSize(kWidth, table.height);
    setWindowTitle(text(table.caption));
}

} // namespace gearcap::ui
