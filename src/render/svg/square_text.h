#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace velor {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

// A chart's square, diamond or triangle: a convex polygon, corners in order
// (either turn), and the point its text is centred on.
struct Region {
    std::array<Point, 4> corners{};
    int count = 4;
    Point centre{};
};

// A run of text in one style; the text is plain (it is escaped when drawn).
struct Span {
    std::string text;
    bool bold = false;
    const char* fill = nullptr;  // nullptr: the text's own colour
};

// One <text> element: its spans, its font size, and attributes of its own
// (already escaped), e.g. class="body" data-body="MO".
struct TextItem {
    std::vector<Span> spans;
    double size = 14.0;
    std::string attributes;
};

// Items side by side, centred on the region's centre line.
using TextRow = std::vector<TextItem>;
using TextStack = std::vector<TextRow>;

// The width a generic sans-serif face gives a text of that size, estimated
// from its characters (no font is measured, so the estimate is generous).
double estimated_width(const TextItem& item);

// True when every row, stacked about the centre with a line step of 1.25
// times its size, stays inside the region at least margin from its edges.
bool stack_fits(const TextStack& stack, const Region& region, Point centre, double margin);

// Appends the stack's <text> elements, centred on the point.
void append_stack(std::string& out, const TextStack& stack, Point centre);

// Where the stack fits in the region: its centre or, in a triangle (whose
// room lies towards one side), a point moved from it by up to 48 units across
// and 24 up or down, nearest first. False when it fits nowhere.
bool fit_in_region(const TextStack& stack, const Region& region, double margin, Point& centre);

// A stack and the point it is centred on.
struct PlacedStack {
    const TextStack* stack = nullptr;
    Point centre{};
};

// The first of the stacks that fits, where fit_in_region puts it, or the
// last stack at the region's centre if none fits. The fullest form comes
// first.
PlacedStack first_fitting(const std::vector<TextStack>& stacks, const Region& region,
                          double margin);

// A coordinate as the document writes it: one decimal.
std::string svg_number(double value);

// The region's corners as a points attribute value.
std::string polygon_points(const Region& region);

}  // namespace velor
