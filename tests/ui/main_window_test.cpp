// The main window: what it shows after start and after a run, and its method choices.
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>

#include "dialog_rules/field_registry.h"
#include "files/data_set_values.h"
#include "ui/confirmation_dialog.h"
#include "ui/courses_window.h"
#include "ui/dimensions_dialog.h"
#include "ui/geometry_dialog.h"
#include "ui/main_window.h"
#include "ui/qt_user_port.h"
#include "ui/result_style.h"
#include "window_fixture.h"

using namespace gearcap;
using gearcap::testing::closeNextModal;

// Drives the main window with mouse clicks, typed entries and direct calls of showOutcome, then
// compares labels, colours, radio buttons and messages with the data set. Qt Test runs init before
// each test slot and cleanup after it, so every test and every data row works on its own
// WindowFixture: g is the data set, ui the port that records messages and questions, windows the
// set of windows. Slots ending in _data supply rows for the slot of the same name. Where a click
// opens a modal dialog, its handler is queued before the click, because the click returns only
// after the dialog has closed.
class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<gearcap::testing::WindowFixture> f;
    ui::TForm1* window() { return f->windows->mainWindow; }
    // Looks up by object name, so the strings used here must match the names set in the window;
    // findChild returns null for an unknown one.
    QPushButton* command(const char* name) { return window()->findChild<QPushButton*>(name); }
    // Looks up by the shown text, which must match exactly, such as the two spaces in "ISO  C".
    QRadioButton* choice(const QString& text) { return gearcap::testing::radioButtonByText(window(), text); }
    // Adds 1 for each visible value of both columns. isVisible is true only if the parents are
    // visible too, so the count means something only once init has shown the window. The symbol is
    // passed with its size, so it need not end in a null character.
    int visibleResults() {
        int visible = 0;
        for (const ResultField& field : bendingColumn())
            visible += window()
                           ->resultValue(QString::fromUtf8(field.symbol.data(), field.symbol.size()))
                           ->isVisible();
        for (const ResultField& field : contactColumn())
            visible += window()
                           ->resultValue(QString::fromUtf8(field.symbol.data(), field.symbol.size()))
                           ->isVisible();
        return visible;
    }
    // The count visibleResults reaches when every value is shown. Comparing with this sum, or with
    // 0, also catches a column that is only partly shown or hidden.
    static int columnFields() { return static_cast<int>(bendingColumn().size() + contactColumn().size()); }
    // Reads the WindowText role, the one a QLabel draws its plain text with.
    QColor colourOf(const char* symbol) {
        return window()->resultValue(QString::fromLatin1(symbol))->palette().color(QPalette::WindowText);
    }

  private slots:
    // Waits until the window is exposed, since the visibility checks and the typed entries need a
    // window that is really on screen. If the wait fails, Qt Test skips the test itself.
    void init() {
        f = std::make_unique<gearcap::testing::WindowFixture>();
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }
    // Destroys the windows before the next init builds new ones. Without it the assignment in init
    // would create the second set while the first still exists.
    void cleanup() { f.reset(); }

    // Compares whole lists, so a window that is missing, added, doubled or moved makes the test
    // fail.
    void everyWindowIsCreatedOnceInItsOrder() {
        const QStringList expected{"TForm1",
                                   "TGeometrie_F",
                                   "TMaterialy_F",
                                   "TRozmery_F",
                                   "TPresnost_F",
                                   "TZatizeni_F",
                                   "TSpektrum_F",
                                   "THelp_1",
                                   "THelp_2",
                                   "TTabulka_modulu",
                                   "TRog_F",
                                   "THlaseni_",
                                   "TPudorysne_schema",
                                   "TKHbeta_F",
                                   "TSouc_F",
                                   "TZivotnost_F",
                                   "TPrubehy_F",
                                   "TPrubehy_jednF",
                                   "TPlatnost_F",
                                   "TKHbeta_C",
                                   "TMaterialova_tabulka",
                                   "THavarie_",
                                   "ToothFormWindow"};
        QStringList created;
        // className gives the name with its namespaces; the last section after "::" is kept, so
        // "ui::TForm1" becomes "TForm1".
        for (QWidget* w : f->windows->creationOrder())
            created << QString::fromLatin1(w->metaObject()->className()).section(QStringLiteral("::"), -1);
        QCOMPARE(created, expected);
    }

    // The save command is enabled even without results. The flag resultsToSave tells the two cases
    // apart: false here, true after a run.
    void afterStartNoResultIsVisibleAndSaveDataSavesTheInputs() {
        QCOMPARE(visibleResults(), 0);
        QVERIFY(command("saveData")->isEnabled());
        QVERIFY(!window()->view().resultsToSave);
        QVERIFY(!command("drawResults")->isVisible());
        QVERIFY(!command("damages")->isVisible());
        QVERIFY(!command("validityRestrictions")->isVisible());
        QVERIFY(!window()->findChild<QWidget*>("schematization")->isVisible());
    }

    void calculationWithDefaultsShowsBothColumnsAndGeometryHidesThem() {
        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        // The failure text may be evaluated even when the check passes, so front() is taken only
        // if there is a message.
        QVERIFY2(f->ui.messages.empty(), f->ui.messages.empty() ? "" : f->ui.messages.front().text.c_str());
        QCOMPARE(visibleResults(), columnFields());
        QVERIFY(window()->view().resultsToSave);
        QVERIFY(command("drawResults")->isVisible());
        QVERIFY(command("damages")->isVisible());
        // The default pair: Ft = 2000 * 2500 / 80 = 62500 N, one level.
        QCOMPARE(f->g.FtF, 62500.0);

        // Set inside the handler, so it stays false both when no dialog opens and when a different
        // one does.
        bool geometryOpened = false;
        gearcap::testing::acceptNextModal(
            [&](QWidget* modal) { geometryOpened = modal == f->windows->geometry(); });
        QTest::mouseClick(command("geometry"), Qt::LeftButton);
        QVERIFY(geometryOpened);
        // The dialog was accepted with nothing typed in it, and the results are gone all the same:
        // opening it is enough to require a new run.
        QCOMPARE(visibleResults(), 0);
        QVERIFY(!window()->view().resultsToSave);
    }

    // Writes 7 into mn before each of the two switches, so each has to restore 4 by itself. The
    // inputs then differ from the defaults and the switch asks first; the test sets no answer and
    // relies on the fixture's port to go on.
    void internalAndBackToExternalResetsTheInputsAndLeavesKHbetaDirect() {
        f->g.mn = 7;
        f->g.KHbeta = 1.8;
        QTest::mouseClick(choice("Internal"), Qt::LeftButton);
        QCOMPARE(f->g.gearingType, Gearing::Internal);
        // The wheel of an internal gearing has a negative number of teeth: -40 here, and 40 again
        // after the way back.
        QCOMPARE(f->g.z[2], -40.0);
        f->g.mn = 7;
        QTest::mouseClick(choice("External"), Qt::LeftButton);
        QCOMPARE(f->g.gearingType, Gearing::External);
        QCOMPARE(f->g.mn, 4.0);
        QCOMPARE(f->g.z[2], 40.0);
        // 1.8 was written at the start, so 1.3 shows that the defaults were loaded again, with
        // KHbeta given directly as a number.
        QCOMPARE(f->g.KHbeta, 1.3);
        QVERIFY(f->g.KHbetaGiven);
        QVERIFY(choice("External")->isChecked());
    }

    // The gearing choice replaces every input: it asks first unless the inputs are the defaults of
    // the gearing in force; Cancel leaves the choice, every input and the results as they were.
    void theGearingChoiceAsksBeforeItReplacesTheInputs_data() {
        // In the first row no question is expected, so goOn is no answer there; it is true only to
        // take the test past its early return for Cancel.
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("goOn");
        QTest::newRow("defaults: no question") << false << true;
        QTest::newRow("typed inputs, Cancel") << true << false;
        QTest::newRow("typed inputs, Continue") << true << true;
    }
    void theGearingChoiceAsksBeforeItReplacesTheInputs() {
        QFETCH(bool, typed);
        QFETCH(bool, goOn);
        // Enters the values through the field rules, as typed input is, and makes sure that each
        // was accepted before the choice is tried.
        if (typed) {
            QVERIFY(findFieldRule("mn")->accept(f->g, f->ui, "5").accepted);
            QVERIFY(findFieldRule("z1")->accept(f->g, f->ui, "21").accepted);
        }
        // Runs the calculation first, so that there are visible results which Cancel must keep and
        // Continue must hide.
        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        // Taken after the run, because the run writes its results into the same data set; an
        // earlier copy would differ even if Cancel changed nothing.
        const auto before = gearcap::testing::allValues(f->g);
        // Drops what the port has recorded so far, so that the checks below see only what the
        // gearing choice causes.
        f->ui.clear();
        f->ui.continueAnswers = {goOn};
        QTest::mouseClick(choice("Internal"), Qt::LeftButton);
        // Comparing the whole list proves that the question came exactly once for typed inputs and
        // not at all for the defaults.
        QCOMPARE(
            f->ui.continueQuestions,
            typed ? std::vector<std::string>{"Internal gearing starts from its own defaults; your inputs are "
                                             "replaced."}
                  : std::vector<std::string>{});
        // The click has already checked Internal, so after Cancel the window must set External
        // again as well as leave the data alone.
        if (!goOn) {
            QVERIFY(gearcap::testing::allValues(f->g) == before);
            QVERIFY(choice("External")->isChecked());
            QVERIFY(!choice("Internal")->isChecked());
            QCOMPARE(visibleResults(), columnFields());
            return;
        }
        QCOMPARE(f->g.gearingType, Gearing::Internal);
        QCOMPARE(f->g.mn, 4.0);
        QCOMPARE(f->g.z[2], -40.0);
        QVERIFY(choice("Internal")->isChecked());
        QCOMPARE(visibleResults(), 0);
        // Nothing typed since: back to external without a question.
        QTest::mouseClick(choice("External"), Qt::LeftButton);
        // The record was not cleared after the first switch, so a second question would raise the
        // count to 2, or to 1 in the row without typed inputs.
        QCOMPARE(f->ui.continueQuestions.size(), size_t{typed ? 1u : 0u});
        QCOMPARE(f->g.gearingType, Gearing::External);
    }

    // The question as the window system shows it: Continue, and Cancel taken by Enter and Esc.
    void theQtPortAsksWithContinueAndCancel() {
        // Each key gets a box of its own, as the key press closes it. Both must return false, so a
        // hasty Enter does not replace the inputs.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            closeNextModal([key](QWidget* modal) { QTest::keyClick(modal, key); });
            QVERIFY(!ui::QtUserPort().askToContinue("Internal gearing starts from its own defaults"));
        }
        QStringList texts;
        closeNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // QVERIFY returns from the handler only; the test that queued it runs on.
            QVERIFY(box);
            // Collects all texts before the click below, which closes the box. The ampersand is
            // removed because it only marks the shortcut letter of a button.
            for (QAbstractButton* button : box->buttons())
                texts << button->text().remove(QLatin1Char('&'));
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QStringLiteral("Continue")) button->click();
        });
        QVERIFY(ui::QtUserPort().askToContinue("Internal gearing starts from its own defaults"));
        // The order of the buttons depends on the platform, so the texts are sorted before the
        // comparison: "Cancel" comes before "Continue".
        texts.sort();
        QCOMPARE(texts, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Continue")}));
    }

    // Starts from a spectrum, so that the change to one level is seen to come from the click. The
    // one click changes the loading, the KHbeta method and its variant, and withdraws the directly
    // given KHbeta.
    void methodCForcesOneLevelLoadingAndKHbetaByMethodC() {
        f->g.loadInputMethod = LoadInput::Spectrum;
        QTest::mouseClick(choice("ISO  C"), Qt::LeftButton);
        QVERIFY(kvByMethodC(f->g));
        QCOMPARE(f->g.loadInputMethod, LoadInput::OneLevel);
        QCOMPARE(f->g.KHbetaMethod, KHbetaSource::MethodC);
        QCOMPARE(f->g.methodCVariant, std::string("a"));
        QVERIFY(!f->g.KHbetaGiven);
        QVERIFY(choice("ISO  C")->isChecked());
    }

    // Every input command hides the results before its dialog opens.
    void everyInputCommandHidesTheResultsAndOpensItsDialog_data() {
        // "command" is the object name of the button in the main window, "dialog" the class name
        // of the dialog without its namespace.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Geometry") << "geometry"
                                  << "TGeometrie_F";
        QTest::newRow("Accuracy") << "accuracy"
                                  << "TPresnost_F";
        QTest::newRow("Materials") << "materials"
                                   << "TMaterialy_F";
        QTest::newRow("Dimensions") << "dimensions"
                                    << "TRozmery_F";
        QTest::newRow("KHß") << "khbeta"
                             << "TKHbeta_F";
        QTest::newRow("Other factors") << "otherFactors"
                                       << "TSouc_F";
        QTest::newRow("Load") << "load"
                              << "TZatizeni_F";
        QTest::newRow("Service life") << "serviceLife"
                                      << "TZivotnost_F";
    }
    void everyInputCommandHidesTheResultsAndOpensItsDialog() {
        QFETCH(QString, command);
        QFETCH(QString, dialog);
        // The accuracy dialog opens through the port, after the checks of its command.
        f->ui.windows = f->windows.get();
        // The local variable command, fetched from the row, hides the member function of that
        // name, hence this->. The run is needed so that there are results to hide.
        QTest::mouseClick(this->command("calculation"), Qt::LeftButton);
        QCOMPARE(visibleResults(), columnFields());
        QString opened;
        // -1 can't be a count, so a dialog that never opened isn't mistaken for hidden results.
        int shownResults = -1;
        gearcap::testing::acceptNextModal([&](QWidget* modal) {
            opened = QString::fromLatin1(modal->metaObject()->className()).section(QStringLiteral("::"), -1);
            // Counted while the dialog is open. A count after the click would also accept results
            // that were hidden only when the dialog closed.
            shownResults = visibleResults();
        });
        QTest::mouseClick(this->command(qPrintable(command)), Qt::LeftButton);
        QCOMPARE(opened, dialog);
        QCOMPARE(shownResults, 0);
        QVERIFY(!window()->view().resultsToSave);
    }

    // The range checks of ISO 1328-1 go through the port, which opens the accuracy dialog.
    void accuracyChecksTheRangeOfTheStandardAndOpensItsDialog() {
        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        // Written straight into the data set, past the field rules, so that the command's own
        // range check meets the value.
        f->g.mn = 80;
        QTest::mouseClick(command("accuracy"), Qt::LeftButton);
        QVERIFY(!f->ui.messages.empty());
        // Looks only for the entry on mn, so the test does not depend on the rest of the message.
        QVERIFY(f->ui.messages.front().text.find("- allowable normal module mn") != std::string::npos);
        // The fixture's port has been given no windows here, so the request is read from its
        // record and no modal handler is needed.
        QCOMPARE(f->ui.dialogs.back().dialog, DialogId::Accuracy);
    }

    // Tjm = 7500 N m: SigmaF1 = 2300 MPa is above SigmaFP1stat = 1953 MPa.
    void aOneLevelRunAboveTheStaticLimitShowsDashesAndRedMaximumStress() {
        // By the formula of the default pair this gives Ft = 2000 * 7500 / 80 = 187500 N, three
        // times the default force.
        QVERIFY(findFieldRule("Tjm")->accept(f->g, f->ui, "7500").accepted);
        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        // Confirms the premise first: the dashes below mean something only if the stress has
        // really reached the static limit. Reaching it counts, hence >=.
        QVERIFY(f->g.SigmaF[1] >= f->g.SigmaFPstat[1]);
        QCOMPARE(window()->resultValue("SF1")->text(), QStringLiteral("----"));
        QCOMPARE(window()->resultValue("SigmaF1max")->text(), QString::number(f->g.SigmaF[1], 'f', 1));
        QCOMPARE(colourOf("SigmaF1max"), ui::kExceededColour);
        QCOMPARE(colourOf("SigmaF1"), ui::kExceededColour);
    }

    // One level: SigmaF1 = 480 reaches SigmaFP1stat = 450 (and exceeds it, so the overload flag is
    // set), SigmaF2 stays below its static limit; SH2 = 0.9 is not above 1.
    void theColoursAndDashesFollowTheirLimits() {
        // The values are written directly and shown without a run, so each one can be placed on
        // the chosen side of its limit.
        GearPair& g = f->g;
        g.loadInputMethod = LoadInput::OneLevel;
        g.SigmaF[1] = 480;
        g.SigmaFP[1] = 500;
        g.SigmaFPstat[1] = 450;
        // 500 / 480 = 1.04 is above 1, so the dashes expected for SF1 can come only from the
        // static limit and not from a low safety factor.
        g.SF[1] = 500.0 / 480;
        g.SigmaFmax[1] = 480;
        // No run takes place that could set the flag, so the test sets it to match the stresses
        // above.
        g.staticOverload[PinionBending] = true;
        g.SigmaF[2] = 200;
        g.SigmaFP[2] = 400;
        g.SigmaFPstat[2] = 600;
        g.SF[2] = 2;
        g.SigmaH[2] = 1000;
        g.SigmaHP[2] = 900;
        g.SigmaHPstat[2] = 1500;
        g.SH[2] = 0.9;
        window()->showOutcome(RunOutcome::Results);

        QCOMPARE(window()->resultValue("SF1")->text(), QStringLiteral("----"));
        QCOMPARE(window()->resultValue("SF2")->text(), QStringLiteral("2.000"));
        QCOMPARE(window()->resultValue("SigmaF1max")->text(), QStringLiteral("480.0"));
        QCOMPARE(colourOf("SigmaF1max"), ui::kExceededColour);
        QCOMPARE(colourOf("SigmaF2max"), ui::kWheelColour);
        // SigmaF1 keeps its normal colour although SigmaF1max is red: 480 is below SigmaFP1 = 500
        // but above the static 450. Each of the two labels has its own limit.
        QCOMPARE(colourOf("SigmaF1"), ui::kPinionColour);
        QCOMPARE(colourOf("SigmaH2"), ui::kExceededColour);
        QCOMPARE(colourOf("SH2"), ui::kExceededColour);
        // SigmaH2 = 1000 exceeds the permissible 900 but not the static 1500, so SH2 is red yet
        // still shown as a number instead of dashes.
        QCOMPARE(window()->resultValue("SH2")->text(), QStringLiteral("0.900"));
    }

    // SFmin and SHmin, entered beside the shown results, mark the safety factors below them red
    // without hiding the results.
    void theRequiredSafetyFactorsDecideWhichSafetyFactorsAreRed() {
        GearPair& g = f->g;
        // The first value belongs to the pinion, the second to the wheel.
        g.SF = {1.35, 2};
        g.SH = {1.15, 1.3};
        // Static limits far above any stress keep the dashes and the static colouring out, so the
        // safety factors alone decide.
        g.SigmaFPstat = {1e9, 1e9};
        g.SigmaHPstat = {1e9, 1e9};
        window()->showOutcome(RunOutcome::Results);
        auto* SFmin = window()->findChild<QLineEdit*>("SFmin");
        auto* SHmin = window()->findChild<QLineEdit*>("SHmin");
        QVERIFY(SFmin && SFmin->isVisible() && SHmin && SHmin->isVisible());
        QCOMPARE(SFmin->text(), QStringLiteral("1.000"));
        QCOMPARE(colourOf("SF1"), ui::kPinionColour);
        QCOMPARE(colourOf("SH1"), ui::kPinionColour);
        // Showing an outcome does not mark the data as changed; the entries below do.
        QVERIFY(!window()->isWindowModified());

        // 1.35 is below the new 1.4 and turns red, while 2 stays above it. For contact, 1.15 falls
        // below 1.2 and 1.3 does not.
        gearcap::testing::typeOverAndEnter(SFmin, QStringLiteral("1.4"));
        gearcap::testing::typeOverAndEnter(SHmin, QStringLiteral("1.2"));
        QCOMPARE(g.SFmin, 1.4);
        QCOMPARE(g.SHmin, 1.2);
        QCOMPARE(SFmin->text(), QStringLiteral("1.400"));
        QCOMPARE(colourOf("SF1"), ui::kExceededColour);
        QCOMPARE(colourOf("SF2"), ui::kWheelColour);
        QCOMPARE(colourOf("SH1"), ui::kExceededColour);
        QCOMPARE(colourOf("SH2"), ui::kWheelColour);
        // Unlike the input commands, these two fields change only how results are judged, so the
        // results stay visible and can still be saved.
        QCOMPARE(visibleResults(), columnFields());
        QVERIFY(window()->view().resultsToSave);
        QVERIFY(window()->isWindowModified());

        // Zero is refused, so the data set keeps the 1.2 accepted before.
        gearcap::testing::typeOverAndEnter(SHmin, QStringLiteral("0"));
        QCOMPARE(gearcap::testing::lastMessage(f->ui),
                 std::string("Invalid input, the required safety factor SHmin must be above 0"));
        QCOMPARE(g.SHmin, 1.2);
    }

    // A spectrum whose levels do no damage to the pinion's root: its stress 0, its safety factor
    // infinite, in the pinion's colour.
    void anInfiniteSafetyFactorShowsInfin() {
        GearPair& g = f->g;
        g.loadInputMethod = LoadInput::Spectrum;
        g.spectrumMethod = SpectrumMethod::Miner;
        g.p = 1;
        g.levelSigmaF[1][1] = 500; // below the knee stress, far below the static limit
        // The level's 500 stays below this limit; otherwise dashes would be expected in place of
        // the safety factor.
        g.SigmaFPstat[1] = 2000;
        g.SigmaF[1] = 0;
        g.SigmaFP[1] = 800;
        // SF is SigmaFP / SigmaF, as in the test of the limits above, and here SigmaF is 0.
        // HUGE_VAL stands for infinity, which the label must show as a word instead of a number.
        g.SF[1] = HUGE_VAL;
        window()->showOutcome(RunOutcome::Results);
        QCOMPARE(window()->resultValue("SF1")->text(), QStringLiteral("Infin."));
        QCOMPARE(window()->resultValue("SigmaF1")->text(), QStringLiteral("0.0"));
        QCOMPARE(colourOf("SF1"), ui::kPinionColour);
    }

    // The index is chosen anew at each showOutcome. The second call, with one level, checks that
    // "eq" also goes away again.
    void theSymbolsTakeTheEquivalentIndicesForASpectrum() {
        f->g.loadInputMethod = LoadInput::Spectrum;
        window()->showOutcome(RunOutcome::Results);
        QCOMPARE(window()->findChild<QLabel*>("SigmaF1Symbol")->text(), QStringLiteral("σ<sub>F1eq</sub> ="));
        QCOMPARE(window()->findChild<QLabel*>("KvSymbol")->text(), QStringLiteral("K<sub>V eq</sub> ="));
        f->g.loadInputMethod = LoadInput::OneLevel;
        window()->showOutcome(RunOutcome::Results);
        QCOMPARE(window()->findChild<QLabel*>("SigmaF1Symbol")->text(), QStringLiteral("σ<sub>F1</sub> ="));
    }

    // Beside each value its unit, and on the symbol, the value and the unit a tool tip naming the
    // quantity; hidden with the results.
    void theResultsShowTheirUnitsAndNameTheirQuantities() {
        window()->showOutcome(RunOutcome::Results);
        // The first row names the tuple type and the other rows take it over. KHbeta and SF2 have
        // no unit: their unit label must exist and be visible all the same, with an empty text.
        for (auto [symbol, unit, tip] :
             {std::tuple{"SigmaF1", "MPa", "σF1: tooth root stress of the pinion [MPa]"},
              {"SigmaHP2stat", "MPa", "σHP2stat: static permissible contact stress of the wheel [MPa]"},
              {"ZE", "√MPa", "ZE: elasticity factor [√MPa]"},
              {"KHbeta", "", "KHβ: face load factor for the contact stress"},
              {"SF2", "", "SF2: safety factor against tooth breakage of the wheel"}}) {
            const QString name = QString::fromLatin1(symbol);
            auto* unitLabel = window()->findChild<QLabel*>(name + QStringLiteral("Unit"));
            QVERIFY2(unitLabel, symbol);
            QCOMPARE(unitLabel->text(), QString::fromUtf8(unit));
            QVERIFY(unitLabel->isVisible());
            // The casts bring the three labels to one pointer type, as the list needs. All three
            // must carry the same tool tip, so it appears wherever the mouse rests in the row.
            for (QWidget* label :
                 {static_cast<QWidget*>(unitLabel), static_cast<QWidget*>(window()->resultValue(name)),
                  window()->findChild<QWidget*>(name + QStringLiteral("Symbol"))})
                QCOMPARE(label->toolTip(), QString::fromUtf8(tip));
        }
        window()->hideResults();
        QVERIFY(!window()->findChild<QLabel*>("SigmaF1Unit")->isVisible());
    }

    void anApproximateSpectrumShowsTheSchematizationGroupOnly() {
        f->g.spectrumMethod = SpectrumMethod::ApproximateHaibach;
        // Chooses the force form of the load, which is why the symbol F with the unit N is
        // expected below.
        f->g.loadAsForce = true;
        f->g.FtFe[1] = 12345.67;
        f->g.KaFekv[2] = 1.2346;
        window()->showOutcome(RunOutcome::Schematization);
        QWidget* group = window()->findChild<QWidget*>("schematization");
        QVERIFY(group->isVisible());
        QCOMPARE(visibleResults(), 0);
        // The two columns stay hidden, yet this outcome too counts as results that can be saved.
        QVERIFY(window()->view().resultsToSave);
        QStringList texts;
        // Gathers all texts of the group, so the checks do not depend on where a label stands.
        // Forces have one decimal (12345.67 gives 12345.7), factors three (1.2346 gives 1.235).
        for (QLabel* label : group->findChildren<QLabel*>())
            texts << label->text();
        QVERIFY(texts.contains(QStringLiteral("F<sub>tFe1</sub> =")));
        QVERIFY(texts.contains(QStringLiteral("12345.7")));
        QVERIFY(texts.contains(QStringLiteral("K<sub>AF2</sub> =")));
        QVERIFY(texts.contains(QStringLiteral("1.235")));
        QVERIFY(texts.contains(QStringLiteral("[N]")));

        // Choosing another spectrum method discards the schematization: the group is hidden and
        // the force in the data set goes back to 0.
        QTest::mouseClick(choice("Miner"), Qt::LeftButton);
        QVERIFY(!group->isVisible());
        QCOMPARE(f->g.FtFe[1], 0.0);
        QVERIFY(!window()->view().resultsToSave);
    }

    void validityRestrictionsAppearOnlyAfterARunWithWarnings() {
        f->g.validityWarnings = 3;
        window()->showOutcome(RunOutcome::Results);
        QVERIFY(command("validityRestrictions")->isVisible());
        QCOMPARE(command("validityRestrictions")->palette().color(QPalette::ButtonText), ui::kExceededColour);
        // The three warnings are still in the data set, so the button must depend on the outcome
        // as well as on the number of warnings.
        window()->showOutcome(RunOutcome::Stopped);
        QVERIFY(!command("validityRestrictions")->isVisible());
        QCOMPARE(visibleResults(), 0);
    }

    void aMissingHelpPageSaysError() {
        // A context without a page; the port records the message, so no box has to be closed.
        f->windows->openHelp(99);
        QCOMPARE(f->ui.messageTexts(), std::vector<std::string>{"Error"});
        QTest::keyClick(window(), Qt::Key_F1);
        QVERIFY(f->windows->help()->isVisible());
        QVERIFY(f->windows->help()->currentPage().endsWith(QStringLiteral("contents.html")));
        // Still the one message from the missing page: F1 found the contents page without
        // reporting an error.
        QCOMPARE(f->ui.messages.size(), size_t{1});
    }

    void theConfirmationTakesEnterForResumeAndEscForNewEntry() {
        ui::THlaseni_* confirmation = f->windows->confirmation();
        QCOMPARE(confirmation->size(), QSize(313, 150));
        // Without a close button the window is left by one of its two answers.
        QVERIFY(!(confirmation->windowFlags() & Qt::WindowCloseButtonHint));
        for (auto [key, answer] : {std::pair{Qt::Key_Return, true}, std::pair{Qt::Key_Escape, false}}) {
            // ask blocks until it is answered, so the key press is posted to the event loop, which
            // runs it once ask is waiting. The copy key = key is needed because a structured
            // binding can't be captured directly before C++20.
            QTimer::singleShot(0, [confirmation, key = key] { QTest::keyClick(confirmation, key); });
            QCOMPARE(confirmation->ask(QStringLiteral("Ratio sr1 / ht1 must be greater than 0.5\r\rPresent")),
                     answer);
        }
        // Each carriage return becomes a line feed, so "\r\r" gives an empty line between the two
        // parts.
        QCOMPARE(confirmation->message(),
                 QStringLiteral("Ratio sr1 / ht1 must be greater than 0.5\n\nPresent"));
    }

    // Painting changes no widget; showing the choices takes those the data set holds, and the courses
    // window's hypothesis reaches the main window that way.
    void theChoicesShowTheMethodsTheDataSetHolds() {
        f->g.spectrumMethod = SpectrumMethod::Miner;
        f->g.kvByIsoC = KvMethod::C;
        // Forces a paint at once. Haibach stays checked although the data set already holds Miner,
        // so the radio buttons follow the data only through showChoices.
        window()->repaint();
        QVERIFY(choice("Haibach")->isChecked());
        window()->showChoices();
        QVERIFY(choice("Miner")->isChecked());
        QVERIFY(choice("ISO  C")->isChecked());
    }

    void drawResultsOpensTheCoursesWindow() {
        // The command for the courses is hidden until a run has given results, so the run has to
        // come first.
        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        QWidget* opened = nullptr;
        closeNextModal([&](QWidget* modal) { opened = modal; });
        QTest::mouseClick(command("drawResults"), Qt::LeftButton);
        QCOMPARE(opened, static_cast<QWidget*>(f->windows->courses()));
    }

    void everyHelpContextHasItsPage() {
        for (int context : ui::helpContexts()) {
            // Tries each context directly in the help window and then through openHelp, which
            // reports a missing page to the port; the record must be empty at the end.
            QVERIFY2(f->windows->help()->showContext(context), qPrintable(QString::number(context)));
            f->windows->openHelp(context);
        }
        QVERIFY(f->ui.messages.empty());
    }

    // The core names the dialog to open after a failed check; the port opens it with the focus on
    // the named field.
    void thePortOpensTheDialogTheCoreNames_data() {
        // The dialog travels as an int, so its enumeration need not be made known to Qt's
        // meta-type system; the test casts it back.
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("window");
        QTest::newRow("geometry") << int(DialogId::Geometry) << "TGeometrie_F";
        QTest::newRow("dimensions") << int(DialogId::Dimensions) << "TRozmery_F";
        QTest::newRow("accuracy") << int(DialogId::Accuracy) << "TPresnost_F";
        QTest::newRow("materials") << int(DialogId::Materials) << "TMaterialy_F";
        QTest::newRow("loading") << int(DialogId::Loading) << "TZatizeni_F";
        QTest::newRow("spectrum") << int(DialogId::Spectrum) << "TSpektrum_F";
        QTest::newRow("other factors") << int(DialogId::OtherFactors) << "TSouc_F";
        QTest::newRow("KHbeta") << int(DialogId::KHbeta) << "TKHbeta_F";
        QTest::newRow("KHbeta method C") << int(DialogId::KHbetaMethodC) << "TKHbeta_C";
        QTest::newRow("service life") << int(DialogId::ServiceLife) << "TZivotnost_F";
        QTest::newRow("kinematic arrangement") << int(DialogId::KinematicArrangement) << "TPudorysne_schema";
    }
    void thePortOpensTheDialogTheCoreNames() {
        QFETCH(int, dialog);
        QFETCH(QString, window);
        ui::QtUserPort port;
        // The port opens dialogs of this set of windows, so it must be given them before
        // openDialog is called.
        port.setWindows(f->windows.get());
        QString opened;
        closeNextModal([&](QWidget* modal) {
            opened = QString::fromLatin1(modal->metaObject()->className()).section(QStringLiteral("::"), -1);
        });
        port.openDialog(static_cast<DialogId>(dialog), {});
        QCOMPARE(opened, window);
    }

    void theGeometryDialogOpensAtTheFieldTheCoreNames() {
        ui::QtUserPort port;
        port.setWindows(f->windows.get());
        QWidget* focused = nullptr;
        // Read while the dialog is open. focusWidget of the dialog gives its field with the focus
        // even when the system has not made the window active.
        closeNextModal([&](QWidget* modal) { focused = modal->focusWidget(); });
        port.openDialog(DialogId::Geometry, "aw");
        QCOMPARE(focused, static_cast<QWidget*>(f->windows->geometry()->edit("aw")));
    }

    // A contact ratio below 1 stops the run and opens the geometry dialog; the results stay hidden.
    void aRunStoppedByTheContactRatioOpensTheGeometryDialog() {
        f->ui.windows = f->windows.get();
        // The pinion's tip diameter is only 0.5 mm above the 80 mm used for the default force, a
        // tooth height of 0.25 mm over that circle. With the wheel cut down as well, the teeth
        // hardly overlap.
        QVERIFY(findFieldRule("da1")->accept(f->g, f->ui, "80.5").accepted);
        QVERIFY(findFieldRule("da2")->accept(f->g, f->ui, "160.5").accepted);
        QWidget* opened = nullptr;
        closeNextModal([&](QWidget* modal) { opened = modal; });
        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        QCOMPARE(
            f->ui.messageTexts(),
            std::vector<std::string>{"The total contact ratio εγ is below 1. Change the gear geometry."});
        QCOMPARE(opened, static_cast<QWidget*>(f->windows->geometry()));
        QCOMPARE(visibleResults(), 0);
    }

    // sR1 = 4 mm with ht1 = 9 mm: the ratio 0.44 is not above 0.5.
    void aRimCheckAnsweredNewEntryOpensTheDimensionsDialog() {
        f->ui.windows = f->windows.get();
        QVERIFY(findFieldRule("sR1")->accept(f->g, f->ui, "4").accepted);
        QString question;
        QWidget* opened = nullptr;
        closeNextModal([&](QWidget* modal) {
            question = qobject_cast<ui::THlaseni_*>(modal)->message();
            // Queued inside the first handler, before Esc is pressed: Esc answers "new entry",
            // after which the dimensions dialog opens within the same click and needs a handler of
            // its own.
            closeNextModal([&](QWidget* next) { opened = next; });
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        QVERIFY(question.startsWith(
            QStringLiteral("Calculation by ISO is invalid - the rim thickness sr1 is insufficient.")));
        QCOMPARE(opened, static_cast<QWidget*>(f->windows->dimensions()));
        QCOMPARE(visibleResults(), 0);
    }

    void theQtPortShowsOneOkButtonUnderTheCaption() {
        ui::QtUserPort port;
        QString title;
        int buttons = 0;
        closeNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            title = box->windowTitle();
            // The title and the number of buttons are copied out while the box exists; message
            // returns only after it has closed.
            buttons = static_cast<int>(box->buttons().size());
        });
        port.message("Normal module must be greater than 0", Caption::Error);
        QCOMPARE(title, QStringLiteral("  Error !"));
        QCOMPARE(buttons, 1);
    }
};

// Defines the main function with the application object the widgets need. The .moc file is
// included after it because a Q_OBJECT class declared in a .cpp file needs its generated code in
// that same file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
