// The window "Courses" (TPrubehy_F): the S-N course of one case with its working point and the
// levels of a spectrum, and the choices of the case, the spectrum form and the hypothesis.
#pragma once

#include <QImage>
#include <array>

#include "presentation/course_picture.h"
#include "ui/gear_dialog.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace gearcap::ui {

class TPrubehy_F : public GearDialog {
    Q_OBJECT
  public:
    TPrubehy_F(ProgramWindows& windows, QWidget* parent);

    // The drawing area as last painted.
    const QImage& drawing() const { return drawing_; }
    SpectrumForm spectrumForm() const;
    QRadioButton* caseButton(LoadCase c) const { return cases_[c]; }
    QRadioButton* formButton(SpectrumForm form) const { return forms_[static_cast<int>(form)]; }
    QRadioButton* hypothesisButton(bool haibach) const { return haibach ? haibach_ : miner_; }
    QGroupBox* spectrumFormGroup() const { return formGroup_; }
    QGroupBox* hypothesisGroup() const { return hypothesisGroup_; }
    QPushButton* backButton() const { return back_; }

  protected:
    // Activation: the groups the method needs, the course of the case, the painting.
    void showEvent(QShowEvent* event) override;

  private:
    QGroupBox* buildCases();
    QGroupBox* buildForms();
    QGroupBox* buildHypothesis();
    void chooseCase(LoadCase c);
    void chooseHypothesis(Hypothesis chosen);
    void showChosenHypothesis();
    // prepareCourse, then the painting.
    void prepareAndPaint();
    void paintDrawing();

    QLabel* area_;
    QImage drawing_;
    std::array<QRadioButton*, kLoadCases> cases_{};
    std::array<QRadioButton*, 3> forms_{};
    QGroupBox* formGroup_ = nullptr;
    QGroupBox* hypothesisGroup_ = nullptr;
    QRadioButton* miner_ = nullptr;
    QRadioButton* haibach_ = nullptr;
    std::array<QLabel*, 2> marks_{}; // the legend of class and cumulative points
    QPushButton* back_ = nullptr;
};

} // namespace gearcap::ui
