// The method C dialog: the result after every entry, the three approaches and what each shows,
// the arrangements a position offers, the size field of the modification, the shaft warning,
// "&Ok" and Escape.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include "base/number_text.h"
#include "dialog_driver.h"
#include "ui/khbeta_method_c_dialog.h"
#include "ui/method_c_pictures.h"
#include "window_fixture.h"

using namespace gearcap;
using gearcap::testing::lastMessage;

class MethodCDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<gearcap::testing::WindowFixture> f;
    gearcap::testing::DialogDriver d{};
    ui::TKHbeta_C* dialog() { return f->windows->khbetaMethodC(); }
    QLineEdit* edit(const char* symbol) { return dialog()->edit(symbol); }
    // A press on the round button or box of a wide control, where a user clicks.
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, 8)); }
    // "K       = " with the index Hβ drawn into the blanks after K.
    QString shownResult() {
        return QStringLiteral("K<sub>H\u03B2</sub> =") +
               QString::fromStdString(" " + fixed(f->g.KHbeta, 5, 3));
    }

  private slots:
    void init() {
        f = std::make_unique<gearcap::testing::WindowFixture>();
        f->g.KHbetaMethod = KHbetaSource::MethodC;
        f->g.KHbetaGiven = false;
        d.dialog = dialog();
        QVERIFY(d.open());
    }
    void cleanup() { f.reset(); }

    void activationComputesKHbetaAndShowsItsLine() {
        QVERIFY(f->g.KHbeta > 1);
        QCOMPARE(dialog()->resultLine()->text(), shownResult());
        QVERIFY(dialog()->resultLine()->isVisible());
        QVERIFY(dialog()->approachButton(MethodCApproach::PositionAndModification)->isChecked());
        QVERIFY(dialog()->positions()->isVisible());
        QVERIFY(!dialog()->deformations()->isVisible());
        QCOMPARE(edit("s1")->text(), QStringLiteral("50.0"));
        QCOMPARE(QApplication::focusWidget(), edit("s1"));
    }

    void everyAcceptedEntryComputesKHbetaAgain() {
        const double before = f->g.KHbeta;
        d.enter(edit("s1"), QStringLiteral("20"));
        QVERIFY(f->g.KHbeta != before);
        QCOMPARE(dialog()->resultLine()->text(), shownResult());
    }

    void theApproachesShowTheirGroups() {
        click(dialog()->approachButton(MethodCApproach::WellDesignedEndRelief));
        QCOMPARE(f->g.methodCVariant, std::string("b"));
        QVERIFY(!dialog()->positions()->isVisible());
        QVERIFY(!dialog()->deformations()->isVisible());
        QVERIFY(!dialog()->modificationBox(1)->isVisible());
        QVERIFY(!edit("s1")->isVisible());

        click(dialog()->approachButton(MethodCApproach::AllDeformations));
        QVERIFY(dialog()->deformations()->isVisible());
        QVERIFY(dialog()->modificationBox(1)->isVisible());
        QVERIFY(!dialog()->positions()->isVisible());
        QVERIFY(!edit("s1")->isVisible());
    }

    // Variant "c" belongs to both other approaches: the one chosen stays when the dialog opens again.
    void theChosenApproachStaysWhenTheDialogOpensAgain() {
        click(dialog()->approachButton(MethodCApproach::AllDeformations));
        click(dialog()->approachButton(MethodCApproach::PositionAndModification));
        dialog()->reject();
        QVERIFY(d.open());
        QVERIFY(dialog()->approachButton(MethodCApproach::PositionAndModification)->isChecked());
        QVERIFY(dialog()->positions()->isVisible());
    }

    // The chosen position cannot be unticked, yet it is drawn as dark as an open choice; an
    // arrangement the position does not offer is greyed.
    void theChosenPositionIsNotGreyed() {
        auto darkest = [](QAbstractButton* box) {
            const QImage image = box->grab().toImage();
            int gray = 255;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    gray = std::min(gray, qGray(image.pixel(x, y)));
            return gray;
        };
        QVERIFY(dialog()->positionBox(1)->isChecked());
        QVERIFY(!dialog()->positionBox(1)->isEnabled());
        const int open = darkest(dialog()->positionBox(2));
        QVERIFY2(std::abs(darkest(dialog()->positionBox(1)) - open) <= 20, qPrintable(QString::number(open)));
        QVERIFY(!dialog()->arrangementBox(2)->isEnabled());
        QVERIFY(darkest(dialog()->arrangementBox(2)) > open + 60);
    }

    // The torque mark "T" of a contact position stands beside the flank, never on its corner.
    void theTorqueMarkStandsClearOfTheFlank() {
        for (int position = 1; position <= 6; ++position) {
            QImage image(72, 34, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            ui::paintMethodCPicture(painter, image.rect(), ui::MethodCPictureKind::ContactPosition, position);
            painter.end();
            const QRect flank = ui::contactFlank(QRectF(image.rect())).toAlignedRect();
            auto black = [&image](const QRect& area) {
                int count = 0;
                for (int y = area.top(); y <= area.bottom(); ++y)
                    for (int x = area.left(); x <= area.right(); ++x)
                        count += qGray(image.pixel(x, y)) < 100;
                return count;
            };
            QVERIFY(black(QRect(0, 0, flank.left() - 1, image.height())) > 0); // the mark
            QCOMPARE(black(QRect(0, 0, image.width(), flank.top() - 1)), 0);   // nothing above the flank
            QCOMPARE(black(flank.adjusted(2, 2, -flank.width() / 2, -2)), 0);  // nothing in its left half
        }
    }

    // Position c) offers the arrangements b), d) and e); b) is ticked for the a) that was chosen.
    void aPositionRestrictsTheArrangements() {
        click(dialog()->positionBox(3));
        QCOMPARE(f->g.contactPosition, std::string("c"));
        QCOMPARE(f->g.arrangement, std::string("b"));
        QVERIFY(!dialog()->positionBox(3)->isEnabled());
        QVERIFY(dialog()->positionBox(1)->isEnabled());
        QVERIFY(!dialog()->positionBox(1)->isChecked());
        QVERIFY(!dialog()->arrangementBox(1)->isEnabled());
        QVERIFY(!dialog()->arrangementBox(3)->isEnabled());
        QVERIFY(dialog()->arrangementBox(2)->isChecked());
        QVERIFY(dialog()->arrangementBox(5)->isEnabled());
    }

    void theSizeFieldFollowsTheModification() {
        QVERIFY(!edit("modificationSize")->isVisible());
        click(dialog()->modificationBox(6));
        QCOMPARE(f->g.helixModification, 6);
        QVERIFY(edit("modificationSize")->isVisible());
        QVERIFY(edit("bred")->isVisible());
        QCOMPARE(dialog()->sizeLabel()->text(), QStringLiteral("cI(II) ="));
        click(dialog()->modificationBox(2));
        QCOMPARE(dialog()->sizeLabel()->text(), QStringLiteral("cβ ="));
        QVERIFY(!edit("bred")->isVisible());
        d.enter(edit("modificationSize"), QStringLiteral("0"));
        QCOMPARE(f->g.helixModification, 1);
        QVERIFY(dialog()->modificationBox(1)->isChecked());
        QVERIFY(!edit("modificationSize")->isVisible());
    }

    // A pinion on a shaft, d1 = 80: dsh1 = 60 (ratio 1.33) can stiffen the shaft, dsh1 = 70 (1.14)
    // cannot; a full pinion is always taken as shrink fitted.
    void theShrinkFitBoxOnlyWhereItCanStiffen() {
        f->g.fullPinion = false;
        dialog()->refresh();
        QVERIFY(!dialog()->shrinkFitBox()->isVisible());
        d.enter(edit("dsh1"), QStringLiteral("60"));
        QVERIFY(dialog()->shrinkFitBox()->isVisible());
        click(dialog()->shrinkFitBox());
        QVERIFY(!f->g.shrinkFit);
        f->g.fullPinion = true;
        dialog()->refresh();
        QVERIFY(!dialog()->shrinkFitBox()->isVisible());
        QVERIFY(f->g.shrinkFit);
    }

    void aPinionFarFromTheBearingMiddleWarnsAndMovesTheFocusToOk() {
        d.enter(edit("s1"), QStringLiteral("70"));
        QVERIFY(lastMessage(f->ui).find("Relation s1 / lw1 is greater than 0.3") != std::string::npos);
        QCOMPARE(f->g.s1, 70.0);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ok"));
    }

    void aRefusedDistanceKeepsTheFocus() {
        d.enter(edit("s1"), QStringLiteral("100"));
        QCOMPARE(
            lastMessage(f->ui),
            std::string("Distance s1 must not be negative one and at least 2x smaller than the distance l1"));
        QCOMPARE(QApplication::focusWidget(), edit("s1"));
        QCOMPARE(f->g.s1, 50.0);
    }

    void escapeClosesWithoutTheFieldBeingEdited() {
        d.type(edit("s1"), QStringLiteral("10"));
        QTest::keyClick(dialog(), Qt::Key_Escape);
        QVERIFY(!dialog()->isVisible());
        QCOMPARE(f->g.s1, 50.0);
        QVERIFY(f->ui.messages.empty());
    }

    void okAcceptsTheFieldBeingEditedAndCloses() {
        d.type(edit("l1"), QStringLiteral("300"));
        QTest::mouseClick(dialog()->findChild<QWidget*>("ok"), Qt::LeftButton);
        QVERIFY(!dialog()->isVisible());
        QCOMPARE(f->g.l1, 300.0);
    }

    void underASpectrumTheResultLineIsHidden() {
        f->g.loadInputMethod = LoadInput::Spectrum;
        dialog()->refresh();
        QVERIFY(!dialog()->resultLine()->isVisible());
    }
};

QTEST_MAIN(MethodCDialogTest)
#include "khbeta_method_c_dialog_test.moc"
