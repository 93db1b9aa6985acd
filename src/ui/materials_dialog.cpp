// The material dialog: for each gear the material kind, the table pick, the strength, hardness,
// elasticity, roughness and S-N course fields, the hardness scale, form, quality and pitting choices.
#include "ui/materials_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>
#include <optional>

#include "base/gear_symbol.h"
#include "base/number_text.h"
#include "dialog_rules/material_fields.h"
#include "materials/material_dialog_state.h"
#include "materials/material_kinds.h"
#include "ui/field_binding.h"
#include "ui/material_table_window.h"
#include "ui/program_windows.h"
#include "ui/result_style.h"

namespace gearcap::ui {

namespace {

constexpr int kMaterialsHelp = 31;

// The table is built at the first call and kept, so the returned pointers stay valid while the
// program runs. An unknown symbol gives null: fieldFor() tests for that, but the lists, radio
// groups and check boxes dereference the result at once, so their symbols must stand in
// materialFields().
const FieldRule* materialRule(std::string_view symbol) {
    static const FieldTable table = materialFields();
    for (const FieldRule& rule : table)
        if (rule.symbol == symbol) return &rule;
    return nullptr;
}

QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A field of a gear's group: its label ("%1" the gear, "%u" the hardness unit, "%y" the yield
// limit's index) and the symbol pattern of its rule.
struct FieldLine {
    const char* label;
    // "#" stands for the gear: "SigmaHlim#" becomes "SigmaHlim1" for the pinion and "SigmaHlim2"
    // for the wheel.
    std::string_view pattern;
};

// Strength, hardness and elasticity in the left column of a group ...
constexpr std::array<FieldLine, 9> kStrengthLines{{
    {"σ<sub>Hlim%1</sub> [MPa]", "SigmaHlim#"},
    {"σ<sub>Flim%1</sub> [MPa]", "SigmaFlim#"},
    {"V<sub>%u</sub>", "hardness#"},
    {"J<sub>%u</sub>", "coreHardness#"},
    {"R<sub>m%1</sub> [MPa]", "Rm#"},
    {"R<sub>%y</sub> [MPa]", "Re#"},
    {"E<sub>%1</sub> [MPa]", "E#"},
    {"ν<sub>%1</sub>", "Ny#"},
    {"ρ<sub>%1</sub> [kg/m3]", "ro_steel#"},
}};

// ... roughness and the S-N course in the right one.
constexpr std::array<FieldLine, 9> kCourseLines{{
    {"R<sub>z%1 H</sub> [µm]", "RzH#"},
    {"R<sub>z%1 F</sub> [µm]", "RzF#"},
    {"N<sub>Hlim%1</sub>", "NHlim#"},
    {"N<sub>Flim%1</sub>", "NFlim#"},
    {"q<sub>H%1</sub>", "qH#"},
    {"q<sub>F%1</sub>", "qF#"},
    {"q<sub>H_%1</sub> Haibach", "qH_#"},
    {"q<sub>F_%1</sub> Haibach", "qF_#"},
    {"Designation", "materialDesignation#"},
}};

// The controls that are shown only where the material needs them (the others are disabled).
bool hiddenWhenOff(std::string_view symbol) {
    // Compares beginnings, because the symbols end in the gear number: "Re1" matches, "Rm1" and
    // "RzH1" do not. Among the field lines only "Re#" is concerned; the quality box and the
    // pitting switch are shown and hidden separately in showStates().
    return symbol.starts_with("Re") || symbol.starts_with("quality") || symbol.starts_with("pitting");
}

QLabel* richLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::RichText);
    return label;
}

// A hidden widget goes on taking up its space in the layout, so the controls around it do not jump
// when the material changes.
void keepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// The gear's colour for the texts of its group; disabled controls in a pale tint of it, so that
// they still read as disabled.
void setGearColours(QWidget* group, int gear) {
    setTextColour(group, gearColour(gear));
    const QColor colour = gearColour(gear);
    // One part gear colour to two parts of grey 180 in each channel: 0 becomes 120 and 255 becomes
    // 205.
    const QColor pale((colour.red() + 2 * 180) / 3, (colour.green() + 2 * 180) / 3,
                      (colour.blue() + 2 * 180) / 3);
    QPalette palette = group->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, pale);
    group->setPalette(palette);
}

