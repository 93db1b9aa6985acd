// The validity window: the places of the core's view as labels in a scrolled panel.
#include "ui/validity_window.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "base/shown_texts.h"
#include "ui/result_style.h"

namespace gearcap::ui {

namespace {

// Lays out the core's validity view as labels in a scroll area. The constructor makes the labels
// without text; refresh() asks validityWindowView() about the current data set and gives each
// label its text, position, visibility and colour. showEvent() refreshes first, so a window shown
// again follows the data as it is then.
constexpr int kValidityHelp = 94;

constexpr int kPanelWidth = 640;
constexpr int kMaxVisiblePanel = 560;

// A core text as a label shows it: corrected as shown texts are, "\r" a line break.
QString lines(const std::string& text) {
    return QString::fromStdString(asShown(text)).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

TPlatnost_F::TPlatnost_F(ProgramWindows& windows, QWidget* parent)
    : GearDialog(windows, QStringLiteral("Validity restrictions"), kValidityHelp, parent) {
    auto* layout = new QVBoxLayout(this);
    title_ = new QLabel(QString::fromLatin1(kValidityTitle));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    layout->addWidget(title_);
    scroll_ = new QScrollArea;
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel_ = new QWidget;
    for (QLabel*& place : places_) {
        place = new QLabel(panel_);
        place->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // The panel has no layout: refresh() places the labels by coordinates and sets the panel's
    // size itself.
    scroll_->setWidget(panel_);
    layout->addWidget(scroll_);
}

void TPlatnost_F::showEvent(QShowEvent* event) {
    refresh();
    GearDialog::showEvent(event);
}

void TPlatnost_F::refresh() {
    const ValidityWindowView view = validityWindowView(g());
    title_->setText(QString::fromStdString(view.title));
    for (int k = 0; k < kValidityPlaces; ++k) {
        const ValidityPlace& place = view.places[k];
        QLabel* label = places_[k];
        label->setText(lines(place.text));
        label->setGeometry(10, place.top, kPanelWidth - 20, place.height);
        label->setVisible(place.height > 0);
        setTextColour(label, place.limitOfApplicability ? kExceededColour : gearColour(0));
    }
    panel_->resize(kPanelWidth, view.panelHeight);
    // The frame takes room on both sides. With a frame 1 px wide, a panel 700 px high gets a
    // scroll area of 562 px and is scrolled; the width leaves room for the scroll bar, which would
    // otherwise cover the panel's right edge.
    const int frame = 2 * scroll_->frameWidth();
    scroll_->setFixedSize(kPanelWidth + frame + scroll_->verticalScrollBar()->sizeHint().width(),
                          std::min(view.panelHeight, kMaxVisiblePanel) + frame);
    adjustSize();
}

} // namespace gearcap::ui
