// The dimensions dialog, the grinding notch window and the module table as a user drives them.
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "run/defaults.h"
#include "strength/grinding_notch.h"
#include "support/recording_port.h"
#include "ui/dimension_sketch.h"
#include "ui/dimensions_dialog.h"
#include "ui/grinding_notch_window.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/module_table_window.h"
#include "ui/program_windows.h"
#include "ui/result_style.h"
#include "window_fixture.h"

using gearcap::GearPair;
using gearcap::testing::RecordingPort;
using namespace gearcap::ui;

// Runs the dimensions dialog, the grinding notch window and the module table on a real set of
// program windows, and compares what they show with the data set behind them. The tests either
// type and click as a user does or write to g_ directly; after a direct write the dialog must be
// refreshed or shown before it can be read. Messages go to ui_, which records them in place of
// message boxes. Modal windows block the call that opens them, so whatever has to happen inside
// one is queued beforehand. Two groups check painted pixels: the colours of the sketch and the
// spacing of a symbol.
class DimensionsDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void refusedFieldKeepsTheFocusAndTheTypedNumber();
    void aRepaintComputesNothing_OpeningDoes();
    void theDimensionsCommandOpensTheDialogActivated();
    void theKvMethodLocksTheFaceWidthOfAFullGear();
    void hintsFollowTheFields_data();
    void hintsFollowTheFields();
    void aClickOnFullPinionHollowsThePinion();
    void aChangeByTheProgramIsNoClick();
    void theSpaceKeyTicksABoxLikeAClick();
    void theIsoBoxGatesTheDirectInertia();
    void internalGearingHidesTheWheelBody();
    void okRefusesABodyThatDoesNotFit();
    void okClosesWithTheStiffness();
    void escClosesWithoutTheChecks();
    void anOutOfRangeStiffnessShowsItsHintAndEmptiesTheField();
    void helpIsContext51();
    void sketchColoursPinionAndWheel();
    void theIndexRedFollowsItsLetterM();
    void notchWindowComputesTheRadius_data();
    void notchWindowComputesTheRadius();
    void notchWindowRefusesANegativeRadius();
    void escClosesTheNotchWindowAndTheModuleTable();
    void moduleTableShowsTheRows();

  private:
    // Gives null when the control is of another class than T, so a wrong T shows up as a null
    // pointer and not as a bad cast.
    template <class T> T* field(const char* symbol) { return qobject_cast<T*>(dialog()->control(symbol)); }
    TRozmery_F* dialog() { return windows_->dimensions(); }
    void type(const char* symbol, const QString& text);

    // The windows work on g_ and ui_, so both are declared before windows_ and outlive it when the
    // members are destroyed in reverse order.
    GearPair g_;
    RecordingPort ui_;
    std::unique_ptr<ProgramWindows> windows_;
};

// Qt calls this before each test and before each row of a data-driven one, while the test object
// itself lives on; hence the explicit reset of g_ and ui_. The settings are emptied and the data
// set filled before the windows are built, so that they start from known values.
void DimensionsDialogTest::init() {
    g_ = GearPair{};
    ui_.clear();
    gearcap::testing::useEmptySettings();
    gearcap::programStart(g_, ui_);
    windows_ = std::make_unique<ProgramWindows>(g_, ui_);
    dialog()->refresh();
    dialog()->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog()));
}

void DimensionsDialogTest::cleanup() {
    windows_.reset();
}

// A failed QVERIFY leaves this helper but not the calling test. Enter is part of the typing, so
// the rule of the field has run when this returns.
void DimensionsDialogTest::type(const char* symbol, const QString& text) {
    QLineEdit* edit = field<QLineEdit>(symbol);
    QVERIFY(edit);
    gearcap::testing::typeOverAndEnter(edit, text);
}

void DimensionsDialogTest::refusedFieldKeepsTheFocusAndTheTypedNumber() {
    type("b1", "-5");
    QCOMPARE(ui_.messageTexts(), std::vector<std::string>{"Invalid input"});
    // The refused number is stored all the same: refusal means a message and the focus held in the
    // field, not a return to the old value.
    QCOMPARE(g_.faceWidth[1], -5.0);
    QCOMPARE(QApplication::focusWidget(), dialog()->control("b1"));
}

