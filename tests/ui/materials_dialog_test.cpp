// The dialog "Input of material parameters": kinds, table picks, refusals, the scale, quality, form
// and pitting controls, and Ok.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "dialog_driver.h"
#include "materials/material_kinds.h"
#include "ui/field_binding.h"
#include "ui/material_table_window.h"
#include "ui/materials_dialog.h"
#include "window_fixture.h"

using namespace gearcap;
using gearcap::testing::closeNextModal;
using gearcap::testing::lastMessage;

// Works through the materials dialog the way a user does, by picking kinds, typing into fields,
// clicking radio buttons and boxes and closing with Ok or Esc, and checks both the shown text and
// the data set f->g. init builds a new fixture and opens the dialog before each test, so every
// test starts from the case-hardened defaults of both gears. Index 1 is the pinion and 2 the
// wheel, in the control names as in the arrays of the data set. Refusals are read from the
// messages recorded in f->ui.
class MaterialsDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<gearcap::testing::WindowFixture> f;
    ui::TMaterialy_F* dialog() { return f->windows->materials(); }
    QLineEdit* edit(const char* symbol) { return dialog()->edit(symbol); }
    QString text(const char* symbol) { return edit(symbol)->text(); }
    // Gear 1 is the pinion; any other number gives the list of the wheel.
    QComboBox* kinds(int gear) {
        return qobject_cast<QComboBox*>(dialog()->control(gear == 1 ? "materialKind1" : "materialKind2"));
    }
    QCheckBox* box(const char* symbol) { return qobject_cast<QCheckBox*>(dialog()->control(symbol)); }

    // The driver returns with the dialog still open, so the tests can work in it without a modal
    // handler.
    void open() { QVERIFY(gearcap::testing::DialogDriver{dialog()}.open()); }
    // The user picks kind `kind` from the list of the gear.
    void chooseKind(int gear, int kind) {
        // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so
        // the signal is emitted by hand. The index is set first, so that whoever receives the
        // signal already finds the new kind in the list.
        kinds(gear)->setCurrentIndex(kind);
        emit kinds(gear)->activated(kind);
    }
    // Types into the field and leaves it with Enter.
    void type(const char* symbol, const char* typed) {
        gearcap::testing::typeOverAndEnter(edit(symbol), QString::fromLatin1(typed));
    }

  private slots:
    void init() {
        f = std::make_unique<gearcap::testing::WindowFixture>();
        open();
    }
    void cleanup() { f.reset(); }

    void opensWithTheCaseHardenedStartValuesOfBothGears() {
        QCOMPARE(dialog()->windowTitle(), QStringLiteral("Input of material parameters"));
        for (int gear : {1, 2})
            QCOMPARE(kinds(gear)->currentText(), QStringLiteral("Case-hardened steel - Eh"));
        QCOMPARE(text("SigmaHlim1"), QStringLiteral("1500"));
        QCOMPARE(text("materialDesignation2"), QStringLiteral("14 220"));
        // The radio values stand for the units: 1 Brinell, 2 Vickers, 3 Rockwell. The index of the
        // hardness label follows them, here HV.
        QVERIFY(dialog()->radio("hardnessUnit1", 2)->isChecked());
        QVERIFY(box("qualityMQ2")->isChecked());
        QCOMPARE(dialog()->label("hardness1")->text(), QStringLiteral("V<sub>HV1</sub>"));
        // The indices run from 0 to 11; the tests below pick the kinds by these positions, so a
        // new order of the list would change what they choose.
        QCOMPARE(kinds(1)->count(), 12);
        QCOMPARE(dialog()->tableButton(1)->text(), QStringLiteral("Choose  ISO"));
        QCOMPARE(dialog()->tableButton(2)->text(), QStringLiteral("Choose ISO"));
    }

    void showingTheDialogEndsTheServiceLifeResults() {
        // Set by hand as if service life results were there; refresh on the open dialog must take
        // them back.
        f->g.serviceLifeOn = true;
        dialog()->refresh();
        QVERIFY(!f->g.serviceLifeOn);
    }

    void greyCastIronForTheWheelFillsItsGroup() {
        chooseKind(2, 4);
        QCOMPARE(text("SigmaFlim2"), QStringLiteral("46"));
        QCOMPARE(text("E2"), QStringLiteral("118000"));
        QCOMPARE(text("ro_steel2"), QStringLiteral("7200"));
        // Large numbers are shown in full, without an exponent.
        QCOMPARE(text("NHlim2"), QStringLiteral("2000000"));
        QVERIFY(dialog()->radio("hardnessUnit2", 1)->isChecked());
        QVERIFY(box("qualityML2")->isChecked() && box("qualityMQ2")->isChecked());
        QVERIFY(!box("qualityME2")->isChecked());
        QCOMPARE(dialog()->label("hardness2")->text(), QStringLiteral("V<sub>HB2</sub>"));
        QCOMPARE(text("SigmaFlim1"), QStringLiteral("425")); // the pinion keeps its material
    }

    // Core hardness for "Eh" only; yield limit, quality and pitting shown by kind; the S-N course
    // fields and the form radios for the kinds that let them be chosen.
    void theKindEnablesAndShowsItsControls_data() {
        // "kind" is the index in the list; each further column is the expected state of one
        // control or group of controls. Only "Other material" opens the S-N course fields, and it
        // alone hides the quality boxes.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("core");
        QTest::addColumn<bool>("yield");
        QTest::addColumn<bool>("course");
        QTest::addColumn<bool>("form");
        QTest::addColumn<bool>("quality");
        QTest::addColumn<bool>("pitting");
        QTest::newRow("St") << 0 << false << true << false << true << true << true;
        QTest::newRow("GG") << 4 << false << false << false << false << true << false;
        QTest::newRow("V") << 5 << false << true << false << true << true << true;
        QTest::newRow("Eh") << 6 << true << false << false << false << true << true;
        QTest::newRow("IF") << 7 << false << false << false << true << true << true;
        QTest::newRow("NT") << 8 << false << false << false << false << true << false;
        QTest::newRow("Other material") << 11 << false << true << true << true << false << false;
    }
    void theKindEnablesAndShowsItsControls() {
        QFETCH(int, kind);
        chooseKind(1, kind);
        // QTEST compares with the column of the given name, so the columns need not be fetched one
        // by one.
        QTEST(edit("coreHardness1")->isEnabled(), "core");
        QTEST(edit("Re1")->isVisible(), "yield");
        QTEST(dialog()->label("Re1")->isVisible(), "yield");
        // The four course fields are expected to switch together, so one column covers them all.
        for (const char* course : {"NHlim1", "NFlim1", "qH1", "qF1"})
            QTEST(edit(course)->isEnabled(), "course");
        QTEST(dialog()->radio("materialForm1", 2)->isEnabled(), "form");
        QTEST(box("qualityML1")->isVisible(), "quality");
        QTEST(box("pittingAllowed1")->isVisible(), "pitting");
        // Not the same field as qH1: this one stays enabled for every kind in the rows, even where
        // the course fields are locked.
        QVERIFY(edit("qH_1")->isEnabled());
    }

    void invalidNumbersShowTheMessageAndKeepTheFocus_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Ny2 refuses both 0 and a fraction, the stress limit a negative value. Text that is no
        // number has a message of its own, which quotes what was typed.
        QTest::newRow("Ny2 = 0") << "Ny2"
                                 << "0"
                                 << "Invalid input";
        QTest::newRow("Ny2 = 1.5") << "Ny2"
                                   << "1.5"
                                   << "Invalid input";
        QTest::newRow("negative limit") << "SigmaHlim1"
                                        << "-5"
                                        << "Invalid input";
        QTest::newRow("no number") << "E1"
                                   << "abc"
                                   << "Invalid input: \"abc\" is not a number";
    }
    void invalidNumbersShowTheMessageAndKeepTheFocus() {
        QFETCH(QString, symbol);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // Kept in a variable because edit and type take a plain character pointer, which must stay
        // valid through the checks below.
        const std::string name = symbol.toStdString();
        type(name.c_str(), typed.toLatin1().constData());
        QCOMPARE(lastMessage(f->ui), message.toStdString());
        // Enter would normally leave the field; after a refusal the focus must be back on it, with
        // the typed text kept for correction.
        QCOMPARE(QApplication::focusWidget(), edit(name.c_str()));
        QCOMPARE(edit(name.c_str())->text(), typed);
    }

    void theModulusAndTheKneesAreRedisplayedInTheStandardFormat() {
        type("E1", "2.1e5");
        QCOMPARE(text("E1"), QStringLiteral("210000"));
        // The fields of the knees can be edited for this kind only, so it has to be chosen before
        // typing into NFlim2.
        chooseKind(2, kOtherMaterialKind);
        type("NFlim2", "4e6");
        QCOMPARE(text("NFlim2"), QStringLiteral("4000000"));
        type("Rm1", "1.1e3"); // other fields keep the text as typed
        QCOMPARE(text("Rm1"), QStringLiteral("1.1e3"));
        type("E2", "-2e5");
        QCOMPARE(text("E2"), QStringLiteral("-2e5")); // refused: kept for mending
    }

    void aYieldLimitAtTheStrengthIsRefusedAndAProofStressRelabelsTheField() {
        chooseKind(1, 5); // V: Rm1 = 326
        QCOMPARE(dialog()->label("Re1")->text(), QStringLiteral("R<sub>e1</sub> [MPa]"));
        // 400 is above the strength of 326, so the entry is refused and the focus stays on the
        // field.
        type("Re1", "400");
        QCOMPARE(lastMessage(f->ui),
                 std::string("Pinion material yield limit must be smaller than strength limit"));
        QCOMPARE(QApplication::focusWidget(), edit("Re1"));
        // The strength has to be raised first: against the old 326 the yield limit of 900 would be
        // refused too.
        type("Rm1", "1000");
        type("Re1", "900");
        QCOMPARE(f->g.Re[1], 900.0);
        QCOMPARE(dialog()->label("Re1")->text(), QStringLiteral("R<sub>0,2-1</sub> [MPa]"));
    }

    void anotherMaterialFollowsItsStrengthInTheStaticFactor() {
        chooseKind(2, kOtherMaterialKind);
        type("Rm2", "1275");
        type("SigmaFlim2", "300"); // YN2stat = 1275 / (300 · 2) = 2.125
        // The factor is worked out again as soon as the strength and the stress limit are
        // accepted, without waiting for Ok. QCOMPARE allows a tiny rounding difference between
        // doubles.
        QCOMPARE(f->g.YNstat[2], 2.125);
        type("NFlim2", "5000000");
        QCOMPARE(text("NFlim2"), QStringLiteral("5000000"));
    }

    void rockwellConvertsBothHardnessesAndRelabelsThem() {
        chooseKind(1, 5); // V, Vickers 135
        type("hardness1", "300");
        // One click converts both values of the gear, including the core hardness, whose field is
        // locked for this kind. The checks compare only the leading digits, so later decimals
        // don't matter.
        dialog()->radio("hardnessUnit1", 3)->click();
        QCOMPARE(f->g.hardnessUnit[1], std::string("HRC"));
        QCOMPARE(text("hardness1").left(5), QStringLiteral("29.06")); // the Vickers-Rockwell polynomial
        QCOMPARE(dialog()->label("coreHardness1")->text(), QStringLiteral("J<sub>HRC1</sub>"));
        QCOMPARE(text("coreHardness1").left(4), QStringLiteral("3.05")); // 135 HV
    }

    void rockwellIsRefusedForABrinellKindOnBrinell() {
        chooseKind(2, 0); // St, Brinell 110
        dialog()->radio("hardnessUnit2", 3)->click();
        // The click is undone without a message: the radio button goes back to Brinell, and
        // neither the unit nor the value changes.
        QVERIFY(dialog()->radio("hardnessUnit2", 1)->isChecked());
        QCOMPARE(f->g.hardnessUnit[2], std::string("HWB"));
        QCOMPARE(text("hardness2"), QStringLiteral("110"));
        QVERIFY(f->ui.messages.empty());
    }

    void tickingMLBesideMEIsUndone() {
        chooseKind(1, 0); // St: "ML, MQ"
        // Traced from "ML, MQ": unticking ML leaves "MQ", ticking ME gives "MQ, ME", and ticking
        // ML again is taken back because ME is set.
        box("qualityML1")->click();
        box("qualityME1")->click();
        QCOMPARE(f->g.qualityGrade[1], std::string("MQ, ME"));
        box("qualityML1")->click();
        QVERIFY(!box("qualityML1")->isChecked());
        QCOMPARE(f->g.qualityGrade[1], std::string("MQ, ME"));
        // Unticking MQ and then ME would leave no grade at all, so ML is ticked by itself.
        box("qualityMQ1")->click();
        box("qualityME1")->click();
        QVERIFY(box("qualityML1")->isChecked()); // none left: ML
    }

    void theFormRadiosSetTheFormText() {
        chooseKind(1, 5);
        dialog()->radio("materialForm1", 2)->click();
        QCOMPARE(f->g.materialForm[1], std::string("cast"));
    }

    void thePittingSwitchMovesTheContactKnee() {
        // The first click moves the knee to 1e9 load cycles, the second brings it back to 5e7, so
        // the switch works in both directions.
        box("pittingAllowed1")->click();
        QCOMPARE(text("NHlim1"), QStringLiteral("1000000000"));
        box("pittingAllowed1")->click();
        QCOMPARE(text("NHlim1"), QStringLiteral("50000000"));
    }

    void choosingFromTheTableFillsTheGroup() {
        closeNextModal([](QWidget* modal) {
            auto* table = qobject_cast<ui::TMaterialova_tabulka*>(modal);
            QVERIFY(table);
            QCOMPARE(
                table->windowTitle(),
                QStringLiteral("Choice of material properties    (ISO 6336-5, tab.1)             PINION"));
            // The line picked is a through-hardened steel, so the table changes the kind as well
            // as the values of the gear.
            table->selectLine(16);
            table->pickSelected();
        });
        dialog()->tableButton(1)->click();
        QCOMPARE(kinds(1)->currentText(), QStringLiteral("Through-hardened steel(carbon, alloy) - V"));
        QCOMPARE(text("SigmaHlim1"), QStringLiteral("702"));
        QCOMPARE(text("Rm1"), QStringLiteral("617"));
        // The table line brings no yield limit; the 0 marks it as still to be entered, and Ok
        // refuses it below.
        QCOMPARE(text("Re1"), QStringLiteral("0"));
        QVERIFY(edit("Re1")->isVisible());
        QCOMPARE(text("materialDesignation1"), QString());
        QVERIFY(dialog()->radio("materialForm1", 1)->isChecked());
        QVERIFY(box("qualityME1")->isChecked() && !box("qualityMQ1")->isChecked());

        // Ok now asks for the yield limit and stays open with the focus on it.
        QApplication::setActiveWindow(dialog());
        // The dialog was made active again just before, because QApplication::focusWidget gives a
        // widget only if a window of the program is active, and the table had been in front.
        dialog()->accept();
        QCOMPARE(lastMessage(f->ui), std::string("Pinion material yield limit is missing"));
        QVERIFY(dialog()->isVisible());
        QCOMPARE(QApplication::focusWidget(), edit("Re1"));
    }

    void aCancelledTableChangesNothing() {
        // A full copy by value, so later changes to the data set don't reach it.
        const GearPair before = f->g;
        closeNextModal();
        dialog()->tableButton(2)->click();
        QCOMPARE(f->g.SigmaHlim[2], before.SigmaHlim[2]);
        QCOMPARE(f->g.materialType[2], before.materialType[2]);
        QCOMPARE(f->g.materialDesignation[2], before.materialDesignation[2]);
    }

    void okNormalizesTheHardnessAndCloses() {
        dialog()->radio("hardnessUnit1", 1)->click(); // Eh held in Brinell ...
        type("SigmaHlim2", "1400");                   // ... and a field left by Ok
        edit("SigmaHlim2")->setFocus();
        // Typed behind the 1400 without Enter, so the field holds 14000 while the data set still
        // has 1400. Ok must take over this open entry before it closes.
        QTest::keyClicks(edit("SigmaHlim2"), QStringLiteral("0"));
        dialog()->accept();
        QVERIFY(!dialog()->isVisible());
        // Ok brings the unit back to Vickers for case-hardened steel, although Brinell was chosen
        // above.
        QCOMPARE(f->g.hardnessUnit[1], std::string("HV"));
        QCOMPARE(f->g.SigmaHlim[2], 14000.0);
    }

    void escClosesWithWhatWasAccepted() {
        type("SigmaFlim1", "400");
        edit("SigmaFlim2")->setFocus();
        edit("SigmaFlim2")->selectAll();
        // Left without Enter on purpose. Unlike Ok, Esc drops the open entry unchecked: no message
        // for -1, and the wheel keeps 425, while the 400 accepted before stays.
        QTest::keyClicks(edit("SigmaFlim2"), QStringLiteral("-1"));
        QTest::keyClick(edit("SigmaFlim2"), Qt::Key_Escape);
        QVERIFY(!dialog()->isVisible());
        QCOMPARE(f->g.SigmaFlim[1], 400.0);
        QCOMPARE(f->g.SigmaFlim[2], 425.0);
        QVERIFY(f->ui.messages.empty());
    }

    void f1OpensTheMaterialHelpPage() {
        // Pressed in a field, F1 leads to the page of this dialog, not to the contents page it
        // opens from the main window.
        QTest::keyClick(edit("E1"), Qt::Key_F1);
        QVERIFY(f->windows->help()->isVisible());
        QVERIFY(f->windows->help()->currentPage().endsWith(QStringLiteral("31.html")));
    }
};

// Gives this file a main function of its own, so it builds as a separate test program.
QTEST_MAIN(MaterialsDialogTest)
#include "materials_dialog_test.moc"