// Returns the control with its own type, so that it can be created, named and stored in one
// expression.
template <class Control> Control* named(Control* control, const std::string& symbol) {
    control->setObjectName(QString::fromStdString(symbol));
    return control;
}

} // namespace

// fields_ is created before the body runs, because buildGear() binds each control to it as soon as
// the control exists.
TMaterialy_F::TMaterialy_F(ProgramWindows& windows, QWidget* parent)
    : GearDialog(windows, QStringLiteral("Input of material parameters"), kMaterialsHelp, parent),
      fields_(new FieldBinding(g(), ui(), this)) {
    setObjectName(QStringLiteral("TMaterialy_F"));
    auto* layout = new QVBoxLayout(this);
    auto* gears = new QHBoxLayout;
    // The pinion has to be built first: buildChoices() appends to qualityBoxes_ and
    // pittingSwitches_, and showStates() reads them at gear - 1.
    gears->addWidget(buildGear(1));
    gears->addWidget(buildGear(2));
    layout->addLayout(gears);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(tr("Ok"));
    auto* help = new QPushButton(tr("Help"));
    QPushButton* cancel = makeCancelButton();
    setHelpButton(help);
    for (QPushButton* button : {ok, help})
        button->setAutoDefault(false);
    // accept() calls done() with Accepted, and the checks are made there.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    layout->addLayout(buttons);

    // One accepted value can change the unit labels and the state of other fields, so all states
    // are brought up to date after each entry.
    connect(fields_, &FieldBinding::fieldAccepted, this, [this](const QString& symbol) {
        showStates();
        redisplayAccepted(symbol.toStdString());
    });
    fields_->refresh();
    showStates();
}

// The binding made here is also the way back to the field: edit() finds it by its symbol through
// fields_.
QLineEdit* TMaterialy_F::fieldFor(const std::string& symbol, int gear) {
    auto* edit = named(new QLineEdit, symbol);
    edit->setFixedWidth(symbol.starts_with("materialDesignation") ? 150 : 120);
    setGearColours(edit, gear);
    if (const FieldRule* rule = materialRule(symbol))
        fields_->bind(edit, *rule);
    else
        edit->setEnabled(false);
    return edit;
}

// Grid of a group: row 0 holds the material list and the table button, rows 1 to 9 the field
// lines, row 10 the choices. Columns 0 and 1 are label and field on the left, 3 and 4 those on the
// right, and column 2 is the gap between them.
QGroupBox* TMaterialy_F::buildGear(int gear) {
    auto* group = new QGroupBox(gear == 1 ? tr("PINION") : tr("WHEEL"));
    setGearColours(group, gear);
    auto* grid = new QGridLayout(group);

    const std::string kindSymbol = gearSymbol("materialKind#", gear);
    auto* kinds = named(new QComboBox, kindSymbol);
    // The items follow the order of materialKinds(), so an item's index is its position in that
    // table.
    for (const MaterialKind& kind : materialKinds())
        kinds->addItem(qText(kind.item));
    fields_->bind(kinds, *materialRule(kindSymbol));
    grid->addWidget(kinds, 0, 0, 1, 3);
    auto* table = new QPushButton(gear == 1 ? QStringLiteral("Choose  ISO") : QStringLiteral("Choose ISO"));
    table->setObjectName(QStringLiteral("chooseIso%1").arg(gear));
    table->setAutoDefault(false);
    // gear is captured by value, since the click comes long after this method has returned.
    connect(table, &QPushButton::clicked, this, [this, gear] { chooseFromTable(gear); });
    tableButtons_[gear - 1] = table;
    grid->addWidget(table, 0, 3, 1, 2);

    const auto addColumn = [&](const auto& lines, int column) {
        for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
            const std::string symbol = gearSymbol(lines[row].pattern, gear);
            // The label starts empty; showStates() writes its text from the pattern stored in
            // labels_, and does so again whenever unit or index may have changed.
            QLabel* label = richLabel({});
            QLineEdit* edit = fieldFor(symbol, gear);
            labels_.push_back({label, QString::fromUtf8(lines[row].label), gear, symbol});
            if (hiddenWhenOff(symbol)) {
                keepPlaceWhenHidden(label);
                keepPlaceWhenHidden(edit);
            }
            grid->addWidget(label, row + 1, column);
            grid->addWidget(edit, row + 1, column + 1);
        }
    };
    addColumn(kStrengthLines, 0);
    addColumn(kCourseLines, 3);
    grid->setColumnMinimumWidth(2, 16);
    // The row is counted from the left column alone. A right column with more lines than the left
    // one would run into the choices.
    grid->addWidget(buildChoices(gear), static_cast<int>(kStrengthLines.size()) + 1, 0, 1, 5);
    return group;
}

