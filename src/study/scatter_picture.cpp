// The scatter plot of a study.
#include "study/scatter_picture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "base/number_text.h"
#include "dialog_rules/field_names.h"

namespace gearcap {

namespace {

// Margins in pixels around the plot area: a picture of 600 by 400 leaves x from 78 to 580 and y
// from 28 to 354. The tick labels, axis titles and legend are placed in them at fixed offsets, so
// a smaller margin can cut these off.
constexpr int kLeftMargin = 78;
constexpr int kTopMargin = 28;
constexpr int kRightMargin = 20;
constexpr int kBottomMargin = 46;
// About this many tick values on an axis, at 1, 2 or 5 times a power of ten.
constexpr int kTicks = 6;
constexpr int kFontSize = 9;

// Starts reversed, low at plus and high at minus infinity, so that the first value taken sets both
// ends and low > high means that none was taken.
struct Span {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    void take(double value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // Leaves high above low in each case, which ScatterFrame::at needs because it divides by the
    // difference. No values give 0 to 1; the single value 5 gives 4 to 6 and 50 gives 45 to 55; 10
    // to 30 becomes 9 to 31.
    void widen() {
        if (low > high) {
            low = 0;
            high = 1;
            return;
        }
        if (low == high) {
            const double half = std::max(std::abs(low) * 0.1, 1.0);
            low -= half;
            high += half;
            return;
        }
        const double margin = (high - low) * 0.05;
        low -= margin;
        high += margin;
    }
};

// The step between round tick values: 1, 2 or 5 times a power of ten, some kTicks over the span.
double tickStep(double low, double high) {
    const double rough = (high - low) / kTicks;
    // Written as a negation so that a NaN span also ends here, before the logarithm, as an empty
    // or reversed one does.
    if (!(rough > 0) || !std::isfinite(rough)) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    // From 0 to 10 the rough step is 1.67 and the power 1, so 2 is the first digit large enough.
    // From 0 to 50 the rough step is 8.33, which not even 5 reaches, and the step becomes 10.
    for (double digit : {1.0, 2.0, 5.0})
        if (digit * power >= rough) return digit * power;
    return 10 * power;
}

// The round values within [low, high], each written with the decimals its step needs.
std::vector<std::pair<double, std::string>> ticks(double low, double high) {
    const double step = tickStep(low, high);
    // A step of 0.5 has the logarithm -0.30, rounded down to -1, hence one decimal; a step of 20
    // needs none. The 1e-9 keeps a power of ten whose logarithm comes out a rounding too low from
    // getting a decimal too many.
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
    std::vector<std::pair<double, std::string>> found;
    // Each value is a multiple of the step rather than a running sum, so rounding errors do not
    // build up. The small tolerances keep a tick that falls on either end, and the limit of 50
    // ends the loop whatever the span.
    for (double k = std::ceil(low / step - 1e-9); k * step <= high + step * 1e-9 && found.size() < 50; ++k) {
        const double value = k * step == 0 ? 0 : k * step; // no "-0"
        found.emplace_back(value, fixed(value, 1, decimals));
    }
    return found;
}

PictureItem line(PicturePoint from, PicturePoint to, Ink ink = Ink::Plain, int width = 1) {
    return {PictureLine{from, to, ink, width}};
}

// Text in the plain face of the window, placed by its left edge, centre or right edge.
PictureItem text(PicturePoint at, std::string content, Align align = Align::Left, Ink ink = Ink::Plain) {
    return {PictureText{at, std::move(content), Face::Sans, kFontSize, ink, align}};
}

// The axis title of a column: its symbol as the reports print it and its unit.
std::string axisTitle(const StudyTable& table, std::size_t column) {
    std::string title = printedSymbol(table.columnNames()[column]);
    const std::string_view unit = table.layout().unit(column);
    if (!unit.empty()) title += " [" + std::string(unit) + "]";
    return title;
}

} // namespace

// The grid lines go into the picture before the two axis lines, and scatterPicture adds the rows'
// marks after both, so that the later items lie on top.
void drawScatterAxes(Picture& picture, const ScatterFrame& f, const std::string& xTitle,
                     const std::string& yTitle) {
    auto& items = picture.items;
    for (const auto& [value, label] : ticks(f.xLow, f.xHigh)) {
        const int x = f.at(value, f.yLow).x;
        items.push_back(line({x, f.top}, {x, f.bottom}, Ink::Grid));
        items.push_back(line({x, f.bottom}, {x, f.bottom + 4}));
        items.push_back(text({x, f.bottom + 6}, label, Align::Centre));
    }
    for (const auto& [value, label] : ticks(f.yLow, f.yHigh)) {
        const int y = f.at(f.xLow, value).y;
        items.push_back(line({f.left, y}, {f.right, y}, Ink::Grid));
        items.push_back(line({f.left - 4, y}, {f.left, y}));
        items.push_back(text({f.left - 6, y - 7}, label, Align::Right));
    }
    items.push_back(line({f.left, f.bottom}, {f.right, f.bottom}));
    items.push_back(line({f.left, f.top}, {f.left, f.bottom}));
    items.push_back(text({(f.left + f.right) / 2, f.bottom + 24}, xTitle, Align::Centre));
    items.push_back(text({f.left, 6}, yTitle));
}

namespace {

void drawLegend(Picture& picture, const ScatterFrame& f) {
    // Placed from the right edge, within the top margin above the plot area. Circle and cross have
    // the sizes and inks of the marks in scatterPicture; change them together.
    const int x = f.right - 150;
    picture.items.push_back({PictureCircle{{x, 13}, 7, Ink::Passing, 2}});
    picture.items.push_back(text({x + 8, 6}, "passes", Align::Left, Ink::Passing));
    picture.items.push_back(line({x + 70, 10}, {x + 76, 16}, Ink::Overload, 2));
    picture.items.push_back(line({x + 70, 16}, {x + 76, 10}, Ink::Overload, 2));
    picture.items.push_back(text({x + 82, 6}, "fails", Align::Left, Ink::Overload));
}

} // namespace

// Linear in both directions, with y turned round because pixel rows count downwards: yLow lands on
// bottom, yHigh on top. With left 78, right 580 and x from 9 to 31, the value 20 lies halfway, at
// pixel 329. Values beyond the frame are not clamped and give pixels outside it.
PicturePoint ScatterFrame::at(double x, double y) const {
    const double px = left + (x - xLow) / (xHigh - xLow) * (right - left);
    const double py = bottom - (y - yLow) / (yHigh - yLow) * (bottom - top);
    return {static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py))};
}

