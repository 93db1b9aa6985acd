// The courses window: its drawing area, painted from the core's picture, and its choices.
#include "ui/courses_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "files/input_watch.h"
#include "presentation/courses.h"
#include "run/calculation_run.h"
#include "ui/damage_window.h"
#include "ui/main_window.h"
#include "ui/picture_painter.h"
#include "ui/program_windows.h"
#include "ui/result_style.h"

namespace gearcap::ui {

namespace {

// Shows a picture of the course computed from the shared data set g(), above groups of radio
// buttons for the case, the spectrum form and the hypothesis. A new case is stored in the data set
// and a new form lives in the buttons alone; both go through prepareCourse to paintDrawing. A new
// hypothesis runs the calculation, and the data set is restored unless that run ends in results.
// Wherever the code itself checks a connected button it blocks the signals, so that the setting is
// not taken for a choice of the user.
constexpr int kCoursesHelp = 92;

// The port of the window's Calculation: what the run says and asks reaches the user, but it sends
// the user to no dialog, since a run that stops leaves the data set as the window found it.
class StayingPort : public UserPort {
  public:
    // Keeps a reference, so the wrapped port must outlive this one; chooseHypothesis makes it on
    // the stack for a single run.
    explicit StayingPort(UserPort& ui) : ui_(ui) {}
    void message(std::string_view text, Caption caption) override { ui_.message(text, caption); }
    bool confirm(std::string_view text) override { return ui_.confirm(text); }
    SaveChangesAnswer askSaveChanges(std::string_view text) override { return ui_.askSaveChanges(text); }
    void openDialog(DialogId, std::string_view) override {}
    void focusMainCommand(MainCommand) override {}

  private:
    UserPort& ui_;
};

// The group box becomes the parent, and Qt makes radio buttons of one parent exclude each other,
// so no button group is needed. Checking one button also sends toggled(false) from the button it
// replaces, which is why the handlers test `on`.
QRadioButton* radio(QWidget* group, QVBoxLayout* layout, const QString& text) {
    auto* button = new QRadioButton(text, group);
    layout->addWidget(button);
    return button;
}

} // namespace

TPrubehy_F::TPrubehy_F(ProgramWindows& windows, QWidget* parent)
    : GearDialog(windows, QStringLiteral("Courses"), kCoursesHelp, parent) {
    // The choices below the drawing area, as far down as the plot reaches.
    constexpr int kBelow = 6 + kCoursesHeight + 14;
    // Five pixels stay free on either side of the drawing area, and the case box with its height
    // of 136 leaves 8 of the 144 below it.
    setFixedSize(kCoursesWidth + 10, kBelow + 144);
    area_ = new QLabel(this);
    area_->setObjectName(QStringLiteral("drawingArea"));
    area_->setGeometry(5, 6, kCoursesWidth, kCoursesHeight);
    buildCases()->setGeometry(12, kBelow, 183, 136);
    formGroup_ = buildForms();
    formGroup_->setGeometry(219, kBelow, 239, 109);
    hypothesisGroup_ = buildHypothesis();
    hypothesisGroup_->setGeometry(492, kBelow, 123, 78);
    back_ = new QPushButton(tr("Back"), this);
    back_->setGeometry(567, kBelow + 90, 98, 36);
    // Push buttons in a QDialog are auto-default, so without this Enter could press Back while a
    // radio button has the focus.
    back_->setAutoDefault(false);
    connect(back_, &QPushButton::clicked, this, [this] {
        coursesBack(g());
        accept();
    });
}

QGroupBox* TPrubehy_F::buildCases() {
    auto* group = new QGroupBox(QStringLiteral(" Case "), this);
    auto* layout = new QVBoxLayout(group);
    // The texts must stand in the order of the LoadCase values, which index both this array and
    // cases_.
    const std::array<QString, kLoadCases> texts{tr("Pinion bending"), tr("Pinion contact"),
                                                tr("Wheel bending"), tr("Wheel contact")};
    for (LoadCase c : {PinionBending, PinionContact, WheelBending, WheelContact}) {
        cases_[c] = radio(group, layout, texts[c]);
        connect(cases_[c], &QRadioButton::toggled, this, [this, c](bool on) {
            if (on) chooseCase(c);
        });
    }
    // The buttons are already connected. An unblocked check could reach paintDrawing through
    // chooseCase while the form buttons and marks are still null.
    const QSignalBlocker blocker(cases_[PinionBending]);
    cases_[PinionBending]->setChecked(true);
    return group;
}

QGroupBox* TPrubehy_F::buildForms() {
    auto* group = new QGroupBox(QStringLiteral(" Spectrum "), this);
    auto* layout = new QVBoxLayout(group);
    // The position in this list is the SpectrumForm value: spectrumForm() casts the index back,
    // and formButton() casts the other way.
    const std::array<QString, 3> texts{tr("Class spectrum"), tr("Cumulative spectrum"), tr("Both spectra")};
    for (std::size_t k = 0; k < forms_.size(); ++k) {
        forms_[k] = radio(group, layout, texts[k]);
        connect(forms_[k], &QRadioButton::toggled, this, [this](bool on) {
            if (on) prepareAndPaint();
        });
    }
    {
        QRadioButton* cumulative = forms_[static_cast<int>(SpectrumForm::Cumulative)];
        // Unblocked, this check would paint before marks_ and formGroup_ are set.
        const QSignalBlocker blocker(cumulative);
        cumulative->setChecked(true);
    }
    // Beside the first two buttons: the marks of class and cumulative points.
    const std::array<QString, 2> marks{QStringLiteral("o"), QStringLiteral("•")};
    // The marks are children of the box but not part of its layout; paintDrawing moves them,
    // because they follow the geometry the layout gives the buttons.
    for (std::size_t k = 0; k < marks_.size(); ++k) {
        marks_[k] = new QLabel(marks[k], group);
        QFont bold = marks_[k]->font();
        bold.setBold(true);
        bold.setPointSize(bold.pointSize() + 3);
        marks_[k]->setFont(bold);
        marks_[k]->setAlignment(Qt::AlignCenter);
        marks_[k]->setFixedWidth(20);
    }
    return group;
}

QGroupBox* TPrubehy_F::buildHypothesis() {
    auto* group = new QGroupBox(QStringLiteral(" Hypothesis "), this);
    auto* layout = new QVBoxLayout(group);
    miner_ = radio(group, layout, tr("Miner"));
    haibach_ = radio(group, layout, tr("Haibach"));
    haibach_->setChecked(true); // before the buttons are connected
    connect(miner_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) chooseHypothesis(Hypothesis::Miner);
    });
    connect(haibach_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) chooseHypothesis(Hypothesis::Haibach);
    });
    return group;
}

