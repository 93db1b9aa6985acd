// The columns of a study's table and the cells of a row.
#include "study/study_layout.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "base/full_precision.h"
#include "base/number_text.h"
#include "dialog_rules/field_registry.h"
#include "study/sizing_objectives.h"
#include "study/study_columns.h"

namespace gearcap {

namespace {

// The positions are the `at` values that candidateText, appendCell and unit switch on, so a change
// of order here must be made there as well.
constexpr std::array<std::string_view, 5> kCandidateNames{"mn", "z1", "Beta", "bd", "z2"};
constexpr std::array<std::string_view, 3> kChoiceNames{"x1", "x2", "u"};

// The line breaks are listed so that a text holding one misses the plain copy and has them
// replaced by blanks.
constexpr std::string_view kCsvSpecial = ",\"\r\n";

// A message's "\r" line breaks become blanks, so that every row stays one line; a field with a
// comma or a quote is quoted. Written from `out` on, which has room for twice the text and two
// quotes; the end.
char* writeCsvField(char* out, std::string_view text) {
    // Most of the work is avoided for a text with none of the special characters: it is copied as
    // it stands.
    if (text.find_first_of(kCsvSpecial) == std::string_view::npos) {
        std::memcpy(out, text.data(), text.size());
        return out + text.size();
    }
    // A line break alone needs no quotes, since it becomes a blank. The text a"b,c has both a
    // quote and a comma and is written as "a""b,c", with the inner quote doubled.
    const bool quoted = text.find_first_of(",\"") != std::string_view::npos;
    if (quoted) *out++ = '"';
    for (char c : text) {
        if (c == '"') *out++ = '"';
        *out++ = c == '\r' || c == '\n' ? ' ' : c;
    }
    if (quoted) *out++ = '"';
    return out;
}

char* writeText(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

void appendCsvField(std::string& line, std::string_view text) {
    const std::size_t start = line.size();
    // Makes room for the worst case, every character a quote and two around them, then cuts the
    // line back to what was written. A text of 3 characters gets 8.
    line.resize(start + 2 * text.size() + 2);
    line.resize(static_cast<std::size_t>(writeCsvField(line.data() + start, text) - line.data()));
}

} // namespace

// The first to claim a name keeps it, so the order of the calls decides who is renamed. Inputs
// come before results: with b varied, the result becomes "result.b". Any other kind gets ".2",
// repeated until the name is free, so a third "b" would become "b.2.2".
void StudyLayout::add(std::string name, Kind kind, std::size_t at) {
    // Column names are unique, so that --sort and a reader of the table find the one they mean: a
    // result of the symbol of a varied input (b) is "result.b".
    while (columnIndex(name))
        name = kind == Kind::Result ? "result." + name : name + ".2";
    // names_ and columns_ grow together; a column number indexes both.
    names_.push_back(std::move(name));
    columns_.push_back({kind, at});
}

// The state, the message and the results.
void StudyLayout::addResults() {
    add("state", Kind::State);
    add("message", Kind::Message);
    const auto& results = studyResultColumns();
    for (std::size_t k = 0; k < results.size(); ++k)
        add(std::string(results[k].name), Kind::Result, k);
}

// Fills no strides, plain flags or line size: those serve the columns of a plan, and appendCsvLine
// turns to the cell by cell path when sizing_ is set.
StudyLayout::StudyLayout(SizingSpace sizing, Requirement required)
    : requirement_(required), sizing_(std::move(sizing)) {
    add("variant", Kind::Variant);
    for (std::size_t k = 0; k < kCandidateNames.size(); ++k)
        add(std::string(kCandidateNames[k]), Kind::Candidate, k);
    for (std::size_t k = 0; k < kChoiceNames.size(); ++k)
        add(std::string(kChoiceNames[k]), Kind::Choice, k);
    add("rule", Kind::Split);
    addResults();
    add("mass", Kind::Mass);
    add("margin", Kind::Margin);
    add("passes", Kind::Passes);
    add("case", Kind::Inputs);
}

// The order of the columns added here is repeated by hand in appendCsvLine, which does not look at
// columns_ for a plan. A column added or moved in one place must be in the other too, or the cells
// no longer stand under their names.
StudyLayout::StudyLayout(StudyPlan plan, Requirement requirement)
    : plan_(std::move(plan)), requirement_(requirement) {
    add("variant", Kind::Variant);
    for (std::size_t k = 0; k < plan_.variations.size(); ++k)
        add(plan_.variations[k].symbol, Kind::Input, k);
    addResults();
    if (requirement_.given) add("passes", Kind::Passes);
    // The last variation changes fastest and has stride 1; each earlier stride is the product of
    // the later value counts. Counts of 3, 4 and 2 give strides of 8, 2 and 1. With no variation
    // or a single one the loop does not run.
    strides_.assign(plan_.variations.size(), 1);
    for (std::size_t k = plan_.variations.size(); k-- > 1;)
        strides_[k - 1] = strides_[k] * plan_.variations[k].values.size();
    // The variant number, the inputs quoted at worst, the state, the results, passes, the commas.
    lineBytes_ =
        20 + 8 + kStudyResultCount * kFullPrecisionLength + kFullPrecisionRoom + 4 + names_.size() + 1;
    // Each input is given the room writeCsvField may need for its longest value. An input counts
    // as plain only if none of its values has a special character, and appendCsvLine then copies
    // it without searching it in every row.
    for (const Variation& variation : plan_.variations) {
        bool plain = true;
        std::size_t longest = 0;
        for (const std::string& value : variation.values) {
            plain = plain && value.find_first_of(kCsvSpecial) == std::string::npos;
            longest = std::max(longest, value.size());
        }
        plainInputs_.push_back(plain);
        lineBytes_ += 2 * longest + 2;
    }
}

std::optional<std::size_t> StudyLayout::columnIndex(std::string_view name) const {
    for (std::size_t k = 0; k < names_.size(); ++k)
        if (names_[k] == name) return k;
    return std::nullopt;
}

// Reads one digit of the index in a mixed base, so a row need not store its inputs. With counts of
// 3, 4 and 2, index 13 gives 13/8 = 1, 13/2 = 6 and 6 % 4 = 2, and 13 % 2 = 1: positions 1, 2 and
// 1. The index counts from 0, while the variant column shows 14. The reference points into plan_,
// and each variation needs at least one value.
const std::string& StudyLayout::inputText(std::uint64_t index, std::size_t variation) const {
    const std::vector<std::string>& values = plan_.variations[variation].values;
    return values[static_cast<std::size_t>(index / strides_[variation] % values.size())];
}

// The candidate is worked out again from the row's index. sizing_ must be set, which holds because
// only the sizing constructor adds Candidate columns.
std::string StudyLayout::candidateText(const VariantRow& row, std::size_t at) const {
    const SizingCandidate c = sizing_->at(row.index);
    switch (at) {
    case 0:
        return sizing_->moduleText(c);
    case 1:
        return std::to_string(sizing_->teethOf(c).z1);
    case 2:
        return sizing_->helixText(c);
    case 3:
        return sizing_->widthRatioText(c);
    }
    // Position 4, z2.
    return std::to_string(sizing_->teethOf(c).z2);
}

// x1, x2 of a candidate that went so far (a split that found no shifts leaves them out), and u.
std::optional<double> StudyLayout::choice(const VariantRow& row, std::size_t at) const {
    const SizedChoice& s = row.sized;
    // Returned before the test below, so u is given even where the shifts are left out.
    if (at == 2) return s.u;
    // Written as a negation so that a NaN counts as left out too.
    if (!(s.b > 0)) return std::nullopt;
    return at == 0 ? s.x1 : s.x2;
}

// The cell in full precision, without CSV quoting; shownText is the rounded counterpart. An empty
// text means the row has no value there.
std::string StudyLayout::text(const VariantRow& row, std::size_t column) const {
    const Column& c = columns_[column];
    switch (c.kind) {
    case Kind::Candidate:
        return candidateText(row, c.at);
    case Kind::Choice: {
        const std::optional<double> value = choice(row, c.at);
        return value ? fullPrecision(*value) : std::string();
    }
    case Kind::Split:
        return std::string(shiftSplitName(sizing_->plan().split));
    case Kind::Mass:
    case Kind::Margin: {
        const std::optional<double> value = number(row, column);
        return value ? fullPrecision(*value) : std::string();
    }
    case Kind::Inputs:
        return row.sized.inputs;
    case Kind::Variant:
        return std::to_string(row.index + 1);
    case Kind::Input:
        return inputText(row.index, c.at);
    case Kind::State:
        return std::string(stateText(row.state));
    case Kind::Message:
        return row.message;
    case Kind::Result:
        // Results are shown for a valid row alone. "----" therefore means a hidden result of a
        // valid row, and an empty cell a row without results.
        if (row.state != VariantState::Valid) return {};
        return row.hidden[c.at] ? "----" : fullPrecision(row.results[c.at]);
    case Kind::Passes:
        return passes(row) ? "yes" : "no";
    }
    return {};
}

std::string StudyLayout::shownText(const VariantRow& row, std::size_t column) const {
    const Column& c = columns_[column];
    switch (c.kind) {
    case Kind::Result:
        if (row.state != VariantState::Valid) return {};
        if (row.hidden[c.at]) return "----";
        // c.at is the position in the result table, not in this layout, so it finds the right
        // decimals whatever columns stand before.
        return fixed(row.results[c.at], 0, studyResultColumns()[c.at].decimals);
    case Kind::Choice:
    case Kind::Mass:
    case Kind::Margin: {
        // The profile shifts to four decimals as the geometry dialog shows them, u, masses and
        // margins to three.
        const std::optional<double> value = number(row, column);
        // Positions 0 and 1 are x1 and x2; position 2 is u.
        const bool shift = c.kind == Kind::Choice && c.at < 2;
        return value ? fixed(*value, 0, shift ? 4 : 3) : std::string();
    }
    default:
        return text(row, column);
    }
}

std::string_view StudyLayout::unit(std::size_t column) const {
    const Column& c = columns_[column];
    switch (c.kind) {
    case Kind::Input:
        // Looked up by the variation's own symbol, as the column name may carry a ".2" that no
        // field has.
        if (const FieldRule* rule = findFieldRule(plan_.variations[c.at].symbol)) return rule->about.unit;
        return {};
    case Kind::Result:
        return studyResultColumns()[c.at].unit;
    case Kind::Candidate:
        return c.at == 0 ? "mm" : c.at == 2 ? "°" : "";
    case Kind::Mass:
        return "kg";
    default:
        return {};
    }
}

// Gives nothing where the cell is a text, empty or hidden, so a caller must allow for a row
// without a number in any column that can lack one.
std::optional<double> StudyLayout::number(const VariantRow& row, std::size_t column) const {
    const Column& c = columns_[column];
    switch (c.kind) {
    case Kind::Candidate:
        // Read back from the text, so the number agrees with what the cell shows.
        return parseReal(candidateText(row, c.at));
    case Kind::Choice:
        return choice(row, c.at);
    case Kind::Mass:
        return pairMass(row);
    case Kind::Margin:
        return smallestMargin(row, requirement_);
    case Kind::Split:
    case Kind::Inputs:
        return std::nullopt;
    case Kind::Variant:
        return static_cast<double>(row.index + 1);
    case Kind::Input:
        return parseReal(inputText(row.index, c.at));
    case Kind::Result:
        // A hidden result still has a slot in `results`, but its value is not given out.
        if (row.state != VariantState::Valid || row.hidden[c.at]) return std::nullopt;
        return row.results[c.at];
    case Kind::Passes:
        return passes(row) ? 1.0 : 0.0;
    case Kind::State:
    case Kind::Message:
        return std::nullopt;
    }
    return std::nullopt;
}

// Must agree with number(): the kinds listed are those for which it has no number in any row. A
// column that counts as numeric can still lack one in a single row.
bool StudyLayout::numeric(std::size_t column) const {
    switch (columns_[column].kind) {
    case Kind::State:
    case Kind::Message:
    case Kind::Split:
    case Kind::Inputs:
        return false;
    default:
        return true;
    }
}

void StudyLayout::appendCsvHeader(std::string& line) const {
    for (std::size_t k = 0; k < names_.size(); ++k) {
        if (k) line += ',';
        // Names take the same quoting as cells, since a name with a comma would shift every column
        // after it.
        appendCsvField(line, names_[k]);
    }
    line += '\n';
}

// The numbers straight into the line, the texts through their quoting.
void StudyLayout::appendCell(const VariantRow& row, std::size_t column, std::string& line) const {
    // Used for the rows of a sizing. Returning without appending leaves an empty cell between two
    // commas, which keeps the later cells in their columns.
    const Column& c = columns_[column];
    switch (c.kind) {
    case Kind::Result:
        if (row.state != VariantState::Valid) return;
        if (row.hidden[c.at])
            line += "----";
        else
            appendFullPrecision(line, row.results[c.at]);
        return;
    case Kind::Choice:
    case Kind::Mass:
    case Kind::Margin:
        if (const std::optional<double> value = number(row, column)) appendFullPrecision(line, *value);
        return;
    case Kind::State:
        // Appended without quoting, so the state texts must stay free of commas and quotes.
        line += stateText(row.state);
        return;
    case Kind::Candidate: {
        const SizingCandidate candidate = sizing_->at(row.index);
        switch (c.at) {
        case 0:
            appendCsvField(line, sizing_->moduleText(candidate));
            return;
        case 2:
            appendCsvField(line, sizing_->helixText(candidate));
            return;
        case 3:
            appendCsvField(line, sizing_->widthRatioText(candidate));
            return;
        }
        line += std::to_string(c.at == 1 ? sizing_->teethOf(candidate).z1 : sizing_->teethOf(candidate).z2);
        return;
    }
    case Kind::Split:
        line += shiftSplitName(sizing_->plan().split);
        return;
    case Kind::Inputs:
        appendCsvField(line, row.sized.inputs);
        return;
    // The variant number, the message and passes come this way, through text().
    default:
        appendCsvField(line, text(row, column));
    }
}

void StudyLayout::appendCsvLine(const VariantRow& row, std::string& line) const {
    // A sizing's columns differ from a plan's, so its rows follow columns_ cell by cell.
    if (sizing_) {
        for (std::size_t k = 0; k < columns_.size(); ++k) {
            if (k) line += ',';
            appendCell(row, k, line);
        }
        line += '\n';
        return;
    }
    // Written through a pointer into room made at once: some thirty appends a row, each checking
    // the string's room, cost a tenth of the row.
    const std::size_t start = line.size();
    // lineBytes_ covers all but the message, whose length differs by row and is added here at its
    // quoted worst. Nothing below checks for room, so anything new written to the line must be
    // counted in lineBytes_ first.
    line.resize(start + lineBytes_ + 2 * row.message.size() + 2);
    char* out = line.data() + start;
    // Twenty characters hold the largest 64-bit number, so the conversion's error code is not
    // looked at.
    const auto variant = std::to_chars(out, out + 20, row.index + 1);
    out = variant.ptr;
    for (std::size_t k = 0; k < plan_.variations.size(); ++k) {
        *out++ = ',';
        const std::string& value = inputText(row.index, k);
        out = plainInputs_[k] ? writeText(out, value) : writeCsvField(out, value);
    }
    *out++ = ',';
    out = writeText(out, stateText(row.state));
    *out++ = ',';
    out = writeCsvField(out, row.message);
    const bool valid = row.state == VariantState::Valid;
    for (std::size_t k = 0; k < kStudyResultCount; ++k) {
        *out++ = ',';
        // The comma is already written, so an invalid row has 24 empty results and as many fields
        // as a valid one.
        if (!valid) continue;
        out = row.hidden[k] ? writeText(out, "----") : writeFullPrecision(out, row.results[k]);
    }
    // The comma belongs to the text here, as the column exists only when a requirement is given.
    if (requirement_.given) out = writeText(out, passes(row) ? ",yes" : ",no");
    *out++ = '\n';
    // Cuts off the room not used. `out` still points into the line because nothing has resized it
    // since the pointer was taken.
    line.resize(static_cast<std::size_t>(out - line.data()));
}

} // namespace gearcap