// The point of a row, when it has one on the axes: an infinite safety factor (a spectrum that does
// no damage) has none.
std::optional<std::pair<double, double>> plotted(const StudyTable& table, std::size_t row,
                                                 std::size_t xColumn, std::size_t yColumn) {
    const auto x = table.number(row, xColumn);
    const auto y = table.number(row, yColumn);
    // NaN is dropped here too. One infinite value let through would make the span infinite and
    // leave no usable scale for the other points.
    if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) return std::nullopt;
    return std::pair{*x, *y};
}

ScatterFrame scatterFrameOf(const std::vector<std::pair<double, double>>& points, int width, int height) {
    Span xs;
    Span ys;
    for (const auto& [x, y] : points) {
        xs.take(x);
        ys.take(y);
    }
    xs.widen();
    ys.widen();
    return {kLeftMargin, kTopMargin, width - kRightMargin, height - kBottomMargin, xs.low, xs.high,
            ys.low,      ys.high};
}

ScatterFrame scatterFrame(const StudyTable& table, std::size_t xColumn, std::size_t yColumn, int width,
                          int height) {
    std::vector<std::pair<double, double>> points;
    // Passing and failing rows both count, so the axes depend on the values alone and not on the
    // requirements.
    for (std::size_t row = 0; row < table.rowCount(); ++row)
        if (const auto point = plotted(table, row, xColumn, yColumn)) points.push_back(*point);
    return scatterFrameOf(points, width, height);
}

Picture scatterPicture(const StudyTable& table, std::size_t xColumn, std::size_t yColumn, int width,
                       int height) {
    Picture picture;
    picture.width = width;
    picture.height = height;
    const ScatterFrame f = scatterFrame(table, xColumn, yColumn, width, height);
    // The rows' marks are pushed with a trailing true, which the axes, labels and legend lack, as
    // these reach beyond this rectangle.
    picture.clipTopLeft = {f.left, f.top};
    picture.clipBottomRight = {f.right, f.bottom};
    drawScatterAxes(picture, f, axisTitle(table, xColumn), axisTitle(table, yColumn));
    drawLegend(picture, f);
    // The failing variants first, so that a passing one on the same spot stays visible.
    for (bool passing : {false, true}) {
        // Both passes walk the whole table, and each plotted row is drawn in just one of them: as
        // one circle, or as two crossing lines that reach 3 pixels to each side of its point.
        for (std::size_t row = 0; row < table.rowCount(); ++row) {
            const auto point = plotted(table, row, xColumn, yColumn);
            if (!point || table.passes(row) != passing) continue;
            const PicturePoint p = f.at(point->first, point->second);
            if (passing) {
                picture.items.push_back({PictureCircle{p, 7, Ink::Passing, 2}, true});
                continue;
            }
            picture.items.push_back(
                {PictureLine{{p.x - 3, p.y - 3}, {p.x + 3, p.y + 3}, Ink::Overload, 2}, true});
            picture.items.push_back(
                {PictureLine{{p.x - 3, p.y + 3}, {p.x + 3, p.y - 3}, Ink::Overload, 2}, true});
        }
    }
    return picture;
}

} // namespace gearcap