// The geometry dialog repaints this dialog after every field: an undercut pinion must not bring the
// undercut solver's messages there, nor switch the service life off.
void DimensionsDialogTest::aRepaintComputesNothing_OpeningDoes() {
    // Hidden first, so that the later show() counts as an opening and not as one more repaint.
    dialog()->hide();
    g_.serviceLifeOn = true;
    g_.z[1] = 3;
    g_.faceWidth[1] = 40;
    dialog()->refresh();
    QVERIFY(ui_.messages.empty());
    QVERIFY(g_.serviceLifeOn);
    // b still has its earlier value although b1 is already 40: a repaint does not work out the
    // common width.
    QCOMPARE(g_.b, 60.0);
    // Back to a tooth number without undercut, so that what changes next comes from the opening
    // alone.
    g_.z[1] = 20;
    dialog()->show();
    QVERIFY(!g_.serviceLifeOn);
    QCOMPARE(g_.b, 40.0);
}

void DimensionsDialogTest::theDimensionsCommandOpensTheDialogActivated() {
    dialog()->hide();
    g_.serviceLifeOn = true;
    g_.faceWidth[1] = 50;
    bool opened = false;
    // Starts as true and is overwritten inside the dialog, so the test also fails if the callback
    // does not run.
    bool serviceLifeOn = true;
    QStringList labels;
    // The state is read while the dialog is open, because the click below does not return until
    // this callback's window has been closed.
    gearcap::testing::closeNextModal([&](QWidget* modal) {
        opened = modal == dialog();
        serviceLifeOn = g_.serviceLifeOn;
        for (const QLabel* label : dialog()->findChildren<QLabel*>())
            labels << label->text();
    });
    auto* command = windows_->mainWindow->findChild<QPushButton*>("dimensions");
    QTest::mouseClick(command, Qt::LeftButton);
    QVERIFY(opened);
    QVERIFY(!serviceLifeOn);
    QVERIFY2(labels.contains("Common face width  b = 50.00"), qPrintable(labels.join('|')));
}

// ISO B after ISO C locks b1 of the full pinion, not b2 of the webbed wheel; ISO C unlocks both.
void DimensionsDialogTest::theKvMethodLocksTheFaceWidthOfAFullGear() {
    dialog()->hide();
    windows_->mainWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows_->mainWindow));
    // Compares the whole text, including the two blanks in "ISO  C". A text that matches no button
    // clicks nothing, and the checks on kvByMethodC after the first two choices then fail.
    auto choose = [this](const char* text) {
        for (QRadioButton* button : windows_->mainWindow->findChildren<QRadioButton*>())
            if (button->text() == QLatin1String(text)) QTest::mouseClick(button, Qt::LeftButton);
    };
    QVERIFY(dialog()->control("b1")->isEnabled());
    choose("ISO  C");
    QVERIFY(kvByMethodC(g_));
    choose("ISO  B");
    QVERIFY(!kvByMethodC(g_));
    QVERIFY(!dialog()->control("b1")->isEnabled());
    QVERIFY(dialog()->control("b2")->isEnabled());
    choose("ISO  C");
    QVERIFY(dialog()->control("b1")->isEnabled());
}

// Each row types one value into one field and names the hint it must bring up. The hints are rich
// text, so the expected strings carry the same sub tags as the dialog's own.
void DimensionsDialogTest::hintsFollowTheFields_data() {
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");
    QTest::newRow("thin pinion rim") << "sR1"
                                     << "4"
                                     << "s<sub>r1</sub>  is insufficient";
    QTest::newRow("thin wheel rim") << "sR2"
                                    << "4"
                                    << "s<sub>r2</sub>  is insufficient";
    QTest::newRow("refused offset") << "db"
                                    << "70"
                                    << "Gears are out";
    QTest::newRow("wheel bore too wide") << "sd2"
                                         << "1"
                                         << "Impossible dimensions of the wheel";
}

