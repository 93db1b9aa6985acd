// The stress ratio help: what R is, its range and its values for typical loadings.
#include "ui/stress_ratio_help.h"

#include <QLabel>
#include <QVBoxLayout>

namespace gearcap::ui {

namespace {

// Builds a fixed window of short reference lines about the ratio R. The constructor prepares the
// lines as rich text, in the order they appear on screen, and then turns each into a label. Bold
// symbols are either appended to escaped text or set into a gap of a sentence by
// withSymbolInGap().
constexpr int kStressRatioHelp = 49;

// Y in bold with its index, as the factors YM and YA are written.
QString factor(const QString& index) {
    // The index goes in unescaped: "M" gives <b>Y</b><sub>M</sub>, so it must hold no markup
    // characters of its own.
    return QStringLiteral("<b>Y</b><sub>%1</sub>").arg(index);
}

// Escaping keeps "<=" from being read as the start of a tag. Markup such as factor() must be
// joined on afterwards, or its tags would show as text.
QString plain(const char* text) {
    return QString::fromLatin1(text).toHtmlEscaped();
}

} // namespace

THelp_2::THelp_2(ProgramWindows& windows, QWidget* parent)
    : ReferenceWindow(windows, QStringLiteral("Factors R and YM    (ISO 6336/3 - page 52)"), kStressRatioHelp,
                      {"R1", "R2"}, parent) {
    setObjectName(QStringLiteral("THelp_2"));
    const QString R = QStringLiteral("<b>R</b>");
    const QString lines[] = {
        plain("Stress ratio  R - load ratio between left and right tooth flanks"),
        plain("It serves for calculation of ") + factor(QStringLiteral("M")) + QStringLiteral("   ") +
            withSymbolInGap(QStringLiteral("( Historically roughly matches to the factor     )"),
                            factor(QStringLiteral("A"))),
        factor(QStringLiteral("M rev")) + QStringLiteral(" ") + plain("= 1 / (1 - R (1- M) / (1- M)) "),
        plain("Factor range   -1.2 <= R <= 0"),
        withSymbolInGap(QStringLiteral("Pure pulsation (ordinary gears) -              = 0 "), R),
        withSymbolInGap(QStringLiteral("Alternating load (e.g. idler gears) -            = - 1,2 "), R),
        withSymbolInGap(
            QStringLiteral(
                "Mean stress ratio -                                 --- see ISO 6336 / 3 - page 53"),
            QStringLiteral("<b>M</b>")),
        plain("Reverse loading (changes of directions) -  up to 100 changes of directions and total cycles < "
              "3*10") +
            QStringLiteral("<sup>6</sup>"),
        plain("(for greater values than stated use alternating load) "),
    };
    auto* layout = new QVBoxLayout(this);
    for (const QString& line : lines)
        layout->addWidget(textLine(line));
    // The window takes the size its lines need and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace gearcap::ui
