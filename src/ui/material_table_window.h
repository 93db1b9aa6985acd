// The material table of ISO 6336-5, Table 1 (TMaterialova_tabulka): a grid with a fixed header line
// and fixed first four columns from which the user picks the material line of the pinion or wheel.
#pragma once

#include "ui/gear_dialog.h"

class QLabel;
class QStandardItemModel;
class QTableView;

namespace gearcap::ui {

class TMaterialova_tabulka : public GearDialog {
    Q_OBJECT
  public:
    TMaterialova_tabulka(ProgramWindows& windows, QWidget* parent);

    // Opens the table modally for gear 1 (pinion) or 2 (wheel). A picked line is written into the
    // data set for that gear and true returned; false when the table was cancelled.
    bool choose(int gear);
    // Shows the table for `gear` without running it, as choose() fills it.
    void prepare(int gear);

    // The selected line, 1..35.
    int selectedLine() const;
    void selectLine(int line);
    // Picks the selected line for the gear the table is open for and closes it with acceptance.
    void pickSelected();

    // The scrolling grid (all columns) and the grid of the fixed columns laid over its left part.
    QTableView* grid() const { return grid_; }
    QTableView* fixedColumns() const { return fixed_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildGrid();
    void placeFixedColumns();
    int fixedColumnsWidth() const;

    QStandardItemModel* model_;
    QTableView* grid_;
    QTableView* fixed_;
    QLabel* gearName_;
    int gear_ = 1;
    int lastLine_ = 1; // kept between openings
};

} // namespace gearcap::ui
