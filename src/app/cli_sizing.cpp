// gearcap-cli's sizing: the options and the CSV table of the candidates.
#include "app/cli_sizing.h"

#include <iostream>

#include "base/number_text.h"
#include "study/variation.h"

namespace gearcap {

namespace {

constexpr int kWritten = 0;
constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

bool refuse(std::string_view option, std::string_view error) {
    std::cerr << "gearcap-cli: " << option << ' ' << error << '\n';
    return false;
}

// A number of the command line, or nothing with the refusal on stderr.
std::optional<double> numberOf(std::string_view option, std::string_view text) {
    const std::optional<double> value = parseReal(text);
    if (!value) refuse(option, "takes a number, not \"" + std::string(text) + "\"");
    return value;
}

} // namespace

bool recordSize(SizingRequest& sizing, std::string_view argument) {
    if (!argument.starts_with("u=")) return refuse("--size", "takes u=RATIO, the gear ratio z2 / z1 to size for");
    const std::optional<double> ratio = numberOf("--size", argument.substr(2));
    if (!ratio) return false;
    sizing.active = true;
    sizing.plan.ratio = *ratio;
    return true;
}

bool recordSizeTolerance(SizingRequest& sizing, std::string_view argument) {
    const std::optional<double> tolerance = numberOf("--size-tolerance", argument);
    if (!tolerance) return false;
    sizing.plan.tolerance = *tolerance;
    return true;
}

bool recordHunting(SizingRequest& sizing, std::string_view) {
    return sizing.plan.hunting = true;
}

bool recordShiftSum(SizingRequest& sizing, std::string_view argument) {
    const std::optional<double> sum = numberOf("--shift-sum", argument);
    if (!sum) return false;
    sizing.plan.shiftSum = *sum;
    return true;
}

bool recordShiftSplit(SizingRequest& sizing, std::string_view argument) {
    const std::optional<ShiftSplit> split = parseShiftSplit(argument);
    if (!split) return refuse("--shift-split", "takes sliding, bending or none, not \"" + std::string(argument) + "\"");
    sizing.plan.split = *split;
    return true;
}

bool recordPareto(SizingRequest& sizing, std::string_view) {
    return sizing.pareto = true;
}

bool isSizingRange(std::string_view argument) {
    const std::string_view symbol = argument.substr(0, argument.find('='));
    return symbol == "mn" || symbol == "z1" || symbol == "Beta" || symbol == "bd";
}

bool recordSizingRange(SizingRequest& sizing, std::string_view argument) {
    auto parsed = parseValueList(argument);
    if (auto* error = std::get_if<std::string>(&parsed)) return refuse("--vary", *error);
    ValueList& list = std::get<ValueList>(parsed);
    sizing.faceWidthRatioVaried = sizing.faceWidthRatioVaried || list.symbol == "bd";
    return setSizingRange(sizing.plan.ranges, list.symbol, std::move(list.values));
}

} // namespace gearcap
