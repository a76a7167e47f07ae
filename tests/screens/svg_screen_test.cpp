// The SVG writer: colours from the attribute byte, text placed cell by cell
// and escaped, frame characters drawn as lines rather than text.
#include <gtest/gtest.h>

#include "svg_screen.hpp"

using orbitry::kit::Screen;
using orbitry::screens::screen_svg;

namespace {

bool has(const std::string& svg, const std::string& part) { return svg.find(part) != std::string::npos; }

TEST(SvgScreen, CellColoursComeFromTheAttributeByte) {
    Screen s;
    for (auto& c : s.cells) c = {' ', 0x17};  // 7 on 1: the commonest background is the whole picture's
    s.at(2, 3) = {'A', 0xCE};                 // blinking 14 on 4: drawn visible, background red
    s.at(2, 4) = {'B', 0x4E};
    const std::string svg = screen_svg(s, "t");
    EXPECT_TRUE(has(svg, "<rect width=\"800\" height=\"500\" fill=\"#0000AA\"/>")) << svg;
    EXPECT_TRUE(has(svg, "<rect x=\"20\" y=\"20\" width=\"20\" height=\"20\" fill=\"#AA0000\"/>")) << svg;
    EXPECT_TRUE(has(svg, "<text x=\"20 30\" y=\"35\" fill=\"#FFFF55\">AB</text>")) << svg;
}

TEST(SvgScreen, TextIsEscapedAndPlacedCellByCell) {
    Screen s;
    const std::string row = "a<b & c>";
    for (std::size_t i = 0; i < row.size(); ++i) s.at(1, static_cast<int>(i) + 1).ch = static_cast<std::uint8_t>(row[i]);
    s.at(1, 20).ch = 15;   // the sun picture of code 15
    s.at(1, 30).ch = 'z';  // after two or more blanks: a run of its own
    const std::string svg = screen_svg(s, "x < y");
    EXPECT_TRUE(has(svg, "<title>x &lt; y</title>"));
    EXPECT_TRUE(has(svg, "<text x=\"0 10 20 30 40 50 60 70\" y=\"15\" fill=\"#AAAAAA\">a&lt;b &amp; c&gt;</text>")) << svg;
    EXPECT_TRUE(has(svg, "<text x=\"190\" y=\"15\" fill=\"#AAAAAA\">\u263C</text>")) << svg;
    EXPECT_TRUE(has(svg, "<text x=\"290\" y=\"15\" fill=\"#AAAAAA\">z</text>")) << svg;
}

TEST(SvgScreen, FramesAreLinesThatMeet) {
    Screen s;
    s.at(1, 1) = {218, 0x70};  // single top left corner, black on grey
    s.at(1, 2) = {196, 0x70};
    s.at(2, 1) = {186, 0x70};  // double vertical
    const std::string svg = screen_svg(s, "t");
    EXPECT_FALSE(has(svg, "<text")) << svg;
    // The corner's arms run from the centre (5, 10) to the right and bottom
    // edges; the line continues across the next cell; the double line is two
    // lines 3 pixels either side of the centre.
    EXPECT_TRUE(has(svg, "<path stroke=\"#000000\" d=\"M5 10H10M5 10V20M10 10H20M2 20V40M8 20V40\"/>")) << svg;
}

TEST(SvgScreen, ShownCursorIsAnUnderline) {
    Screen s;
    s.cursor_visible = false;
    EXPECT_FALSE(has(screen_svg(s, "t"), "height=\"2\""));
    s.cursor_visible = true;
    s.cursor_row = 25;
    s.cursor_col = 80;
    EXPECT_TRUE(has(screen_svg(s, "t"), "<rect x=\"790\" y=\"496\" width=\"10\" height=\"2\" fill=\"#AAAAAA\"/>"));
}

}  // namespace
