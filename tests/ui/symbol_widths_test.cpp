// The widths the main window reserves for its result symbols: those of the labels of rich text
// that show them, for every symbol of both columns in both loadings and for plain and bold fonts.
#include <QLabel>
#include <QTest>

#include "presentation/main_window_logic.h"
#include "presentation/result_columns.h"
#include "ui/result_style.h"
#include "ui/symbol_widths.h"

using namespace gearcap;

class SymbolWidthsTest : public QObject {
    Q_OBJECT

    static std::vector<ResultSymbol> symbols() {
        std::vector<ResultSymbol> all{{"F", "tHe1"}, {"T", "He2"}, {"K", "AH1"}, {"Y", "RrelT1"}};
        for (auto column : {bendingColumn(), contactColumn()})
            for (const ResultField& field : column)
                for (LoadInput method : {LoadInput::OneLevel, LoadInput::Spectrum})
                    all.push_back(resultSymbol(method, field.symbol));
        return all;
    }

  private slots:
    void theWidthOfEverySymbolIsThatOfItsLabel() {
        QLabel label;
        label.setTextFormat(Qt::RichText);
        for (bool bold : {false, true}) {
            QFont font = label.font();
            font.setBold(bold);
            label.setFont(font);
            ui::SymbolWidths widths(font);
            for (const ResultSymbol& symbol : symbols()) {
                label.setText(ui::symbolText(symbol));
                QCOMPARE(widths.width(symbol), label.sizeHint().width());
                // Asked again, the same width.
                QCOMPARE(widths.width(symbol), label.sizeHint().width());
            }
        }
    }
};

QTEST_MAIN(SymbolWidthsTest)
#include "symbol_widths_test.moc"
