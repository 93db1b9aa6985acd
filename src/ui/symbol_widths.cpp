// Widths of result symbols from their text layout.
#include "ui/symbol_widths.h"

#include <QTextCharFormat>
#include <QTextLayout>
#include <QtMath>

namespace gearcap::ui {

int SymbolWidths::width(const ResultSymbol& symbol) {
    const QString letter = QString::fromStdString(symbol.letter);
    const QString index = QString::fromStdString(symbol.index);
    const QString text = letter + index + QStringLiteral(" =");
    const auto known = widths_.constFind(text);
    if (known != widths_.cend()) return *known;
    // The letter, the index as a subscript and " =": the runs that the label's document lays out.
    QTextCharFormat subscript;
    subscript.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    QTextLayout layout(text, font_);
    layout.setFormats({QTextLayout::FormatRange{static_cast<int>(letter.size()),
                                                static_cast<int>(index.size()), subscript}});
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const int width = qCeil(line.naturalTextWidth());
    widths_.insert(text, width);
    return width;
}

} // namespace gearcap::ui
