// The common behaviour of the help tables.
#include "ui/reference_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>

#include "ui/indexed_label.h"
#include "ui/loading_dialog.h"
#include "ui/program_windows.h"

namespace gearcap::ui {

// Sets up a help table as a non-modal dialog and gives it its keys, label lines and symbol texts.
// Keys other than Esc go first to the loading dialog, with the served fields, and then on to
// GearDialog.
ReferenceWindow::ReferenceWindow(ProgramWindows& windows, const QString& caption, int helpContext,
                                 std::initializer_list<std::string_view> servedFields, QWidget* parent)
    : GearDialog(windows, caption, helpContext, parent), servedFields_(servedFields) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
}

void ReferenceWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    windows().loading()->handFocusFromHelpButton(servedFields_);
    GearDialog::keyPressEvent(event);
}

QLabel* ReferenceWindow::textLine(const QString& richText) {
    // Room above and below the line for exponents and indices.
    QLabel* label = indexedLabel(QStringLiteral("<span style=\"white-space:pre\">%1</span>").arg(richText));
    // Half an ascent is added: 6 pixels for an ascent of 12.
    label->setMinimumHeight(label->minimumHeight() + label->fontMetrics().ascent() / 2);
    return label;
}

QString withSymbolInGap(const QString& text, const QString& symbol) {
    static const QRegularExpression gap(QStringLiteral(" {3,}"));
    const QRegularExpressionMatch match = gap.match(text);
    if (!match.hasMatch()) return text + symbol;
    // The symbol replaces one blank: in "a    b" the gap starts at 1 and is 4 long, so middle is
    // 3, with two blanks kept before the symbol and one after.
    const qsizetype middle = match.capturedStart() + match.capturedLength() / 2;
    return text.left(middle).toHtmlEscaped() + symbol + text.mid(middle + 1).toHtmlEscaped();
}

} // namespace gearcap::ui
