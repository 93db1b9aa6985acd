// The base of the two help tables: a fixed window with only the close box, opened without blocking
// its opener; Esc closes it, any other key hands the focus in the Loading data dialog from the
// focused Help button to its field.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "ui/gear_dialog.h"

class QLabel;

namespace gearcap::ui {

class ReferenceWindow : public GearDialog {
    Q_OBJECT
  public:
    // `servedFields`: the fields of the Loading data dialog whose Help buttons open this window;
    // `helpContext`: the help page that F1 opens.
    ReferenceWindow(ProgramWindows& windows, const QString& caption, int helpContext,
                    std::initializer_list<std::string_view> servedFields, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

    // A label of rich text whose blanks are kept as they stand.
    static QLabel* textLine(const QString& richText);

  private:
    std::vector<std::string_view> servedFields_;
};

// A text with `symbol` (rich text) set into the middle of its first gap of several blanks.
QString withSymbolInGap(const QString& text, const QString& symbol);

} // namespace gearcap::ui