// The hint must be absent before typing, or its presence afterwards would prove nothing. The root
// diameter expected on the way is that of 40 teeth with module 4: 4 * 40 - 2 * 5 = 150.
void DimensionsDialogTest::hintsFollowTheFields() {
    QFETCH(QString, symbol);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    QVERIFY(!dialog()->shownHints().contains(hint));
    // The hints always show the rim minimum and the root diameters.
    QVERIFY(dialog()->shownHints().contains("d<sub>f2</sub> = 150.00"));
    type(symbol.toLatin1().constData(), text);
    QVERIFY2(dialog()->shownHints().contains(hint), qPrintable(dialog()->shownHints().join('|')));
}

void DimensionsDialogTest::aClickOnFullPinionHollowsThePinion() {
    auto* box = field<QCheckBox>("fullPinion");
    QVERIFY(box->isChecked());
    QVERIFY(!dialog()->control("dh1")->isEnabled());
    // A check box reacts on its box and its text but not on the empty space beside them, so the
    // click goes near the left edge and not to the centre.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QVERIFY(!g_.fullPinion);
    QVERIFY(qAbs(g_.sR[1] - 9) < 1e-6); // one tooth height
    // The bore is what the rim leaves of the root diameter: df1 = 4 * 20 - 2 * 5 = 70, less a rim
    // of 9 on each side gives 52.
    QVERIFY(qAbs(g_.dh[1] - 52) < 1e-6);
    QVERIFY(dialog()->control("dh1")->isEnabled());
    QCOMPARE(field<QLineEdit>("dh1")->text(), QString("52.00"));
}

void DimensionsDialogTest::aChangeByTheProgramIsNoClick() {
    auto* box = field<QCheckBox>("fullWheel");
    // setChecked changes the box without a click. The data set must ignore that, and the box must
    // then fall back to what the data set says.
    box->setChecked(true);
    QVERIFY(!g_.fullWheel);
    QCOMPARE(g_.dh[2], 40.0);
    // The dialog shows the data set again.
    QVERIFY(!box->isChecked());
}

void DimensionsDialogTest::theSpaceKeyTicksABoxLikeAClick() {
    auto* box = field<QCheckBox>("fullWheel");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(g_.fullWheel);
    // A full wheel is all rim, from the root circle to the axis: 150 / 2 = 75.
    QVERIFY(qAbs(g_.sR[2] - 75) < 1e-6);
    QVERIFY(!dialog()->control("bs2")->isEnabled());
}

void DimensionsDialogTest::theIsoBoxGatesTheDirectInertia() {
    auto* iso = field<QCheckBox>("isoMred");
    auto* direct = field<QCheckBox>("directJ");
    QVERIFY(!direct->isEnabled());
    // Dashes stand in the field as long as the inertia cannot be typed.
    QCOMPARE(field<QLineEdit>("J1")->text(), QString("---"));
    QTest::mouseClick(iso, Qt::LeftButton, {}, QPoint(6, iso->height() / 2));
    QVERIFY(!g_.isoMred);
    QVERIFY(direct->isEnabled());
    // Unticking the ISO box frees the second box only; the field itself waits until that one is
    // ticked too.
    QVERIFY(!dialog()->control("J1")->isEnabled());
    QTest::mouseClick(direct, Qt::LeftButton, {}, QPoint(6, direct->height() / 2));
    QVERIFY(g_.directJ);
    QVERIFY(dialog()->control("J1")->isEnabled());
    type("J1", "1500");
    QCOMPARE(g_.J[1], 1500.0);
}

void DimensionsDialogTest::internalGearingHidesTheWheelBody() {
    g_.gearingType = gearcap::Gearing::Internal;
    // The defaults are set again after the change of type so that the whole data set suits
    // internal gearing. The dialog does not see a direct write, hence the refresh.
    gearcap::resetToDefaults(g_, ui_);
    dialog()->refresh();
    // isHidden() asks for the control's own hidden state, so the answer does not depend on whether
    // the windows around it are shown.
    for (const char* symbol : {"bs2", "sd2", "dh2", "fullWheel"})
        QVERIFY(dialog()->control(symbol)->isHidden());
    QVERIFY(!dialog()->control("sR2")->isHidden());
    QVERIFY(dialog()->sketch()->internal());
}

