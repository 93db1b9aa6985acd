// The application factor table: guide values and examples of machines.
#include "ui/application_factor_table.h"

#include "base/shown_texts.h"
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace gearcap::ui {

namespace {

// Lays out a reference window of four boxed tables: guide values for the application factor, and
// three lists of example machines. The texts stand in constant arrays, which guideValues and
// exampleTable turn into grids of framed labels by way of cell and heading. The constructor then
// stacks the boxes in two columns. The row index into kCharacteristics also selects the guide
// values and the examples, so the arrays have to keep the same order from uniform to heavy shocks.
constexpr int kApplicationFactorHelp = 48;

constexpr const char* kCharacteristics[] = {"Uniform", "Light shocks", "Moderate shocks", "Heavy shocks"};

// ISO 6336-6, table B.1: by the driving machine (rows) and the driven machine (columns).
constexpr const char* kGuideValues[4][4] = {
    {"1,00", "1,25", "1,50", "1,75"},
    {"1,10", "1,35", "1,60", "1,85"},
    {"1,25", "1,50", "1,75", "2,00"},
    {"1,50", "1,75", "2,00", ">= 2,25"},
};

// One text for each entry of kCharacteristics. The line breaks are part of the layout: a QLabel
// does not wrap by default, so the longest line sets the column width.
constexpr const char* kDrivingMachines[] = {
    "Electric motor; steam or gas turbine running\nsmoothly with small starting torques",
    "Steam or gas turbine, hydraulic or electric motor\nwith large starting torques that occur often",
    "Internal combustion engine with several cylinders",
    "Internal combustion engine with one cylinder",
};

// Neighbouring literals join into one text and only a comma starts the next entry. A lost comma
// would leave three entries, which exampleTable refuses to compile because it takes an array of
// exactly four.
constexpr const char* kIndustrialDrivenMachines[] = {
    "Generators under steady load; belt or apron conveyors and\nscrew feeders with an even load; light "
    "lifts; fans;\n"
    "light centrifugal pumps; mixers for liquids of one density",
    "Conveyors with an uneven load; main drives of machine tools;\nheavy lifts and crane slewing gears; mine "
    "fans; heavy\n"
    "centrifugal pumps; mixers for viscous or varying liquids",
    "Rubber extruders and mixers working in batches; light ball\nmills; woodworking machines; hoisting "
    "gears;\n"
    "single cylinder piston pumps",
    "Excavators and dredgers; heavy ball mills; stone and ore\ncrushers; rubber kneaders; foundry machines;\n"
    "brick and briquette presses; heavy rolling mills",
};

constexpr const char* kHighSpeedDrivenMachines[] = {
    "Centrifugal compressors and blowers; generators\nfor base load; centrifugal pumps in steady duty",
    "Axial compressors; generators for peak or varying\nload; boiler feed pumps; large fans",
    "Piston compressors and pumps with several cylinders;\nmarine propulsion with a varying load",
    "Piston compressors and pumps with one or\ntwo cylinders",
};

// Each label draws its own box. The tables set their grid spacing to 0, so the boxes touch and
// read as ruled lines.
QLabel* cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(text);
    label->setAlignment(alignment);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setMargin(3);
    return label;
}

QLabel* heading(const QString& text) {
    QLabel* label = cell(text, Qt::AlignCenter);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// The examples of machines by working characteristic, under a title of two lines.
QGroupBox* exampleTable(const QString& title, const QString& characteristicHeading,
                        const QString& machineHeading, const char* const (&examples)[4]) {
    // Created without a parent, so the caller has to place the returned box in a layout that
    // belongs to a window, which then owns it.
    auto* group = new QGroupBox;
    auto* column = new QVBoxLayout(group);
    auto* titleLabel = new QLabel(title);
    titleLabel->setAlignment(Qt::AlignCenter);
    column->addWidget(titleLabel, 0, Qt::AlignHCenter);
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    column->addLayout(grid);
    grid->addWidget(heading(characteristicHeading), 0, 0);
    grid->addWidget(heading(machineHeading), 0, 1);
    for (int r = 0; r < 4; ++r) {
        grid->addWidget(cell(QString::fromLatin1(kCharacteristics[r])), r + 1, 0);
        // Row 0 holds the headings, hence r + 1. fromLatin1 reads one byte per character, which
        // fits these ASCII texts; an accented letter in a UTF-8 source would show as two wrong
        // characters.
        grid->addWidget(cell(QString::fromLatin1(examples[r])), r + 1, 1);
    }
    // Spare width goes to the machine texts, so the characteristic column stays narrow when a
    // wider box in the same stack sets the width.
    grid->setColumnStretch(1, 1);
    return group;
}

QGroupBox* guideValues() {
    auto* group = new QGroupBox;
    auto* column = new QVBoxLayout(group);
    auto* title = new QLabel(QStringLiteral("Guide values for the application factor  K<sub>A</sub>"));
    // Set outright so that the subscript tag is rendered without relying on the label's own
    // detection of rich text.
    title->setTextFormat(Qt::RichText);
    column->addWidget(title, 0, Qt::AlignHCenter);
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    column->addLayout(grid);
    // Spans both heading rows, while the next heading spans the four value columns. Values
    // therefore start at row 2, column 1.
    grid->addWidget(heading(QStringLiteral("Working char.\nof the DRIVING\nmachine")), 0, 0, 2, 1);
    grid->addWidget(heading(QStringLiteral("Working char. of the DRIVEN machine")), 0, 1, 1, 4);
    // The same four steps in the same order as kCharacteristics, broken over two lines to keep the
    // value columns narrow; change both together.
    const char* const columns[] = {"Uniform", "Light\nshocks", "Moderate\nshocks", "Heavy\nshocks"};
    for (int c = 0; c < 4; ++c)
        grid->addWidget(heading(QString::fromLatin1(columns[c])), 1, c + 1);
    // For example, r = 1 and c = 2 put "1,60" in grid row 3, column 3: light shocks on the driving
    // side, moderate shocks on the driven side. The values are text, so the decimal comma and the
    // bound ">= 2,25" appear as written.
    for (int r = 0; r < 4; ++r) {
        grid->addWidget(cell(QString::fromLatin1(kCharacteristics[r])), r + 2, 0);
        for (int c = 0; c < 4; ++c)
            grid->addWidget(cell(QString::fromLatin1(kGuideValues[r][c]), Qt::AlignCenter), r + 2, c + 1);
    }
    return group;
}

} // namespace

THelp_1::THelp_1(ProgramWindows& windows, QWidget* parent)
    : ReferenceWindow(windows,
                      QStringLiteral("Application factor KA    ISO 6336 - 6 (2006), tab. B 1,2,3,4)"),
                      kApplicationFactorHelp, {"KA"}, parent) {
    setObjectName(QStringLiteral("THelp_1"));
    const QString working = QStringLiteral("Working\ncharakteristics");
    const QString driven = QStringLiteral("Driven machine");
    auto* left = new QVBoxLayout;
    left->addWidget(guideValues());
    // The headings reach fromUtf8 through data() without a length, so it reads up to a zero byte
    // and the texts have to end in one.
    left->addWidget(exampleTable(
        QStringLiteral("Examples for DRIVING machines\nwith various working characteristics"),
        QString::fromUtf8(shownText(ShownText::ApplicationFactorWorking).data()),
        QString::fromUtf8(shownText(ShownText::ApplicationFactorDriving).data()), kDrivingMachines));
    // Takes the height left over when the other column is taller, so the boxes keep to the top.
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(exampleTable(
        QStringLiteral("Industrial gears -\nExamples of the working characteristics of DRIVEN machines"),
        working, driven, kIndustrialDrivenMachines));
    right->addWidget(exampleTable(
        QStringLiteral("High speed gears -\nExamples of the working characteristics of DRIVEN machines"),
        working, driven, kHighSpeedDrivenMachines));
    right->addStretch();
    auto* layout = new QHBoxLayout(this);
    // The boxes get this window as parent here, because their column joins a layout installed on
    // it.
    layout->addLayout(left);
    layout->addLayout(right);
    // Holds the window at the size the tables need; the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace gearcap::ui
