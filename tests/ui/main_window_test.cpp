// The main window: what it shows after start and after a run, and its method choices.
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ui/confirmation_dialog.h"
#include "ui/geometry_dialog.h"
#include "ui/main_window.h"
#include "ui/qt_user_port.h"
#include "ui/result_style.h"
#include "window_fixture.h"

using namespace gearcap;
using gearcap::testing::closeNextModal;

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<gearcap::testing::WindowFixture> f;
    ui::TForm1* window() { return f->windows->mainWindow; }
    QPushButton* command(const char* name) { return window()->findChild<QPushButton*>(name); }
    QRadioButton* choice(const QString& text) {
        for (QRadioButton* button : window()->findChildren<QRadioButton*>())
            if (button->text() == text) return button;
        return nullptr;
    }
    int visibleResults() {
        int visible = 0;
        for (const ResultField& field : bendingColumn())
            visible += window()->resultValue(QString::fromUtf8(field.symbol.data(), field.symbol.size()))->isVisible();
        for (const ResultField& field : contactColumn())
            visible += window()->resultValue(QString::fromUtf8(field.symbol.data(), field.symbol.size()))->isVisible();
        return visible;
    }
    static int columnFields() { return static_cast<int>(bendingColumn().size() + contactColumn().size()); }
    QColor colourOf(const char* symbol) {
        return window()->resultValue(QString::fromLatin1(symbol))->palette().color(QPalette::WindowText);
    }