void DimensionsDialogTest::okRefusesABodyThatDoesNotFit() {
    type("dh2", "149");
    // Written directly, past the rule of the field, to get a body that cannot exist: with df2 =
    // 150 and dh2 = 149 just 1 is left in the diameter, far less than sd2 = 10.
    g_.sd[2] = 10;
    // Typing dh2 may already have left messages; the comparison below is for those of Ok alone.
    ui_.clear();
    QTest::mouseClick(dialog()->okButton(), Qt::LeftButton);
    QCOMPARE(
        ui_.messageTexts(),
        std::vector<std::string>{
            "Bore, hub and rim do not fit into the root diameter df2 of the wheel: adjust the dimensions."});
    QVERIFY(dialog()->isVisible());
}

void DimensionsDialogTest::okClosesWithTheStiffness() {
    // A plainly wrong start value, so that 12.69 afterwards shows that Ok computed the stiffness
    // anew.
    g_.cPrime = 1;
    QTest::mouseClick(dialog()->okButton(), Qt::LeftButton);
    QVERIFY(!dialog()->isVisible());
    QCOMPARE(dialog()->result(), int(QDialog::Accepted));
    QVERIFY(qAbs(g_.cPrime - 12.692575) < 1e-6);
    QVERIFY(ui_.messages.empty());
}

void DimensionsDialogTest::escClosesWithoutTheChecks() {
    // The same body that Ok refuses. Esc must close the dialog with the result Rejected and
    // without a word about it.
    g_.dh[2] = 149;
    g_.sd[2] = 10;
    QTest::keyClick(field<QLineEdit>("b1"), Qt::Key_Escape);
    QVERIFY(!dialog()->isVisible());
    QCOMPARE(dialog()->result(), int(QDialog::Rejected));
    QVERIFY(ui_.messages.empty());
}

// x1 < x2 lies outside the range of the single stiffness formula of ISO 6336-1.
void DimensionsDialogTest::anOutOfRangeStiffnessShowsItsHintAndEmptiesTheField() {
    QVERIFY(!dialog()->shownHints().contains("Impossible to fix c'"));
    g_.x[2] = 0.3;
    dialog()->refresh();
    QVERIFY(dialog()->shownHints().contains("Impossible to fix c'"));
    QCOMPARE(field<QLineEdit>("c'")->text(), QString());
    // With the box ticked the stiffness is typed by the user, so the formula's range no longer
    // matters: the hint goes and the field opens, filled from the data set.
    QTest::mouseClick(field<QCheckBox>("directC"), Qt::LeftButton, {}, QPoint(6, 8));
    QVERIFY(g_.directC);
    QVERIFY(!dialog()->shownHints().contains("Impossible to fix c'"));
    QVERIFY(dialog()->control("c'")->isEnabled());
    // The data set's start value, until Ok or a calculation computes it.
    QCOMPARE(field<QLineEdit>("c'")->text(), QString("12.290"));
}

void DimensionsDialogTest::helpIsContext51() {
    QCOMPARE(dialog()->helpContext(), 51);
    QTest::keyClick(dialog(), Qt::Key_F1);
    QVERIFY(windows_->help()->currentPage().contains("51"));
}

namespace {

// The pixels of `area` drawn mostly in blue (the pinion) or mostly in green (the wheel).
int pixelsOf(const QImage& image, const QRect& area, bool blue) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The margins keep black, white and grey out of both counts, since their channels are
            // equal. The comparison gives 0 or 1, which is added to the count.
            count += blue ? c.blue() > c.green() + 80 : c.green() > c.blue() + 60;
        }
    return count;
}

} // namespace