QWidget* TMaterialy_F::buildChoices(int gear) {
    auto* choices = new QWidget;
    auto* row = new QHBoxLayout(choices);
    row->setContentsMargins(0, 6, 0, 0);

    // Builds one titled box of radio buttons and binds the whole group to a single rule, so the
    // group has one symbol, such as "hardnessUnit1".
    const auto radioGroup = [&](const QString& title, std::string_view pattern,
                                std::initializer_list<QString> items) {
        const std::string symbol = gearSymbol(pattern, gear);
        auto* box = new QGroupBox(title);
        auto* column = new QVBoxLayout(box);
        auto* group = new QButtonGroup(box);
        int id = 1;
        for (const QString& item : items) {
            auto* button = named(new QRadioButton(item), symbol + "_" + std::to_string(id));
            // Ids count from 1 in the order of the items, and radio() looks buttons up by them.
            // Rockwell for the wheel has id 3 and the object name "hardnessUnit2_3".
            group->addButton(button, id++);
            column->addWidget(button);
        }
        fields_->bind(group, *materialRule(symbol));
        row->addWidget(box);
    };
    radioGroup(tr("Hardness"), "hardnessUnit#", {tr("Brinell"), tr("Vickers"), tr("Rockwell")});
    radioGroup(tr("Form"), "materialForm#", {tr("Wrought"), tr("Cast")});

    auto* quality = new QGroupBox(tr("Quality"));
    auto* grades = new QVBoxLayout(quality);
    for (const char* grade : {"ML", "MQ", "ME"}) {
        // Gives "qualityML1", "qualityMQ1" and "qualityME1" for the pinion: each grade is a check
        // box with a rule of its own, unlike the radio groups above.
        const std::string symbol = gearSymbol(std::string("quality") + grade + "#", gear);
        auto* box = named(new QCheckBox(QString::fromLatin1(grade)), symbol);
        fields_->bind(box, *materialRule(symbol));
        grades->addWidget(box);
    }
    keepPlaceWhenHidden(quality);
    // Added once per call, in the order of the gears.
    qualityBoxes_.push_back(quality);
    row->addWidget(quality);

    const std::string pittingSymbol = gearSymbol("pittingAllowed#", gear);
    auto* pitting =
        named(new QCheckBox(QStringLiteral("Certain degree of pitting\n is permissible")), pittingSymbol);
    fields_->bind(pitting, *materialRule(pittingSymbol));
    keepPlaceWhenHidden(pitting);
    pittingSwitches_.push_back(pitting);
    row->addWidget(pitting, 0, Qt::AlignTop);
    row->addStretch();
    return choices;
}

// Called after an entry was accepted. Fields other than the modulus and the knee cycles return
// early and keep the text as it was typed.
void TMaterialy_F::redisplayAccepted(const std::string& symbol) {
    const bool standardFormat =
        symbol.starts_with("E") || symbol.starts_with("NHlim") || symbol.starts_with("NFlim");
    QLineEdit* field = edit(symbol);
    const FieldRule* rule = materialRule(symbol);
    if (!standardFormat || !field || !rule) return;
    // A refused text differs from the stored value and stays for the user to mend.
    const std::optional<double> typed = parseReal(field->text().toStdString());
    // The comparison is exact on purpose: only a text that reads back as the very value in the
    // data set is replaced by its standard form.
    if (typed && rule->value && *typed == rule->value(g()))
        field->setText(QString::fromStdString(fieldText(*rule, g())));
}