// The buttons are the sole store of the form, so it survives hiding the group and is not part of
// the data set. The last return covers the case that no button is checked.
SpectrumForm TPrubehy_F::spectrumForm() const {
    for (std::size_t k = 0; k < forms_.size(); ++k)
        if (forms_[k]->isChecked()) return static_cast<SpectrumForm>(k);
    return SpectrumForm::Cumulative;
}

void TPrubehy_F::showEvent(QShowEvent* event) {
    GearPair& data = g();
    formGroup_->setVisible(spectrumLoading(data));
    hypothesisGroup_->setVisible(preciseMethod(data));
    showChosenHypothesis();
    prepareCourse(data, ui());
    {
        // decisiveCase is read after prepareCourse, so the button agrees with the case that is
        // painted next.
        QRadioButton* chosen = cases_[data.decisiveCase];
        const QSignalBlocker blocker(chosen);
        chosen->setChecked(true);
    }
    // The course has just been prepared, so painting alone is enough here.
    paintDrawing();
    GearDialog::showEvent(event);
}

void TPrubehy_F::chooseCase(LoadCase c) {
    // The qualifier is needed because the member of the same name hides the free function. On
    // false nothing is repainted.
    if (!gearcap::chooseCase(g(), c)) return;
    prepareAndPaint();
    // The damage window shows the same decisiveCase. It may not have been created yet, and a
    // hidden one is refreshed by its own showEvent.
    if (TPrubehy_jednF* damages = windows().createdDamages(); damages && damages->isVisible())
        damages->refresh();
}

// The window shows the results of the data set: the other hypothesis is a Calculation with it, whose
// results the main window shows too. A run that stops has said why; the earlier choice stays, with
// the data set and the results as they were.
void TPrubehy_F::chooseHypothesis(Hypothesis chosen) {
    // The snapshot and the watch are both taken before chooseCoursesHypothesis can change the data
    // set; afterwards they would hold the new choice as the old state.
    const InputSnapshot before = windows().snapshot();
    const InputWatch watch(g());
    if (!chooseCoursesHypothesis(g(), chosen)) return;
    StayingPort port(ui());
    const RunOutcome outcome = runCalculation(g(), port);
    // With Miner in the data set and Haibach clicked, a stopped run brings the data set back to
    // Miner, and the buttons then follow it without starting another run.
    if (outcome != RunOutcome::Results) {
        windows().restore(before);
        showChosenHypothesis();
        return;
    }
    watch.markChanges(g());
    windows().mainWindow->showOutcome(outcome);
    windows().mainWindow->showInputState();
    prepareAndPaint();
}

// Any method other than Miner checks Haibach. Both buttons are blocked, since checking either one
// toggles the other as well.
void TPrubehy_F::showChosenHypothesis() {
    const QSignalBlocker minerBlocker(miner_);
    const QSignalBlocker haibachBlocker(haibach_);
    (g().spectrumMethod == SpectrumMethod::Miner ? miner_ : haibach_)->setChecked(true);
}

void TPrubehy_F::prepareAndPaint() {
    prepareCourse(g(), ui());
    paintDrawing();
}

// Draws the data set as it stands, so the course must have been prepared before the call.
void TPrubehy_F::paintDrawing() {
    drawing_ = paintPicture(coursePicture(g(), spectrumForm()));
    area_->setPixmap(QPixmap::fromImage(drawing_));
    const std::string caption = coursesTitle(g());
    setWindowTitle(QString::fromStdString(caption));
    const QColor caseColour = gearColour(caseGear(g().decisiveCase));
    for (std::size_t k = 0; k < marks_.size(); ++k) {
        setTextColour(marks_[k], caseColour);
        // In the box of width 239 a mark of width 20 is placed at x = 239 - 20 - 12 = 207.
        // Vertically it is centred on its button, and a mark taller than the button juts out
        // equally above and below.
        const QRect button = forms_[k]->geometry();
        marks_[k]->move(formGroup_->width() - marks_[k]->width() - 12,
                        button.y() + (button.height() - marks_[k]->height()) / 2);
    }
}

} // namespace gearcap::ui