// The hatched sections: the pinion's web in blue and the wheel's rim in green, in the external
// sketch (pinion above the wheel) and in the internal one (annulus rim above the pinion).
void DimensionsDialogTest::sketchColoursPinionAndWheel() {
    const struct {
        bool internal;
        QRect pinionWeb;
        QRect wheelRim;
    } sketches[] = {{false, {136, 60, 28, 34}, {116, 138, 136, 34}},
                    {true, {136, 118, 28, 100}, {116, 38, 136, 36}}};
    for (const auto& sketch : sketches) {
        QImage image(330, 340, QImage::Format_RGB32);
        QPainter painter(&image);
        paintDimensionSketch(painter, sketch.internal);
        // Painting has to be finished before the pixels of the image are read.
        painter.end();
        const int pinionArea = sketch.pinionWeb.width() * sketch.pinionWeb.height();
        const int wheelArea = sketch.wheelRim.width() * sketch.wheelRim.height();
        // Hatching covers part of an area only, so a tenth is enough: the external pinion web is
        // 28 * 34 = 952 pixels and needs more than 95 blue ones. Of the other gear's colour not a
        // single pixel may appear.
        QVERIFY(pixelsOf(image, sketch.pinionWeb, true) > pinionArea / 10);
        QCOMPARE(pixelsOf(image, sketch.pinionWeb, false), 0);
        QVERIFY(pixelsOf(image, sketch.wheelRim, false) > wheelArea / 10);
        QCOMPARE(pixelsOf(image, sketch.wheelRim, true), 0);
    }
}

// "m" and its index "red" read as one symbol: no blank wider than a letter's own gaps between them.
void DimensionsDialogTest::theIndexRedFollowsItsLetterM() {
    const QWidget* box = dialog()->control("isoMred");
    const auto* index = dialog()->findChild<QLabel*>("isoMredIndex");
    QVERIFY(box && index);
    const QImage image = dialog()->grab().toImage();
    // Both rectangles are mapped to the dialog's coordinates, which are those of the grabbed
    // image.
    const QRect boxArea(box->mapTo(dialog(), QPoint(0, 0)), box->size());
    const QRect indexArea(index->mapTo(dialog(), QPoint(0, 0)), index->size());
    const int top = std::min(boxArea.top(), indexArea.top());
    const int bottom = std::max(boxArea.bottom(), indexArea.bottom());
    // Tells whether column x holds at least one dark pixel within the height that the box and the
    // index cover together.
    auto inked = [&](int x) {
        for (int y = top; y <= bottom; ++y)
            if (qGray(image.pixel(x, y)) < 128) return true;
        return false;
    };
    int widestGap = 0;
    int gap = 0;
    bool started = false;
    // From within the "m" at the end of the box's text to the end of the index.
    for (int x = boxArea.right() - 8; x <= indexArea.right(); ++x) {
        if (inked(x)) {
            // A gap counts once ink follows it, and only if ink came before it. Blank columns
            // ahead of the first letter or after the last are left out: ink, blank, blank, ink,
            // blank gives 2.
            if (started) widestGap = std::max(widestGap, gap);
            started = true;
            gap = 0;
        } else {
            ++gap;
        }
    }
    // Without any ink the widest gap would stay 0 and the next check would pass on an empty
    // picture.
    QVERIFY(started);
    QVERIFY2(widestGap <= 3, qPrintable(QString::number(widestGap)));
}

void DimensionsDialogTest::notchWindowComputesTheRadius_data() {
    QTest::addColumn<int>("gearing");
    QTest::addColumn<int>("gear");
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QColor>("colour");
    // Rog1, Rog2 of the default pair at rhoa0g = 0.5 (ISO 6336-3 root fillet at Teta); the annulus's
    // notch is half the edge radius.
    QTest::newRow("pinion") << 1 << 1 << "1.735" << QString::fromUtf8("ρ<sub>g1</sub> =") << kPinionColour;
    QTest::newRow("wheel") << 1 << 2 << "1.471" << QString::fromUtf8("ρ<sub>g2</sub> =") << kWheelColour;
    QTest::newRow("annulus") << 2 << 2 << "0.250" << QString::fromUtf8("ρ<sub>g2</sub> =") << kWheelColour;
}