void TMaterialy_F::chooseFromTable(int gear) {
    // After a cancelled table there is nothing new to show.
    if (!windows().materialTable()->choose(gear)) return;
    // By now the picked line is in the data set, so the fields are read again before the states
    // that depend on them.
    fields_->refresh();
    showStates();
}

// Derives labels and states from the data set alone and stores nothing itself, so it can be called
// after any change of the data.
void TMaterialy_F::showStates() {
    for (const FieldLabel& line : labels_) {
        QString text = line.pattern;
        // Plain replacement instead of QString::arg(), which knows only numbered markers and would
        // not fill "%u" and "%y". For the wheel "E<sub>%1</sub> [MPa]" becomes "E<sub>2</sub>
        // [MPa]".
        text.replace(QLatin1String("%1"), QString::number(line.gear));
        text.replace(QLatin1String("%u"), QString::fromStdString(hardnessLabel(g(), line.gear)));
        text.replace(QLatin1String("%y"), QString::fromStdString(yieldLimitLabel(g(), line.gear)));
        line.label->setText(text);
        // The answer has two uses: a field from hiddenWhenOff() disappears together with its
        // label, any other one stays in view but is disabled.
        const bool on = materialFieldEnabled(g(), line.symbol);
        if (hiddenWhenOff(line.symbol)) {
            line.label->setVisible(on);
            edit(line.symbol)->setVisible(on);
        } else {
            edit(line.symbol)->setEnabled(on);
        }
    }
    for (int gear : {1, 2}) {
        // The rule for "qualityML#" decides for the whole box, the other two grades included.
        qualityBoxes_[gear - 1]->setVisible(materialFieldEnabled(g(), gearSymbol("qualityML#", gear)));
        pittingSwitches_[gear - 1]->setVisible(
            materialFieldEnabled(g(), gearSymbol("pittingAllowed#", gear)));
        const std::string form = gearSymbol("materialForm#", gear);
        // The form is bound as one group but has two buttons, and each of them has to be enabled
        // or disabled.
        for (int item : {1, 2})
            radio(form, item)->setEnabled(materialFieldEnabled(g(), form));
    }
}

void TMaterialy_F::refresh() {
    // Comes before the fields are read, so that they show the data set as this call leaves it.
    materialDialogShown(g());
    fields_->refresh();
    showStates();
    // Labels may have become longer or shorter, so the dialog is fitted to its contents again.
    adjustSize();
}

void TMaterialy_F::focusField(std::string_view symbol) {
    // Without a symbol the focus goes to the material list of the pinion.
    fields_->focus(symbol.empty() ? "materialKind1" : symbol);
}

QWidget* TMaterialy_F::control(std::string_view symbol) const {
    return fields_->control(symbol);
}

QLineEdit* TMaterialy_F::edit(std::string_view symbol) const {
    // Gives null as well when the symbol belongs to another kind of control, such as a list or a
    // check box.
    return qobject_cast<QLineEdit*>(fields_->control(symbol));
}

QAbstractButton* TMaterialy_F::radio(std::string_view symbol, int item) const {
    // The binding returns the first button of a group; from there the group leads to the wanted
    // id. A check box outside any group and an unknown id both give null.
    auto* first = qobject_cast<QAbstractButton*>(fields_->control(symbol));
    return first && first->group() ? first->group()->button(item) : nullptr;
}

QLabel* TMaterialy_F::label(std::string_view symbol) const {
    // Only the field lines are listed here; lists, radio groups and check boxes have no entry and
    // give null.
    for (const FieldLabel& line : labels_)
        if (line.symbol == symbol) return line.label;
    return nullptr;
}

// Both accept() and reject() end here. The dialog closes only through the call of the base class
// at the end, so each early return keeps it open.
void TMaterialy_F::done(int result) {
    if (result == QDialog::Accepted) {
        // The entry still being edited has to be taken over first, or the check below would work
        // on the old value.
        if (!fields_->commit()) return;
        const Accept checked = acceptMaterialDialog(g(), ui());
        // Done before the result is looked at, so that the fields show the checked data even when
        // the dialog stays open.
        fields_->refresh();
        showStates();
        if (!checked.accepted) {
            // The check names the field to mend, and the focus goes there.
            fields_->focus(checked.focus);
            return;
        }
    }
    GearDialog::done(result);
}

} // namespace gearcap::ui