private slots:
    void init() {
        f = std::make_unique<gearcap::testing::WindowFixture>();
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }
    void cleanup() { f.reset(); }

    void everyWindowIsCreatedOnceInItsOrder() {
        const QStringList expected{"TForm1",       "TGeometrie_F",      "TMaterialy_F",    "TRozmery_F",
                                   "TPresnost_F",  "TZatizeni_F",       "TSpektrum_F",     "THelp_1",
                                   "THelp_2",      "TTabulka_modulu",   "TRog_F",          "THlaseni_",
                                   "TPudorysne_schema", "TKHbeta_F",    "TSouc_F",         "TZivotnost_F",
                                   "TPrubehy_F",   "TPrubehy_jednF",    "TPlatnost_F",     "TKHbeta_C",
                                   "TMaterialova_tabulka", "THavarie_"};
        QStringList created;
        for (QWidget* w : f->windows->creationOrder())
            created << QString::fromLatin1(w->metaObject()->className()).section(QStringLiteral("::"), -1);
        QCOMPARE(created, expected);
    }

    void afterStartNoResultIsVisibleAndSaveDataIsDisabled() {
        QCOMPARE(visibleResults(), 0);
        QVERIFY(!command("saveData")->isEnabled());
        QVERIFY(!command("drawResults")->isVisible());
        QVERIFY(!command("damages")->isVisible());
        QVERIFY(!command("validityRestrictions")->isVisible());
        QVERIFY(!window()->findChild<QWidget*>("schematization")->isVisible());
    }

    void calculationWithDefaultsShowsBothColumnsAndGeometryHidesThem() {
        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        QVERIFY2(f->ui.messages.empty(), f->ui.messages.empty() ? "" : f->ui.messages.front().text.c_str());
        QCOMPARE(visibleResults(), columnFields());
        QVERIFY(command("saveData")->isEnabled());
        QVERIFY(command("drawResults")->isVisible());
        QVERIFY(command("damages")->isVisible());
        // The default pair: Ft = 2000 * 2500 / 80 = 62500 N, one level.
        QCOMPARE(f->g.FtF, 62500.0);

        bool geometryOpened = false;
        closeNextModal([&](QWidget* modal) { geometryOpened = modal == f->windows->geometry; });
        QTest::mouseClick(command("geometry"), Qt::LeftButton);
        QVERIFY(geometryOpened);
        QCOMPARE(visibleResults(), 0);
        QVERIFY(!command("saveData")->isEnabled());
    }

    void internalAndBackToExternalResetsTheInputsAndLeavesKHbetaDirect() {
        f->g.mn = 7;
        f->g.KHbeta = 1.8;
        QTest::mouseClick(choice("Internal"), Qt::LeftButton);
        QCOMPARE(f->g.gearingType, kInternalGearing);
        QCOMPARE(f->g.z[2], -40.0);
        f->g.mn = 7;
        QTest::mouseClick(choice("External"), Qt::LeftButton);
        QCOMPARE(f->g.gearingType, kExternalGearing);
        QCOMPARE(f->g.mn, 4.0);
        QCOMPARE(f->g.z[2], 40.0);
        QCOMPARE(f->g.KHbeta, 1.3);
        QVERIFY(f->g.KHbetaGiven);
        QVERIFY(choice("External")->isChecked());
    }

    void methodCForcesOneLevelLoadingAndKHbetaByMethodC() {
        f->g.loadInputMethod = kSpectrumLoading;
        QTest::mouseClick(choice("ISO  C"), Qt::LeftButton);
        QVERIFY(f->g.kvByIsoC);
        QCOMPARE(f->g.loadInputMethod, kOneLevelLoading);
        QCOMPARE(f->g.KHbetaMethod, std::string("ISO_C"));
        QCOMPARE(f->g.methodCVariant, std::string("a"));
        QVERIFY(!f->g.KHbetaGiven);
        QVERIFY(choice("ISO  C")->isChecked());
    }

    // One level: SigmaF1 = 480 reaches SigmaFP1stat = 450 (and exceeds it, so the overload flag is
    // set), SigmaF2 stays below its static limit; SH2 = 0.9 is not above 1.
    void aRunAtTheStaticLimitShowsDashesAndRedMaximumStress() {
        GearPair& g = f->g;
        g.loadInputMethod = kOneLevelLoading;
        g.SigmaF[1] = 480;
        g.SigmaFP[1] = 500;
        g.SigmaFPstat[1] = 450;
        g.SF[1] = 500.0 / 480;
        g.SigmaFmax[1] = 480;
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
        QCOMPARE(colourOf("SigmaF1"), ui::kPinionColour);
        QCOMPARE(colourOf("SigmaH2"), ui::kExceededColour);
        QCOMPARE(colourOf("SH2"), ui::kExceededColour);
        QCOMPARE(window()->resultValue("SH2")->text(), QStringLiteral("0.900"));
    }

    void theSymbolsTakeTheEquivalentIndicesForASpectrum() {
        f->g.loadInputMethod = kSpectrumLoading;
        window()->showOutcome(RunOutcome::Results);
        QCOMPARE(window()->findChild<QLabel*>("SigmaF1Symbol")->text(), QStringLiteral("σ<sub>F1ekv</sub> ="));
        QCOMPARE(window()->findChild<QLabel*>("KvSymbol")->text(), QStringLiteral("K<sub>V ekv</sub> ="));
        f->g.loadInputMethod = kOneLevelLoading;
        window()->showOutcome(RunOutcome::Results);
        QCOMPARE(window()->findChild<QLabel*>("SigmaF1Symbol")->text(), QStringLiteral("σ<sub>F1</sub> ="));
    }

    void anApproximateSpectrumShowsTheSchematizationGroupOnly() {
        f->g.spectrumMethod = 1;
        f->g.loadAsForce = true;
        f->g.FtFe[1] = 12345.67;
        f->g.KaFekv[2] = 1.2346;
        window()->showOutcome(RunOutcome::Schematization);
        QWidget* group = window()->findChild<QWidget*>("schematization");
        QVERIFY(group->isVisible());
        QCOMPARE(visibleResults(), 0);
        QVERIFY(command("saveData")->isEnabled());
        QStringList texts;
        for (QLabel* label : group->findChildren<QLabel*>()) texts << label->text();
        QVERIFY(texts.contains(QStringLiteral("F<sub>tFe1</sub> =")));
        QVERIFY(texts.contains(QStringLiteral("12345.7")));
        QVERIFY(texts.contains(QStringLiteral("K<sub>AF2</sub> =")));
        QVERIFY(texts.contains(QStringLiteral("1.235")));
        QVERIFY(texts.contains(QStringLiteral("[N]")));

        QTest::mouseClick(choice("Miner"), Qt::LeftButton);
        QVERIFY(!group->isVisible());
        QCOMPARE(f->g.FtFe[1], 0.0);
    }

    void validityRestrictionsAppearOnlyAfterARunWithWarnings() {
        f->g.validityWarnings = 3;
        window()->showOutcome(RunOutcome::Results);
        QVERIFY(command("validityRestrictions")->isVisible());
        QCOMPARE(command("validityRestrictions")->palette().color(QPalette::ButtonText), ui::kExceededColour);
        window()->showOutcome(RunOutcome::Stopped);
        QVERIFY(!command("validityRestrictions")->isVisible());
        QCOMPARE(visibleResults(), 0);
    }

    void aMissingHelpPageSaysError() {
        f->windows->openHelp(99);
        QCOMPARE(f->ui.messageTexts(), std::vector<std::string>{"Error"});
        QTest::keyClick(window(), Qt::Key_F1);
        QVERIFY(f->windows->help->isVisible());
        QVERIFY(f->windows->help->currentPage().endsWith(QStringLiteral("contents.html")));
        QCOMPARE(f->ui.messages.size(), size_t{1});
    }

    void theConfirmationTakesEnterForResumeAndEscForNewEntry() {
        ui::THlaseni_* confirmation = f->windows->confirmation;
        QCOMPARE(confirmation->size(), QSize(313, 150));
        QVERIFY(!(confirmation->windowFlags() & Qt::WindowCloseButtonHint));
        for (auto [key, answer] : {std::pair{Qt::Key_Return, true}, std::pair{Qt::Key_Escape, false}}) {
            QTimer::singleShot(0, [confirmation, key = key] { QTest::keyClick(confirmation, key); });
            QCOMPARE(confirmation->ask(QStringLiteral("Ratio sr1 / ht1 must be greater than 0.5\r\rPresent")), answer);
        }
        QCOMPARE(confirmation->message(), QStringLiteral("Ratio sr1 / ht1 must be greater than 0.5\n\nPresent"));
    }

    void theQtPortShowsOneOkButtonUnderTheCaption() {
        ui::QtUserPort port;
        QString title;
        int buttons = 0;
        closeNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            title = box->windowTitle();
            buttons = static_cast<int>(box->buttons().size());
        });
        port.message("Normal module must be greater than 0", Caption::Error);
        QCOMPARE(title, QStringLiteral("  Error !"));
        QCOMPARE(buttons, 1);
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
