// The method C dialog: three approaches, the choices of ISO 6336-1 figures 12 and 13 and table 8,
// the pinion shaft and the deformations; every entry computes KHbeta again.
#include "ui/khbeta_method_c_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "dialog_rules/field_helpers.h"
#include "factors/method_c.h"
#include "ui/field_binding.h"
#include "ui/method_c_pictures.h"
#include "ui/rule_widgets.h"

namespace gearcap::ui {

namespace {

// Edits the input of method C and shows just the groups that the chosen approach needs. Choice
// groups and length fields are bound to the rules of methodCFields() and work on the shared gear
// pair; an accepted entry leads to showState, which brings the groups, the offered choices and the
// result line up to date. The approach is kept in approach_, because the variant in the data does
// not always tell which one is shown; refresh brings the two into line. Ok commits the edited
// field and runs the KHbeta stages before the dialog closes.
constexpr int kMethodCHelp = 72;

// The value serves both as the id of the button and as the code in helixModification, so the two
// must stay equal. It does not follow the position in the list, where end relief is third.
constexpr int kEndRelief = 6;

QString qText(std::string_view text) {
    // The length is passed along because a string view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A line of a field group: what the quantity is, its symbol, its field and unit.
struct LengthLine {
    const char* meaning;
    // Rich text, so the index can be a subscript; the next member is the plain name under which
    // the rule is found.
    const char* symbol;
    std::string_view field;
    const char* unit;
};

// The lines fill rows 0 to 2 of the shaft grid, and buildShaft puts the shrink fit box in row 3.
// Another line here would need that row moved.
constexpr LengthLine kShaftLines[] = {
    {"Distance of the pinion from the middle of the bearings", "s<sub>1</sub>", "s1", "mm"},
    {"Bearing span of the pinion shaft", "l<sub>1</sub>", "l1", "mm"},
    {"Outside shaft diameter", "d<sub>sh1</sub>", "dsh1", "mm"},
};

// Five lines fill rows 0 to 4; the note in buildDeformations is placed in row 5 and depends on
// this count.
constexpr LengthLine kDeformationLines[] = {
    {"Bending and twisting of the pinion and shaft", "f<sub>sh</sub>", "fsh", "µm"},
    {"Mesh misalignment (manufacturing deviations)", "f<sub>ma</sub>", "fma", "µm"},
    {"Bending and twisting of the wheel and shaft", "f<sub>sh2</sub>", "fsh2", "µm"},
    {"Case deformation", "f<sub>ca</sub>", "fca", "µm"},
    {"Bearing clearances and deflections", "f<sub>be</sub>", "fbe", "µm"},
};

// Variants "a" and "c" belong to either of the other two approaches: the one shown stays, unless
// the variant left "b" while the dialog was closed.
MethodCApproach approachOfVariant(const GearPair& g, MethodCApproach shown) {
    if (g.methodCVariant == "b") return MethodCApproach::WellDesignedEndRelief;
    // For example, with variant "a" a shown AllDeformations stays. If WellDesignedEndRelief was
    // shown, "a" leads to PositionAndModification and "c" to AllDeformations.
    if (shown != MethodCApproach::WellDesignedEndRelief) return shown;
    return g.methodCVariant == "c" ? MethodCApproach::AllDeformations
                                   : MethodCApproach::PositionAndModification;
}

// `field` creates the line edit for a symbol, so this function needs no access to the dialog or
// its binding. It is called once per line, and the grid takes the new field in column 2.
void addLines(QGridLayout* grid, std::span<const LengthLine> lines, int firstRow,
              const std::function<QLineEdit*(std::string_view)>& field) {
    for (int k = 0; k < static_cast<int>(lines.size()); ++k) {
        const LengthLine& line = lines[k];
        grid->addWidget(new QLabel(QObject::tr(line.meaning)), firstRow + k, 0);
        grid->addWidget(richLabel(QString::fromUtf8(line.symbol)), firstRow + k, 1);
        grid->addWidget(field(line.field), firstRow + k, 2);
        grid->addWidget(new QLabel(QString::fromUtf8(line.unit)), firstRow + k, 3);
    }
}

// The chosen contact position is disabled only so that it cannot be unticked; it is the choice in
// force and keeps the colours of an enabled box.
void keepEnabledColours(QWidget* widget) {
    QPalette palette = widget->palette();
    // Each colour of the active group is copied to the disabled group. NoRole lies within the
    // range of the loop but stands for no colour, so it is left out.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colourRole = static_cast<QPalette::ColorRole>(role);
        if (colourRole == QPalette::NoRole) continue;
        palette.setColor(QPalette::Disabled, colourRole, palette.color(QPalette::Active, colourRole));
    }
    // The palette above is a copy; the widget changes only when it is set back.
    widget->setPalette(palette);
}

} // namespace

TKHbeta_C::TKHbeta_C(ProgramWindows& windows, QWidget* parent)
    : GearDialog(windows, qText(kMethodCCaption), kMethodCHelp, parent),
      fields_(new FieldBinding(g(), ui(), this)) {
    setObjectName(QStringLiteral("TKHbeta_C"));
    auto* layout = new QVBoxLayout(this);
    // The groups shown differ with the approach; this lets the dialog take the size of what is
    // visible.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(buildApproaches());

    auto* grid = new QGridLayout;
    positions_ = buildChoiceGroup(tr("Position of a contact"), "contactPosition", positionGroup_, 3,
                                  {{1, "a)"}, {2, "b)"}, {3, "c)"}, {4, "d)"}, {5, "e)"}, {6, "f)"}},
                                  MethodCPictureKind::ContactPosition);
    // buildChoiceGroup sets positionGroup_ through its reference parameter, so the loop can only
    // follow that call. The palette is changed once here, while showState switches the enabling
    // later.
    for (QAbstractButton* box : positionGroup_->buttons())
        keepEnabledColours(box);
    arrangements_ = buildChoiceGroup(tr("Arrangenment"), "arrangement", arrangementGroup_, 3,
                                     {{1, "a)"}, {2, "b)"}, {3, "c)"}, {4, "d)"}, {5, "e)"}},
                                     MethodCPictureKind::Arrangement);
    modifications_ = buildChoiceGroup(tr("Helix modification"), "helixModification", modificationGroup_, 1,
                                      {{1, tr("None")},
                                       {2, tr("Central crowning")},
                                       {kEndRelief, tr("End relief")},
                                       {4, tr("Helix correction")},
                                       {5, tr("Central cr. + helix cor.")}},
                                      MethodCPictureKind::HelixModification);
    // The layout of the group box is the column made in buildChoiceGroup, so the size fields come
    // below the grid of choices and are hidden together with the group.
    modifications_->layout()->addWidget(buildModificationSize());
    grid->addWidget(positions_, 0, 0);
    grid->addWidget(arrangements_, 0, 1);
    grid->addWidget(modifications_, 1, 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    right->addWidget(buildShaft());
    right->addWidget(buildDeformations());
    right->addStretch();
    grid->addLayout(right, 1, 1);
    layout->addLayout(grid);
    layout->addWidget(buildResult());

    connect(fields_, &FieldBinding::fieldAccepted, this, &TKHbeta_C::showState);
    // The order matters: the refresh ticks the boxes from the data, and showState then asks the
    // position group which box is checked.
    fields_->refresh();
    showState();
}

QWidget* TKHbeta_C::buildApproaches() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    approaches_ = new QButtonGroup(this);
    const std::pair<MethodCApproach, QString> items[] = {
        {MethodCApproach::PositionAndModification,
         tr("Influence of position of contact, arrangement and pinion modification")},
        {MethodCApproach::WellDesignedEndRelief, tr("Gear pair with well designed end-relief ")},
        {MethodCApproach::AllDeformations, tr("Inclusion of all influences (deformations)")},
    };
    for (const auto& [approach, text] : items) {
        auto* button = new QRadioButton(text);
        button->setObjectName(QStringLiteral("approach%1").arg(static_cast<int>(approach)));
        // The enum value is the button id, so the click signal delivers the approach itself and
        // showState can find the button by it.
        approaches_->addButton(button, static_cast<int>(approach));
        column->addWidget(button);
    }
    // idClicked is sent for clicks but not for setChecked, so showState can check a button without
    // starting chooseApproach again.
    connect(approaches_, &QButtonGroup::idClicked, this, &TKHbeta_C::chooseApproach);
    return box;
}

// Builds one exclusive set of check boxes with a picture for each and hands the button group back
// through `group`. The ids in `items` are the codes of the choice and also select the picture;
// they need not be consecutive.
QGroupBox* TKHbeta_C::buildChoiceGroup(const QString& title, std::string_view symbol, QButtonGroup*& group,
                                       int columns, const std::vector<std::pair<int, QString>>& items,
                                       MethodCPictureKind pictures) {
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    group = new QButtonGroup(this);
    for (int k = 0; k < static_cast<int>(items.size()); ++k) {
        const auto& [id, text] = items[k];
        auto* check = new QCheckBox(text);
        check->setObjectName(symbolName(symbol) + QString::number(id));
        group->addButton(check, id);
        // With several columns each line of items takes two grid rows, the box above its picture.
        // With 3 columns, item k = 4 gets row (4 / 3) * 2 = 2 and grid column 2 * 1 = 2, its
        // picture row 3. With one column the picture stands beside the box in column 1.
        const int row = (k / columns) * (columns == 1 ? 1 : 2);
        const int column = k % columns;
        grid->addWidget(check, row, 2 * column);
        grid->addWidget(new MethodCPicture(pictures, id), columns == 1 ? row : row + 1,
                        columns == 1 ? 1 : 2 * column);
    }
    // The group is bound as a whole, after its buttons have been added.
    if (const FieldRule* rule = ruleOf(methodCFields(), symbol)) fields_->bind(group, *rule);
    return box;
}

// Each call makes and binds a new field, so a symbol should be asked for once while building;
// edit() finds the existing field afterwards.
QLineEdit* TKHbeta_C::lengthField(std::string_view symbol) {
    return boundEdit(*fields_, methodCFields(), symbol, 0, 60);
}

// Both rows are widgets of their own, because showState shows them independently of each other.
// The first has an empty label, as its symbol depends on the helix modification and is filled in
// there.
QWidget* TKHbeta_C::buildModificationSize() {
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    sizeRow_ = new QWidget;
    auto* size = new QHBoxLayout(sizeRow_);
    size->setContentsMargins(0, 0, 0, 0);
    sizeLabel_ = new QLabel;
    sizeLabel_->setObjectName(QStringLiteral("sizeLabel"));
    size->addWidget(sizeLabel_);
    size->addWidget(lengthField("modificationSize"));
    size->addWidget(new QLabel(QStringLiteral("µm")));
    size->addStretch();
    bredRow_ = new QWidget;
    auto* bred = new QHBoxLayout(bredRow_);
    bred->setContentsMargins(0, 0, 0, 0);
    bred->addWidget(richLabel(QStringLiteral("b<sub>red</sub> =")));
    bred->addWidget(lengthField("bred"));
    bred->addWidget(new QLabel(QStringLiteral("mm")));
    bred->addStretch();
    grid->addWidget(sizeRow_, 0, 0);
    grid->addWidget(bredRow_, 1, 0);
    return box;
}

QGroupBox* TKHbeta_C::buildShaft() {
    shaft_ = new QGroupBox(tr("Pinion shaft"));
    auto* grid = new QGridLayout(shaft_);
    addLines(grid, kShaftLines, 0, [this](std::string_view symbol) { return lengthField(symbol); });
    shrinkFit_ = new QCheckBox(tr("Shrink fitted pinion"));
    shrinkFit_->setObjectName(QStringLiteral("shrinkFit"));
    if (const FieldRule* rule = ruleOf(methodCFields(), "shrinkFit")) fields_->bind(shrinkFit_, *rule);
    grid->addWidget(shrinkFit_, 3, 0, 1, 4);
    return shaft_;
}

QGroupBox* TKHbeta_C::buildDeformations() {
    deformations_ = new QGroupBox(tr("Deformations"));
    auto* grid = new QGridLayout(deformations_);
    addLines(grid, kDeformationLines, 0, [this](std::string_view symbol) { return lengthField(symbol); });
    grid->addWidget(new QLabel(tr("Coeff. fsh and fma will be calculated after entering = 0")), 5, 0, 1, 4);
    return deformations_;
}

QWidget* TKHbeta_C::buildResult() {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    influence_ = new QLabel;
    influence_->setObjectName(QStringLiteral("influence"));
    result_ = new QLabel;
    result_->setObjectName(QStringLiteral("result"));
    // font() gives a copy, so the bold font has to be set on the label again. Only the result is
    // bold, not the note or the influence beside it.
    QFont bold = result_->font();
    bold.setBold(true);
    result_->setFont(bold);
    nominalLoadNote_ = new QLabel(tr("(For nominal load)"));
    auto* ok = new QPushButton(tr("&Ok"));
    QPushButton* cancel = makeCancelButton();
    ok->setObjectName(QStringLiteral("ok"));
    for (QWidget* widget : {static_cast<QWidget*>(result_), static_cast<QWidget*>(nominalLoadNote_),
                            static_cast<QWidget*>(influence_)})
        row->addWidget(widget);
    row->addStretch();
    for (QPushButton* button : {ok, cancel}) {
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    // Under this name the binding can send the focus to the button as it does to a field.
    fields_->addFocusTarget(kOkButton, ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    return box;
}

void TKHbeta_C::chooseApproach(int approach) {
    // The member is set first, because the command below reads it.
    approach_ = static_cast<MethodCApproach>(approach);
    runInputCommand([this] { chooseMethodCApproach(g(), ui(), approach_); });
    // The command works on the gear pair, so the fields are read again before visibility and
    // result are derived from it.
    fields_->refresh();
    showState();
}

// The approach is derived after the two calls that prepare the pair for this dialog, so it fits
// the variant they leave. It must be known before showState, which selects the visible groups by
// it.
void TKHbeta_C::refresh() {
    loadFactorDialogShown(g());
    methodCDialogActivated(g(), ui());
    approach_ = approachOfVariant(g(), approach_);
    fields_->refresh();
    showState();
}

// Can be called at any time after the constructor has built the groups. It takes the approach from
// approach_, the ticked position from its button group and the rest from the gear pair.
void TKHbeta_C::showState() {
    const GearPair& pair = g();
    const bool first = approach_ == MethodCApproach::PositionAndModification;
    const bool all = approach_ == MethodCApproach::AllDeformations;
    approaches_->button(static_cast<int>(approach_))->setChecked(true);
    positions_->setVisible(first);
    arrangements_->setVisible(first);
    shaft_->setVisible(first);
    // The modification group is shared by two approaches, while the shaft and the deformations
    // belong to one each. With well designed end relief all the input groups are hidden.
    modifications_->setVisible(first || all);
    deformations_->setVisible(all);
    shrinkFit_->setVisible(shrinkFitBoxShown(pair));

    // The chosen position is disabled (yet not greyed); the arrangements it does not offer cannot be
    // chosen.
    const int position = positionGroup_->checkedId();
    for (QAbstractButton* box : positionGroup_->buttons())
        box->setEnabled(positionGroup_->id(box) != position);
    const std::string_view offered = offeredArrangements(pair.contactPosition);
    // The id is turned into the letter of the choice: id 3 gives 'a' + 3 - 1 = 'c'. If the offered
    // letters were "ac", the boxes 1 and 3 would be enabled and the others disabled.
    for (QAbstractButton* box : arrangementGroup_->buttons())
        box->setEnabled(offered.find(static_cast<char>('a' + arrangementGroup_->id(box) - 1)) !=
                        std::string_view::npos);
    // Code 3 is not offered; it shows as central crowning.
    if (pair.helixModification == 3) modificationGroup_->button(2)->setChecked(true);

    // An empty label means that the chosen modification has no size to enter, and the whole row
    // disappears. The reduced width is asked for with end relief only.
    const std::string_view size = modificationSizeLabel(pair);
    sizeRow_->setVisible(!size.empty());
    sizeLabel_->setText(qText(size) + QStringLiteral(" ="));
    bredRow_->setVisible(pair.helixModification == kEndRelief);

    const bool resultShown = methodCResultShown(pair);
    result_->setVisible(resultShown);
    nominalLoadNote_->setVisible(resultShown);
    // The influence text belongs to the position and arrangement approach, so it needs a shown
    // result and that approach.
    influence_->setVisible(resultShown && first);
    // The blanks after "K" of the result line leave room for its index, drawn here as a subscript.
    static const QRegularExpression symbol(QStringLiteral("^K +="));
    result_->setText(QString::fromStdString(methodCResultLine(pair))
                         .replace(symbol, QStringLiteral("K<sub>H\u03B2</sub> =")));
    influence_->setText(QString::fromStdString(pair.contactInfluence));
}

// Without a symbol the focus goes to the first length field of the visible group. With well
// designed end relief the length fields are hidden, so the focus is left alone.
void TKHbeta_C::focusField(std::string_view symbol) {
    if (!symbol.empty())
        fields_->focus(symbol);
    else if (approach_ == MethodCApproach::PositionAndModification)
        fields_->focus("s1");
    else if (approach_ == MethodCApproach::AllDeformations)
        fields_->focus("fsh");
}

QLineEdit* TKHbeta_C::edit(std::string_view symbol) const {
    // Gives null when the symbol belongs to a control that is no line edit, such as "shrinkFit".
    return qobject_cast<QLineEdit*>(fields_->control(symbol));
}

QAbstractButton* TKHbeta_C::approachButton(MethodCApproach approach) const {
    return approaches_->button(static_cast<int>(approach));
}
// Items count from 1, so 1 is the box "a)". An id that the group does not have gives null.
QAbstractButton* TKHbeta_C::positionBox(int item) const {
    return positionGroup_->button(item);
}
QAbstractButton* TKHbeta_C::arrangementBox(int item) const {
    return arrangementGroup_->button(item);
}
// Takes the code, not the place in the list: end relief is 6, and 3 gives null because no button
// has it.
QAbstractButton* TKHbeta_C::modificationBox(int code) const {
    return modificationGroup_->button(code);
}

// The commit comes first, so that the stages calculate with the value still being edited; if it is
// refused, nothing is calculated and the dialog stays open. Any other result skips both steps and
// closes directly.
void TKHbeta_C::done(int result) {
    if (result == QDialog::Accepted) {
        if (!fields_->commit()) return;
        runStages(g(), ui(), KHbetaMethodC);
    }
    GearDialog::done(result);
}

} // namespace gearcap::ui