void DimensionsDialogTest::notchWindowComputesTheRadius() {
    QFETCH(int, gearing);
    QFETCH(int, gear);
    QFETCH(QString, radius);
    QFETCH(QString, symbol);
    QFETCH(QColor, colour);
    dialog()->hide();
    // The rows with gearing 1 use the data set of the program start as it is; the annulus row
    // changes the type and takes the defaults of internal gearing.
    if (gearing != gearcap::switchCode(g_.gearingType)) {
        g_.gearingType = *gearcap::switchOfCode<gearcap::Gearing>(gearing);
        gearcap::resetToDefaults(g_, ui_);
    }
    TRog_F* notch = windows_->grindingNotch();
    QLineEdit* edit = notch->edgeRadiusField();
    bool enabledWithoutDepth = true;
    gearcap::testing::closeNextModal([&](QWidget*) { enabledWithoutDepth = edit->isEnabled(); });
    // First without a notch depth: the field is locked, and closing the window makes openFor
    // return false. The flag starts as true, so a callback that did not run would be noticed.
    QVERIFY(!notch->openFor(gear));
    QVERIFY(!enabledWithoutDepth);

    // A depth above zero is what unlocks the edge radius field.
    g_.tg[gear] = 0.2;
    QString shown;
    // openFor blocks in its own event loop, so the typing is queued here and runs once that loop
    // has started. The last click closes the window and lets openFor return true.
    QTimer::singleShot(0, [&] {
        QTest::keyClicks(edit, "0.5");
        QTest::keyClick(edit, Qt::Key_Return);
        shown = edit->text();
        QTest::mouseClick(notch->useItButton(), Qt::LeftButton);
    });
    QVERIFY(notch->openFor(gear, "Rog1"));
    QCOMPARE(shown, QString("0.5"));
    QCOMPARE(notch->resultLabel()->text(), radius);
    QCOMPARE(notch->resultLabel()->palette().color(QPalette::WindowText), colour);
    bool symbolShown = false;
    for (const QLabel* label : notch->findChildren<QLabel*>())
        symbolShown |= label->text() == symbol;
    QVERIFY(symbolShown);
    QVERIFY(g_.notchEntered);
    QVERIFY(ui_.messages.empty());
}

void DimensionsDialogTest::notchWindowRefusesANegativeRadius() {
    dialog()->hide();
    TRog_F* notch = windows_->grindingNotch();
    g_.tg[1] = 0.2;
    // Prepared and shown by hand and not through openFor, so that nothing blocks and the test can
    // type in plain sequence.
    gearcap::startNotchWindow(g_, 1);
    notch->refresh();
    notch->show();
    // Qt reports a focus widget only while a window of the program is active, and the check on the
    // focus below relies on that.
    QApplication::setActiveWindow(notch);
    QVERIFY(QTest::qWaitForWindowActive(notch));
    QLineEdit* edit = notch->edgeRadiusField();
    edit->setFocus();
    QTest::keyClicks(edit, "-1");
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(ui_.messageTexts(), std::vector<std::string>{"Invalid input"});
    QCOMPARE(QApplication::focusWidget(), edit);
    QVERIFY(!g_.notchEntered);
    QCOMPARE(notch->resultLabel()->text(), QString());
}

void DimensionsDialogTest::escClosesTheNotchWindowAndTheModuleTable() {
    dialog()->hide();
    // The list type is spelled out because the two windows are of different classes, from which a
    // braced list cannot deduce a common one.
    for (QDialog* window :
         std::initializer_list<QDialog*>{windows_->grindingNotch(), windows_->moduleTable()}) {
        window->show();
        QApplication::setActiveWindow(window);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }
}

void DimensionsDialogTest::moduleTableShowsTheRows() {
    TTabulka_modulu* table = windows_->moduleTable();
    QCOMPARE(table->windowTitle(), QString::fromUtf8("Table of modules [mm] by ČSN 01 4608"));
    QStringList texts;
    for (const QLabel* label : table->findChildren<QLabel*>())
        texts << label->text();
    // count() looks for labels with exactly this text, so the heading must stand over four
    // separate blocks of the table.
    QCOMPARE(texts.count("Row  1    Row  2"), 4);
    QVERIFY(texts.contains("1,125"));
    QVERIFY(texts.contains("100"));
}

QTEST_MAIN(DimensionsDialogTest)
#include "dimensions_dialog_test.moc"
