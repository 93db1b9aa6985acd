// Cancel, Esc and the title bar's close of every input dialog, opened as the user opens it on a
// loaded data file with results shown: the whole data set comes back field by field as it was when
// the dialog opened, with the results shown and the mark of unsaved changes; Ok keeps the changes.
// And "Back" of the service life dialog, which keeps a computed service life and otherwise the
// loading the dialog found.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "dialog_rules/field_registry.h"
#include "files/data_file.h"
#include "files/data_set_values.h"
#include "ui/arrangement_scheme.h"
#include "ui/field_binding.h"
#include "ui/geometry_dialog.h"
#include "ui/khbeta_dialog.h"
#include "ui/khbeta_method_c_dialog.h"
#include "ui/loading_dialog.h"
#include "ui/main_window.h"
#include "ui/materials_dialog.h"
#include "ui/other_factors_dialog.h"
#include "ui/service_life_dialog.h"
#include "ui/spectrum_dialog.h"
#include "window_fixture.h"

using namespace gearcap;
using gearcap::testing::allValues;

namespace {

enum class Closing { CancelButton, EscKey, TitleBar, Ok };

// An input the user changes in a dialog: accepted with Enter, then a second one typed that its rule
// would refuse and left unaccepted: no way of closing may take it in or be held up by it.
struct Typing {
    const char* accepted;
    const char* acceptedText;
    const char* typed;
    const char* typedText;
};

struct DialogCase {
    const char* name;
    const char* command; // the main window's command
    Typing typing;
};

const DialogCase kDialogs[] = {
    {"Geometry", "geometry", {"z1", "23", "x1", "0.2x"}},
    {"Materials", "materials", {"SigmaFlim1", "400", "SigmaHlim2", "-1300"}},
    {"Dimensions", "dimensions", {"sR2", "50", "dh2", "4x5"}},
    {"Accuracy", "accuracy", {"IT1", "7", "IT2", "60"}},
    {"KHbeta", "khbeta", {"KHbeta", "1.55", "KHbeta", "0.7"}},
    {"OtherFactors", "otherFactors", {"YF2", "2.1", "tg1", "-3"}},
    {"Load", "load", {"Tjm", "3000", "KA", "0.5"}},
    {"ServiceLife", "serviceLife", {"R1", "-0.5", "SF1req", "-1.5"}},
};

// The visible text field of `symbol` in `window`, among the fields its bindings fill.
QLineEdit* fieldIn(QWidget* window, const char* symbol) {
    for (auto* binding : window->findChildren<ui::FieldBinding*>())
        for (QLineEdit* edit : window->findChildren<QLineEdit*>())
            if (edit == binding->control(symbol) && edit->isVisible()) return edit;
    return nullptr;
}

// The fields in which two data sets differ, for the message of a failed comparison.
std::string differences(const std::map<std::string, std::string>& a,
                        const std::map<std::string, std::string>& b) {
    std::string names;
    for (const auto& [symbol, value] : a)
        if (b.count(symbol) == 0 || b.at(symbol) != value)
            names += symbol + " " + value + " / " + (b.count(symbol) ? b.at(symbol) : "-") + "; ";
    return names;
}

// A press on `button` as the window system delivers it, to the dialog's window.
void pressOn(QWidget* dialog, QWidget* button) {
    QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {},
                      button->mapTo(dialog, button->rect().center()));
}

void closeAs(QWidget* dialog, Closing closing) {
    switch (closing) {
    case Closing::CancelButton:
        pressOn(dialog, dialog->findChild<QPushButton*>(QStringLiteral("cancel")));
        break;
    case Closing::EscKey:
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
        break;
    case Closing::TitleBar:
        dialog->windowHandle()->close();
        break;
    case Closing::Ok:
        static_cast<QDialog*>(dialog)->accept();
        break;
    }
}

// Once the next modal window runs and has the keyboard, as a window the user works in, `act` with it.
void onNextModal(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        QApplication::setActiveWindow(modal);
        if (!QTest::qWaitForWindowActive(modal)) qWarning("the dialog did not become active");
        act(modal);
    });
}

} // namespace

Q_DECLARE_METATYPE(Closing)

class InputDialogCancelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<gearcap::testing::FileWindowFixture> f;
    ui::TForm1* window() { return f->windows->mainWindow; }
    QPushButton* command(const char* name) { return window()->findChild<QPushButton*>(name); }
    std::string shownSF1() { return window()->resultValue(QStringLiteral("SF1"))->text().toStdString(); }

    void type(QWidget* dialog, const char* symbol, const char* text, bool enter) {
        QLineEdit* field = fieldIn(dialog, symbol);
        QVERIFY2(field, symbol);
        if (enter)
            gearcap::testing::typeOverAndEnter(field, QString::fromLatin1(text));
        else
            gearcap::testing::typeOver(field, QString::fromLatin1(text));
    }

  private slots:
    // A loaded data file of a helical pair on which the factors differ from 1, with its results.
    void init() {
        f = std::make_unique<gearcap::testing::FileWindowFixture>();
        f->ui.windows = f->windows.get();
        for (auto [symbol, text] :
             {std::pair{"Beta", "12"}, std::pair{"KA", "1.25"}, std::pair{"Tjm", "1800"}})
            QVERIFY(findFieldRule(symbol)->accept(f->g, f->ui, text).accepted);
        const std::string bytes = dataFileBytes(f->g);
        QFile file(QString::fromStdString(f->inFolder("pair1.PEV").string()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        file.close();
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        window()->openDataFile(f->inFolder("pair1.PEV"));
        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        QVERIFY(window()->view().columns);
        f->ui.clear();
    }
    void cleanup() { f.reset(); }

    void everyWayOfCancellingGivesTheDataSetBack_data() {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<Closing>("closing");
        for (int k = 0; k < static_cast<int>(std::size(kDialogs)); ++k)
            for (auto [way, closing] :
                 {std::pair{"Cancel", Closing::CancelButton}, std::pair{"Esc", Closing::EscKey},
                  std::pair{"title bar", Closing::TitleBar}})
                QTest::addRow("%s, %s", kDialogs[k].name, way) << k << closing;
    }
    void everyWayOfCancellingGivesTheDataSetBack() {
        QFETCH(int, dialog);
        QFETCH(Closing, closing);
        const DialogCase& c = kDialogs[dialog];
        const auto before = allValues(f->g);
        const std::string sf1 = shownSF1();
        bool changed = false;
        bool hidden = false;
        bool stayedOpen = false;
        onNextModal([&](QWidget* modal) {
            hidden = !window()->view().columns;
            type(modal, c.typing.accepted, c.typing.acceptedText, true);
            type(modal, c.typing.typed, c.typing.typedText, false);
            changed = allValues(f->g) != before;
            closeAs(modal, closing);
            // A dialog that stays open would hold the test: it is told, then closed.
            stayedOpen = modal->isVisible();
            if (stayedOpen) static_cast<QDialog*>(modal)->reject();
        });
        QTest::mouseClick(command(c.command), Qt::LeftButton);
        QVERIFY(!stayedOpen);
        QVERIFY(hidden);
        QVERIFY2(changed, "the typed input reached the data set");
        QCoreApplication::processEvents(); // a field left when the dialog closed is not taken in later
        QVERIFY2(allValues(f->g) == before, differences(allValues(f->g), before).c_str());
        QVERIFY(window()->view().columns);
        QVERIFY(window()->resultValue(QStringLiteral("SF1"))->isVisible());
        QCOMPARE(shownSF1(), sf1);
        QVERIFY(!window()->isWindowModified());
        QVERIFY2(f->ui.messages.empty(), gearcap::testing::lastMessage(f->ui).c_str());
    }

    // Ok keeps what was typed, hides the results and marks the inputs unsaved.
    void okKeepsTheChanges_data() {
        QTest::addColumn<int>("dialog");
        for (int k = 0; k < static_cast<int>(std::size(kDialogs)); ++k)
            QTest::addRow("%s", kDialogs[k].name) << k;
    }
    void okKeepsTheChanges() {
        QFETCH(int, dialog);
        const DialogCase& c = kDialogs[dialog];
        const auto before = allValues(f->g);
        const FieldRule* rule = findFieldRule(c.typing.accepted);
        onNextModal([&](QWidget* modal) {
            type(modal, c.typing.accepted, c.typing.acceptedText, true);
            closeAs(modal, Closing::Ok);
        });
        QTest::mouseClick(command(c.command), Qt::LeftButton);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(allValues(f->g) != before);
        QCOMPARE(std::stod(currentValue(*rule, f->g)), std::stod(c.typing.acceptedText));
        QVERIFY(!window()->view().columns);
        QVERIFY(window()->isWindowModified());
    }

    // A dialog opened from another one: its Cancel gives back the state in which it opened, and the
    // one behind it shows that state; the Cancel of the first then gives back the start.
    void aDialogOpenedFromAnotherGivesBackItsOwnOpening() {
        const auto before = allValues(f->g);
        std::map<std::string, std::string> atSpectrum, afterSpectrum;
        QString shownLoad;
        onNextModal([&](QWidget* loading) {
            auto* dialog = static_cast<ui::TZatizeni_F*>(loading);
            dialog->choice("loadInputMethod", 2)->click();
            dialog->choice("spectrumMethod", 4)->click();
            atSpectrum = allValues(f->g);
            onNextModal([&](QWidget* modal) {
                auto* spectrum = static_cast<ui::TSpektrum_F*>(modal);
                gearcap::testing::typeOverAndEnter(spectrum->cell("spectrumY", 3), QStringLiteral("3500"));
                gearcap::testing::typeOverAndEnter(spectrum->cell("spectrumX", 2), QStringLiteral("5000"));
                closeAs(spectrum, Closing::CancelButton);
            });
            dialog->enterSpectrumButton()->click();
            afterSpectrum = allValues(f->g);
            shownLoad = fieldIn(loading, "n1") ? fieldIn(loading, "n1")->text() : QString();
            closeAs(loading, Closing::EscKey);
        });
        QTest::mouseClick(command("load"), Qt::LeftButton);
        // Also what "Enter spectrum" prepared before the dialog opened is undone.
        QVERIFY2(afterSpectrum == atSpectrum, differences(afterSpectrum, atSpectrum).c_str());
        QVERIFY(!shownLoad.isEmpty());
        QCOMPARE(allValues(f->g), before);
        QVERIFY(window()->view().columns);
    }

    // The pickers: the material table, the grinding notch, the method C dialog and its kinematic
    // arrangement. Their Cancel changes nothing; the dialog behind them takes it all back too.
    void thePickersCancelAndTheirDialogGivesEverythingBack() {
        const auto before = allValues(f->g);
        std::map<std::string, std::string> atTable, afterTable, afterPick;
        onNextModal([&](QWidget* materials) {
            atTable = allValues(f->g);
            onNextModal([](QWidget* table) { closeAs(table, Closing::CancelButton); });
            materials->findChild<QPushButton*>(QStringLiteral("chooseIso1"))->click();
            afterTable = allValues(f->g);
            onNextModal(
                [](QWidget* table) { pressOn(table, table->findChild<QPushButton*>(QStringLiteral("ok"))); });
            materials->findChild<QPushButton*>(QStringLiteral("chooseIso1"))->click();
            afterPick = allValues(f->g);
            closeAs(materials, Closing::CancelButton);
        });
        QTest::mouseClick(command("materials"), Qt::LeftButton);
        QCOMPARE(afterTable, atTable);
        QVERIFY(afterPick != atTable);
        QCOMPARE(allValues(f->g), before);

        std::map<std::string, std::string> afterNotch;
        onNextModal([&](QWidget* others) {
            const auto atNotch = allValues(f->g);
            onNextModal([this](QWidget* notch) {
                type(notch, "rhoa0g", "0.5", true);
                closeAs(notch, Closing::TitleBar);
            });
            static_cast<ui::TSouc_F*>(others)->notchHelp("Rog1")->click();
            afterNotch = allValues(f->g);
            QCOMPARE(afterNotch, atNotch);
            closeAs(others, Closing::CancelButton);
        });
        QTest::mouseClick(command("otherFactors"), Qt::LeftButton);
        QCOMPARE(allValues(f->g), before);

        bool methodCOpened = false, arrangementOpened = false;
        onNextModal([&](QWidget* khbeta) {
            auto* dialog = static_cast<ui::TKHbeta_F*>(khbeta);
            onNextModal([&](QWidget* methodC) {
                methodCOpened = methodC == f->windows->khbetaMethodC();
                type(methodC, "s1", "10", true);
                closeAs(methodC, Closing::EscKey);
            });
            dialog->box("methodCBox")->click();
            onNextModal([&](QWidget* scheme) {
                arrangementOpened = scheme == f->windows->arrangementScheme();
                closeAs(scheme, Closing::CancelButton);
            });
            dialog->box("arrangementBox")->click();
            closeAs(khbeta, Closing::CancelButton);
        });
        QTest::mouseClick(command("khbeta"), Qt::LeftButton);
        QVERIFY(methodCOpened && arrangementOpened);
        QCOMPARE(allValues(f->g), before);
        QVERIFY(window()->view().columns);
        QVERIFY(!window()->isWindowModified());
    }

    // Opening the service life dialog on one level of load changes nothing; Back without a service
    // life gives back the loading it found, also after a hypothesis box made it a spectrum, and
    // keeps the required safety factor typed.
    void serviceLifeBackWithoutALifeGivesBackTheLoading() {
        const auto before = allValues(f->g);
        std::map<std::string, std::string> atOpening;
        onNextModal([&](QWidget* dialog) {
            atOpening = allValues(f->g);
            pressOn(dialog, static_cast<ui::TZivotnost_F*>(dialog)->backButton());
        });
        QTest::mouseClick(command("serviceLife"), Qt::LeftButton);
        atOpening["serviceLifeDialogOpen"] = "0";
        QVERIFY2(atOpening == before, differences(atOpening, before).c_str());
        QVERIFY2(allValues(f->g) == before, differences(allValues(f->g), before).c_str());

        LoadInput inDialog = LoadInput::OneLevel;
        onNextModal([&](QWidget* modal) {
            auto* dialog = static_cast<ui::TZivotnost_F*>(modal);
            static_cast<QAbstractButton*>(dialog->control("serviceLifeHypothesis"))->click(); // Miner
            inDialog = f->g.loadInputMethod;
            type(dialog, "SF1req", "1.4", true);
            pressOn(dialog, dialog->backButton());
        });
        QTest::mouseClick(command("serviceLife"), Qt::LeftButton);
        QCOMPARE(inDialog, LoadInput::Spectrum);
        auto after = allValues(f->g);
        QCOMPARE(after["SF1req"], std::string("1.4"));
        after["SF1req"] = before.at("SF1req");
        QVERIFY2(after == before, differences(after, before).c_str());
        QVERIFY(!window()->isWindowModified());
    }

    // After a service life was computed, Back keeps it and its spectrum; the one level of load the
    // user had is there again when the loading returns to it.
    void oneLevelAfterAComputedServiceLifeHasItsLoadAgain() {
        const double Tjm = f->g.Tjm;
        const PerGear<double> NL = f->g.NL;
        onNextModal([&](QWidget* modal) {
            auto* dialog = static_cast<ui::TZivotnost_F*>(modal);
            onNextModal([](QWidget* spectrum) {
                auto* window = static_cast<ui::TSpektrum_F*>(spectrum);
                window->factorsOneButton()->click();
                pressOn(window, window->okButton());
            });
            dialog->enterSpectrumButton()->click();
            pressOn(dialog, dialog->backButton());
        });
        QTest::mouseClick(command("serviceLife"), Qt::LeftButton);
        QVERIFY(f->g.serviceLifeOn);
        QCOMPARE(f->g.loadInputMethod, LoadInput::Spectrum);
        QVERIFY(window()->view().serviceLifeMarker);
        QVERIFY(f->g.Tjm != Tjm || f->g.NL != NL);

        onNextModal([](QWidget* modal) {
            auto* loading = static_cast<ui::TZatizeni_F*>(modal);
            loading->choice("loadInputMethod", 1)->click();
            pressOn(loading, loading->okButton());
        });
        QTest::mouseClick(command("load"), Qt::LeftButton);
        QCOMPARE(f->g.loadInputMethod, LoadInput::OneLevel);
        QCOMPARE(f->g.Tjm, Tjm);
        QCOMPARE(f->g.NL, NL);
    }

    // The dialogs that the run sends the user to come back as they were, too: a run stopped at the
    // contact ratio opens the geometry dialog, whose Cancel leaves the stopped run's data set.
    void aDialogTheRunOpensGivesBackTheStoppedRun() {
        for (auto [symbol, text] : {std::pair{"da1", "80.5"}, std::pair{"da2", "160.5"}})
            QVERIFY(findFieldRule(symbol)->accept(f->g, f->ui, text).accepted);
        std::map<std::string, std::string> atOpening;
        bool geometry = false;
        onNextModal([&](QWidget* modal) {
            geometry = modal == f->windows->geometry();
            atOpening = allValues(f->g);
            type(modal, "z1", "25", true);
            closeAs(modal, Closing::CancelButton);
        });
        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        QVERIFY(geometry);
        QCOMPARE(allValues(f->g), atOpening);
        QVERIFY(!window()->view().columns);
    }
};

QTEST_MAIN(InputDialogCancelTest)
#include "input_dialog_cancel_test.moc"
