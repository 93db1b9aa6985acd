// The scatter plot of a study.
#include "study/scatter_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <utility>

namespace gearcap {

namespace {

constexpr int kLeftMargin = 78;
constexpr int kTopMargin = 24;
constexpr int kRightMargin = 16;
constexpr int kBottomMargin = 44;
constexpr int kTicks = 5;
constexpr int kFontSize = 8;

struct Span {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    void take(double value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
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

std::string tickText(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4g", value);
    return buffer;
}

PictureItem line(PicturePoint from, PicturePoint to, Ink ink = Ink::Plain, int width = 1) {
    return {PictureLine{from, to, ink, width}};
}

PictureItem text(PicturePoint at, std::string content, Ink ink = Ink::Plain) {
    return {PictureText{at, std::move(content), Face::Courier, kFontSize, ink}};
}

// Character cells of the Courier text, for centring and right-aligning labels.
int textWidth(const std::string& content) {
    return static_cast<int>(content.size()) * 7;
}

} // namespace

void drawScatterAxes(Picture& picture, const ScatterFrame& f, const std::string& xName,
                     const std::string& yName) {
    auto& items = picture.items;
    items.push_back(line({f.left, f.bottom}, {f.right, f.bottom}));
    items.push_back(line({f.left, f.top}, {f.left, f.bottom}));
    for (int k = 0; k < kTicks; ++k) {
        const double share = static_cast<double>(k) / (kTicks - 1);
        const int x = f.left + static_cast<int>(std::lround(share * (f.right - f.left)));
        const int y = f.bottom - static_cast<int>(std::lround(share * (f.bottom - f.top)));
        items.push_back(line({x, f.bottom}, {x, f.bottom + 4}));
        items.push_back(line({f.left - 4, y}, {f.left, y}));
        const std::string xLabel = tickText(f.xLow + share * (f.xHigh - f.xLow));
        const std::string yLabel = tickText(f.yLow + share * (f.yHigh - f.yLow));
        items.push_back(text({x - textWidth(xLabel) / 2, f.bottom + 6}, xLabel));
        items.push_back(text({f.left - 6 - textWidth(yLabel), y - 7}, yLabel));
    }
    items.push_back(text({(f.left + f.right - textWidth(xName)) / 2, f.bottom + 24}, xName));
    items.push_back(text({4, 4}, yName));
}

namespace {

void drawLegend(Picture& picture, const ScatterFrame& f) {
    const int x = f.right - 190;
    picture.items.push_back({PictureCircle{{x, 10}, 7, Ink::Passing, 2}});
    picture.items.push_back(text({x + 8, 3}, "passes", Ink::Passing));
    picture.items.push_back(line({x + 80, 7}, {x + 86, 13}, Ink::Overload, 2));
    picture.items.push_back(line({x + 80, 13}, {x + 86, 7}, Ink::Overload, 2));
    picture.items.push_back(text({x + 92, 3}, "fails", Ink::Overload));
}

} // namespace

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
    picture.clipTopLeft = {f.left, f.top};
    picture.clipBottomRight = {f.right, f.bottom};
    drawScatterAxes(picture, f, table.columnNames()[xColumn], table.columnNames()[yColumn]);
    drawLegend(picture, f);
    // The failing variants first, so that a passing one on the same spot stays visible.
    for (bool passing : {false, true}) {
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
