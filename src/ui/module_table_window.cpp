// The module table: four column pairs of Row 1 and Row 2 values.
#include "ui/module_table_window.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "geometry/module_table.h"

namespace gearcap::ui {

namespace {

// Shows the standard modules as plain labels: the constructor asks for one framed column pair per
// index below kModuleColumnPairs and sets them side by side. The values come from
// moduleTableLines, and nothing is read back from the window.
constexpr int kModuleTableHelp = 22;

QString text(std::string_view value) {
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

QWidget* columnPair(int pair) {
    auto* frame = new QFrame;
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* grid = new QGridLayout(frame);
    grid->setVerticalSpacing(1);
    grid->addWidget(new QLabel(text(kModuleColumnHeading)), 0, 0, 1, 2);
    int line = 1;
    for (const ModuleLine& module : moduleTableLines(pair)) {
        grid->addWidget(new QLabel(text(module.row1)), line, 0, Qt::AlignRight);
        grid->addWidget(new QLabel(text(module.row2)), line, 1, Qt::AlignRight);
        ++line;
    }
    // After the loop `line` is the row below the last one; giving it the spare height keeps a pair
    // with fewer lines packed at the top of its frame.
    grid->setRowStretch(line, 1);
    return frame;
}

} // namespace

TTabulka_modulu::TTabulka_modulu(ProgramWindows& windows, QWidget* parent)
    : GearDialog(windows, text(kModuleTableCaption), kModuleTableHelp, parent) {
    auto* layout = new QHBoxLayout(this);
    for (int pair = 0; pair < kModuleColumnPairs; ++pair)
        layout->addWidget(columnPair(pair));
}

} // namespace gearcap::ui
