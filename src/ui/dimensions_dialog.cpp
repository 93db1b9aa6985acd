// The dimensions dialog: a view of the data set over the field rules of geometry/dimension_fields.
#include "ui/dimensions_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include "base/number_text.h"
#include "base/shown_texts.h"
#include "dialog_rules/dimension_fields.h"
#include "dialog_rules/dimensions_dialog_rules.h"
#include "dialog_rules/field_registry.h"
#include "files/input_watch.h"
#include "ui/dimension_sketch.h"
#include "ui/field_binding.h"
#include "ui/indexed_label.h"
#include "ui/main_window.h"
#include "ui/program_windows.h"
#include "ui/result_style.h"
#include "ui/user_press_filter.h"

namespace gearcap::ui {

namespace {

// Lets the user edit the dimensions in the shared data set through controls that are found by the
// symbol of their field rule. Edits are bound to their rules by a FieldBinding, while check boxes
// pass through boxToggled to acceptInput. After an accepted input, showState reads the data set
// again and sets what is enabled, visible and hinted, and which sketch is drawn. refresh does
// more: it first writes the data set's values back into the boxes and edits.
constexpr int kHelpContext = 51;

// Dimension fields take precedence over the general registry. The symbol must be known to one of
// the two, because the result is returned as a reference.
const FieldRule& rule(std::string_view symbol) {
    for (const FieldRule& r : dimensionFields())
        if (r.symbol == symbol) return r;
    return *findFieldRule(symbol);
}

QString twoDecimals(double value) {
    return QString::fromStdString(fixed(value, 1, 2));
}

// The x at which the text of `box` ends, so that an index can follow it without a gap.
int checkBoxTextEnd(QCheckBox* box) {
    // initFrom copies the general widget state but not the text, so that is set by hand before the
    // style is asked where the contents begin.
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    // If the contents begin at 20 and the text is 130 wide, the result is 20 + 130 + 1 = 151.
    const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    return contents.left() + box->fontMetrics().horizontalAdvance(box->text()) + 1;
}

} // namespace

// The binding is created in the initializer list because addEdit already uses it while the groups
// are built. The order in the body matters too: control() finds a field only after its group has
// been built, and refresh needs all of them along with the hints.
TRozmery_F::TRozmery_F(ProgramWindows& windows, QWidget* parent)
    : GearDialog(windows, QStringLiteral("Input of gears dimensions and related  parameters"), kHelpContext,
                 parent),
      binding_(new FieldBinding(windows.g, windows.ui, this)), sketch_(new DimensionSketch) {
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(tr("Dimensions in mm")), 0, Qt::AlignRight);
    right->addWidget(buildBodyFields());
    right->addWidget(buildStiffnessFields());
    right->addStretch();

    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(sketch_);
    left->addWidget(buildHints());
    left->addStretch();
    top->addLayout(left);
    top->addLayout(right, 1);

