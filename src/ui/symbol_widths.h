// The widths that labels of result symbols ("σ<sub>F1</sub> =") need, measured by the same text
// layout a label of rich text runs, without creating one: the main window reserves the widths of
// all its result symbols when it is built.
#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include "presentation/main_window_logic.h"

namespace gearcap::ui {

class SymbolWidths {
  public:
    explicit SymbolWidths(const QFont& font) : font_(font) {}

    // The width of the label showing symbolText(symbol), px; each symbol is laid out once.
    int width(const ResultSymbol& symbol);

  private:
    QFont font_;
    QHash<QString, int> widths_;
};

} // namespace gearcap::ui