    ok_ = new QPushButton(tr("&Ok"));
    ok_->setDefault(true);
    help_ = new QPushButton(tr("&Help"));
    connect(ok_, &QPushButton::clicked, this, &TRozmery_F::confirm);
    setHelpButton(help_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(makeCancelButton());
    buttons->addWidget(help_);

    // The widgets above were made without a parent; adding the nested layouts to the dialog's own
    // layout hands them over to the dialog.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    // At creation the reduced mass comes from the ISO method: no direct J.
    control("directJ")->setEnabled(false);
    // Recorded before the first refresh, so that followKvMethod sees no change there and leaves b1
    // and b2 as they were created.
    shownKvByIsoC_ = kvByMethodC(windows.g);
    // Help opens its page without first running the rule of the field being edited.
    binding_->leaveWithoutAccept(help_);

    // The user's presses on the boxes whose program changes must not act as clicks.
    const QWidget* recorded[] = {control("fullPinion"), control("fullWheel"), control("isoMred")};
    // Keeps a note of the pressed box until boxToggled or refresh clears it. The lambda holds its
    // own copy of the array, since the local one ends with the constructor.
    windows.pressFilter->watch(this, [this, recorded](QWidget* pressed) {
        for (const QWidget* c : recorded)
            if (pressed == c) userPressed_ = pressed;
    });
    // An accepted edit can change which other fields are open and which hints apply, so the state
    // is shown anew without rewriting the values.
    connect(binding_, &FieldBinding::fieldAccepted, this, &TRozmery_F::showState);
    refresh();
}

QLineEdit* TRozmery_F::addEdit(const char* symbol, int gear) {
    auto* edit = new QLineEdit;
    edit->setMaximumWidth(80);
    edit->setAlignment(Qt::AlignRight);
    // Gear 0 stands for a field of the pair as a whole, which keeps the default text colour.
    if (gear) setTextColour(edit, gearColour(gear));
    binding_->bind(edit, rule(symbol));
    controls_[symbol] = edit;
    return edit;
}

// The lambda keeps the pointer `symbol` and uses it at each toggle, so it must outlive the box;
// the callers pass string literals. toggled also fires when the program sets the box, which
// boxToggled has to tell apart.
QCheckBox* TRozmery_F::addBox(const char* symbol, const QString& text, int gear) {
    auto* box = new QCheckBox(text);
    if (gear) setTextColour(box, gearColour(gear));
    controls_[symbol] = box;
    connect(box, &QCheckBox::toggled, this, [this, box, symbol] { boxToggled(box, symbol); });
    return box;
}

QWidget* TRozmery_F::buildBodyFields() {
    auto* group = new QGroupBox(tr("Gear bodies"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(indexedLabel(tr("Pinion"), kPinionColour), 0, 2, Qt::AlignHCenter);
    grid->addWidget(indexedLabel(tr("Wheel"), kWheelColour), 0, 3, Qt::AlignHCenter);
    const struct {
        const char* meaning;
        const char* label;
        const char* symbol;
    } rows[] = {{"Face width", "b", "b"},
                {"Web width", "b<sub>s</sub>", "bs"},
                {"Rim thickness", "s<sub>R</sub>", "sR"},
                {"Hub wall thickness", "s<sub>d</sub>", "sd"},
                {"Shaft (bore) diameter", "d<sub>h</sub>", "dh"}};
    int row = 1;
    for (const auto& r : rows) {
        grid->addWidget(new QLabel(tr(r.meaning)), row, 0);
        grid->addWidget(indexedLabel(QString::fromLatin1(r.label)), row, 1);
        for (int gear : {1, 2}) {
            // Rule symbols are the row's symbol with the gear number appended: "sR" and gear 2
            // give "sR2", which goes to grid column 3.
            const std::string symbol = std::string(r.symbol) + std::to_string(gear);
            // The rule's own text is passed on, because the local string is gone after this turn
            // of the loop.
            grid->addWidget(addEdit(rule(symbol).symbol.data(), gear), row, gear + 1);
        }
        ++row;
    }
    grid->addWidget(new QLabel(tr("Axial offset of the wheel")), row, 0);
    grid->addWidget(indexedLabel(QStringLiteral("d<sub>b</sub>")), row, 1);
    grid->addWidget(addEdit("db", 0), row++, 2);
    // Both boxes share one row, so the row counter moves on only with the second.
    grid->addWidget(addBox("fullPinion", tr("Full pinion"), 1), row, 2);
    grid->addWidget(addBox("fullWheel", tr("Full wheel"), 2), row++, 3);

    commonWidth_ = new QLabel;
    grid->addWidget(commonWidth_, row++, 0, 1, 4);
    grid->addWidget(new QLabel(tr("Face widths for bending")), row, 0, 1, 2);
    // bendingWidth_ is indexed by the gear number 1 or 2, not from 0; showState fills in the
    // texts.
    for (int gear : {1, 2}) {
        bendingWidth_[gear] = new QLabel;
        setTextColour(bendingWidth_[gear], gearColour(gear));
        grid->addWidget(bendingWidth_[gear], row, gear + 1, Qt::AlignRight);
    }
    grid->setColumnStretch(0, 1);
    return group;
}

QWidget* TRozmery_F::buildStiffnessFields() {
    auto* group = new QGroupBox(tr("Moments of inertia and single tooth stiffness"));
    auto* grid = new QGridLayout(group);
    // The index of m follows the box's text without a gap, where the text's last blank was.
    auto* iso = new QHBoxLayout;
    iso->setSpacing(0);
    QCheckBox* isoBox = addBox("isoMred", tr("Reduced mass m by ISO"), 0);
    // Fixes the box to the end of its text, since any extra width would open a gap before the
    // index label. The stretch at the end of the row takes up the remaining space.
    isoBox->setFixedWidth(checkBoxTextEnd(isoBox));
    iso->addWidget(isoBox);
    QLabel* index = indexedLabel(QStringLiteral("<sub>red</sub>"));
    index->setObjectName(QStringLiteral("isoMredIndex"));
    index->setContentsMargins(0, 0, 0, 0);
    index->setIndent(0);
    iso->addWidget(index);
    iso->addStretch();
    grid->addLayout(iso, 0, 0, 1, 4);
    grid->addWidget(addBox("directJ", tr("Direct input of"), 0), 1, 0);
    grid->addWidget(indexedLabel(QStringLiteral("J<sub>1</sub> ="), kPinionColour), 1, 1, Qt::AlignRight);
    grid->addWidget(addEdit("J1", 1), 1, 2);
    grid->addWidget(indexedLabel(QStringLiteral("[kg·mm<sup>2</sup>]")), 1, 3);
    grid->addWidget(indexedLabel(QStringLiteral("J<sub>2</sub> ="), kWheelColour), 2, 1, Qt::AlignRight);
    grid->addWidget(addEdit("J2", 2), 2, 2);
    grid->addWidget(indexedLabel(QStringLiteral("[kg·mm<sup>2</sup>]")), 2, 3);
    grid->addWidget(addBox("directC", tr("Direct input of  c'"), 0), 3, 0, 1, 2);
    grid->addWidget(addEdit("c'", 0), 3, 2);
    grid->addWidget(indexedLabel(QStringLiteral("[N/(mm·µm)]")), 3, 3);
    grid->setColumnStretch(0, 1);
    return group;
}

QWidget* TRozmery_F::buildHints() {
    auto* group = new QGroupBox(tr("Hints"));
    auto* column = new QVBoxLayout(group);
    const QColor red = kExceededColour;
    // Each label becomes a direct child of this group box, and shownHints relies on that to tell
    // hints from the other labels of the dialog.
    auto add = [column, red](const QString& text) {
        QLabel* label = indexedLabel(text, red);
        column->addWidget(label);
        return label;
    };
    // The minimum rim thickness and the root diameters start empty and get their numbers from
    // showState. The hints after them have fixed texts and are merely shown or hidden.
    rimMinimum_ = add({});
    for (int gear : {1, 2})
        rootDiameter_[gear] = add({});
    impossiblePinion_ = add(QString::fromUtf8(shownText(ShownText::ImpossiblePinionDimensions).data()));
    impossibleWheel_ = add(QString::fromUtf8(shownText(ShownText::ImpossibleWheelDimensions).data()));
    for (int gear : {1, 2})
        rimInsufficient_[gear] = add(QStringLiteral("s<sub>r%1</sub>  is insufficient").arg(gear));
    gearsOut_ = add(tr("Gears are out"));
    stiffnessImpossible_ = add(tr("Impossible to fix c'"));
    return group;
}

// Returns null for a symbol that no control was added for. The calls in this code use the result
// without a test, so each symbol they name must have been added by addEdit or addBox.
QWidget* TRozmery_F::control(std::string_view symbol) const {
    const auto found = controls_.find(symbol);
    return found == controls_.end() ? nullptr : found->second;
}

void TRozmery_F::showEvent(QShowEvent* event) {
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored. Refreshing then would overwrite text that is typed but not yet accepted.
    if (!event->spontaneous()) {
        // The rules may adjust the data set on activation, so they run before refresh copies it
        // into the controls.
        activateDimensionsDialog(g(), ui());
        refresh();
        // The field that openModal put the focus on keeps its text selected.
        if (auto* edit = qobject_cast<QLineEdit*>(focusWidget())) edit->selectAll();
    }
    GearDialog::showEvent(event);
}

// Brings the whole dialog in line with the data set: enabling that depends on the Kv method,
// boxes, edits, then the state derived from them.
void TRozmery_F::refresh() {
    followKvMethod();
    for (const char* symbol : {"fullPinion", "fullWheel", "isoMred", "directJ", "directC"}) {
        auto* box = static_cast<QCheckBox*>(control(symbol));
        // Without the blocker setChecked would call boxToggled, which itself ends in refresh.
        QSignalBlocker blocker(box);
        box->setChecked(rule(symbol).value(g()) != 0);
    }
    binding_->refresh();
    // A press noted earlier must not make a later change by the program look like a click.
    userPressed_ = nullptr;
    showState();
}

// Acts only when the method has changed since the last call. Method C opens both face widths; any
// other closes the width of a gear that is a full body. With a full pinion and a wheel that is not
// full, leaving method C closes b1 and keeps b2 open.
void TRozmery_F::followKvMethod() {
    if (kvByMethodC(g()) == shownKvByIsoC_) return;
    shownKvByIsoC_ = kvByMethodC(g());
    control("b1")->setEnabled(shownKvByIsoC_ || !g().fullPinion);
    control("b2")->setEnabled(shownKvByIsoC_ || !g().fullWheel);
}

void TRozmery_F::focusField(std::string_view symbol) {
    // An empty symbol means no particular field, and the focus then goes to the first one, the
    // pinion's face width.
    if (symbol.empty()) symbol = "b1";
    binding_->focus(symbol);
}

void TRozmery_F::boxToggled(QCheckBox* box, const char* symbol) {
    // A mouse press is known from the press filter and a toggle by keyboard from the focus. The
    // note is cleared at once, so it counts for one toggle.
    const bool byUser = userPressed_ == box || box->hasFocus();
    userPressed_ = nullptr;
    // The field being edited is accepted first; when it is refused the box goes back.
    if (byUser && binding_->commit()) {
        // Rules take their input as text, so a ticked box is passed as "1" and an empty one as
        // "0".
        acceptInput(rule(symbol), g(), ui(), box->isChecked() ? "1" : "0");
        windows().mainWindow->showInputState();
    }
    // Runs in every case: the box ends up showing what the data set holds, whether the change was
    // accepted, refused or not made by the user.
    refresh();
}

// Derives enabling, visibility, hints and sketch from the data set without touching the contents
// of edits or boxes, so it may run while the user is working in a field.
void TRozmery_F::showState() {
    const GearPair& pair = g();
    const bool internal = internalGearing(pair);
    // In internal gearing the wheel is an annulus of teeth and rim, so its web, hub and bore
    // fields and the full wheel box have no meaning and are hidden.
    for (const char* symbol : {"bs2", "sd2", "dh2", "fullWheel"})
        control(symbol)->setVisible(!internal);
    for (const char* symbol : {"bs1", "sd1", "dh1"})
        control(symbol)->setEnabled(!pair.fullPinion);
    for (const char* symbol : {"bs2", "sd2", "dh2"})
        control(symbol)->setEnabled(!pair.fullWheel);
    // The ISO reduced mass outranks direct input: while it is ticked, directJ, J1 and J2 are all
    // closed, even if directJ is still set. J1 and J2 open when directJ is set and isoMred is not.
    control("directJ")->setEnabled(!pair.isoMred);
    for (const char* symbol : {"J1", "J2"})
        control(symbol)->setEnabled(pair.directJ && !pair.isoMred);
    control("c'")->setEnabled(pair.directC);

    const FaceWidthTexts widths = faceWidthTexts(pair);
    commonWidth_->setText(QStringLiteral("Common face width  b = ") + QString::fromStdString(widths.b));
    for (int gear : {1, 2})
        bendingWidth_[gear]->setText(QStringLiteral("bwF%1 = ").arg(gear) +
                                     QString::fromStdString(widths.bwF[gear]));

    // All hints are computed together from the current data, so a warning disappears as soon as an
    // accepted input removes its cause.
    const DimensionHints hints = dimensionHints(pair);
    rimMinimum_->setText(QStringLiteral("s<sub>r1,2 min</sub> = ") + twoDecimals(hints.sRmin));
    for (int gear : {1, 2})
        rootDiameter_[gear]->setText(QStringLiteral("d<sub>f%1</sub> = ").arg(gear) +
                                     twoDecimals(hints.df[gear]));
    impossiblePinion_->setVisible(hints.impossiblePinion);
    impossibleWheel_->setVisible(hints.impossibleWheel);
    for (int gear : {1, 2})
        rimInsufficient_[gear]->setVisible(hints.rimInsufficient[gear]);
    gearsOut_->setVisible(hints.gearsOut);
    stiffnessImpossible_->setVisible(hints.stiffnessImpossible);
    sketch_->setInternal(internal);
}

QStringList TRozmery_F::shownHints() const {
    QStringList texts;
    // The search covers the whole dialog, and the parent test keeps the labels of the hints box.
    // isHidden is used rather than isVisible because the latter is false for every label while the
    // dialog itself is not shown.
    for (const QLabel* label : findChildren<QLabel*>())
        if (label->parentWidget() == rimMinimum_->parentWidget() && !label->isHidden())
            texts << label->text();
    return texts;
}

void TRozmery_F::confirm() {
    // The field still being edited has to reach the data set before the dimensions are checked as
    // a whole; if it is refused, the dialog stays open.
    if (!binding_->commit()) return;
    if (confirmDimensions(g(), ui())) {
        accept();
        return;
    }
    // The check may have altered the data set before it refused, so the edits and the derived
    // state are read again.
    binding_->refresh();
    showState();
}

} // namespace gearcap::ui
