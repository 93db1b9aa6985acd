// The text form of a picture that gearcap-cli hands to the painting helper.
#include <gtest/gtest.h>

#include "base/picture_text.h"

namespace gearcap {
namespace {

// Checks that pictureText() and readPictureText() are inverse to each other and that malformed
// text is refused with a line number. One test fixes the written form word for word, one sends a
// sample picture through both functions, and one feeds in texts with a single fault each. Items
// are variants of line, circle and text, so sameItem() first compares the variant index and then
// the fields of the shape held. Without that check std::get on the second item would throw when
// the shapes differ.
bool sameItem(const PictureItem& a, const PictureItem& b) {
    if (a.clipped != b.clipped || a.shape.index() != b.shape.index()) return false;
    if (const auto* line = std::get_if<PictureLine>(&a.shape)) {
        const auto& other = std::get<PictureLine>(b.shape);
        return line->from == other.from && line->to == other.to && line->ink == other.ink &&
               line->width == other.width && line->dotted == other.dotted;
    }
    if (const auto* circle = std::get_if<PictureCircle>(&a.shape)) {
        const auto& other = std::get<PictureCircle>(b.shape);
        return circle->centre == other.centre && circle->diameter == other.diameter &&
               circle->ink == other.ink && circle->width == other.width;
    }
    // Neither a line nor a circle, so the item must be a text; a new kind of shape would throw
    // here until it gets its own branch.
    const auto& text = std::get<PictureText>(a.shape);
    const auto& other = std::get<PictureText>(b.shape);
    return text.at == other.at && text.text == other.text && text.face == other.face &&
           text.size == other.size && text.ink == other.ink && text.align == other.align;
}

// The items are chosen for what could get lost on the way: coordinates outside the picture (-3,
// and 700 in a width of 682), UTF-8 bytes, leading and double blanks, a backslash, a line break,
// an empty text, and each of the three alignments.
Picture samplePicture() {
    Picture picture{682, 397, {50, 17}, {640, 352}, {}};
    picture.items = {
        {PictureLine{{50, 352}, {640, 352}, Ink::Plain, 1, false}, false},
        {PictureLine{{-3, 40}, {700, 41}, Ink::BeyondKnee, 2, true}, true},
        {PictureCircle{{410, 103}, 6, Ink::Overload, 1}, true},
        {PictureText{{5, 2}, "log", Face::Courier, 10, Ink::Plain}, false},
        {PictureText{{5, 16}, "\xcf\x83", Face::Symbol, 12, Ink::Pinion}, false},
        {PictureText{{0, 0}, "  two  blanks, a \\ and\na break", Face::Courier, 8, Ink::Wheel}, false},
        {PictureText{{1, 1}, "", Face::Courier, 8, Ink::Plain}, true},
        {PictureText{{40, 9}, "10\xc2\xb3", Face::Sans, 8, Ink::Grid, Align::Right}, false},
        {PictureText{{60, 9}, "N", Face::Sans, 8, Ink::Passing, Align::Centre}, true},
    };
    return picture;
}

// A line item ends in its dotted and clipped flags, a circle in clipped alone. The text comes last
// on its line, after the clipped flag, because it may hold blanks itself. Its backslash is written
// as two and its line break as backslash and n, so an item never spreads over two lines. An
// alignment not given is written as left.
TEST(PictureText, WritesOneLineOfWordsPerPart) {
    Picture picture{20, 10, {1, 2}, {18, 9}, {}};
    picture.items = {{PictureLine{{0, 5}, {19, 5}, Ink::Pinion, 2, true}, true},
                     {PictureCircle{{10, 5}, 4, Ink::Wheel, 1}, false},
                     {PictureText{{3, 0}, "N\\1\n", Face::Symbol, 9, Ink::Overload}, true}};
    EXPECT_EQ(pictureText(picture), "gearcap-picture 1\n"
                                    "size 20 10\n"
                                    "clip 1 2 18 9\n"
                                    "line 0 5 19 5 pinion 2 1 1\n"
                                    "circle 10 5 4 wheel 1 0\n"
                                    "text 3 0 symbol 9 overload left 1 N\\\\1\\n\n");
}

TEST(PictureText, ReadsBackWhatItWrote) {
    const Picture picture = samplePicture();
    const PictureReading reading = readPictureText(pictureText(picture));
    // Both ASSERTs stop the test early: this one before an empty result is dereferenced, the one
    // on the item count before the loop indexes past the end of the shorter list.
    ASSERT_TRUE(reading.picture);
    const Picture& back = *reading.picture;
    EXPECT_EQ(back.width, picture.width);
    EXPECT_EQ(back.height, picture.height);
    EXPECT_EQ(back.clipTopLeft, picture.clipTopLeft);
    EXPECT_EQ(back.clipBottomRight, picture.clipBottomRight);
    ASSERT_EQ(back.items.size(), picture.items.size());
    for (std::size_t k = 0; k < picture.items.size(); ++k)
        EXPECT_TRUE(sameItem(back.items[k], picture.items[k])) << "item " << k;
}

// badLine counts from 1. When the text ends too soon it is the line that was expected next: a
// header alone gives 2, where the size should stand.
struct BadText {
    const char* name;
    const char* text;
    int badLine;
};

TEST(PictureText, RefusesATextThatIsNotAPictureAndNamesTheLine) {
    const BadText cases[] = {
        {"empty", "", 1},
        {"other header", "gearcap-picture 2\nsize 1 1\nclip 0 0 1 1\n", 1},
        {"no size", "gearcap-picture 1\n", 2},
        {"negative size", "gearcap-picture 1\nsize -1 5\nclip 0 0 1 1\n", 2},
        {"size with a third number", "gearcap-picture 1\nsize 1 5 6\nclip 0 0 1 1\n", 2},
        {"no clip", "gearcap-picture 1\nsize 1 1\n", 3},
        {"clip of three numbers", "gearcap-picture 1\nsize 1 1\nclip 0 0 1\n", 3},
        {"unknown item", "gearcap-picture 1\nsize 1 1\nclip 0 0 1 1\narc 1 2 3\n", 4},
        {"unknown ink", "gearcap-picture 1\nsize 1 1\nclip 0 0 1 1\nline 0 0 1 1 red 1 0 0\n", 4},
        {"flag of 2", "gearcap-picture 1\nsize 1 1\nclip 0 0 1 1\nline 0 0 1 1 plain 1 2 0\n", 4},
        {"real coordinate", "gearcap-picture 1\nsize 1 1\nclip 0 0 1 1\ncircle 0.5 0 1 plain 1 0\n", 4},
        {"line missing its flag", "gearcap-picture 1\nsize 1 1\nclip 0 0 1 1\nline 0 0 1 1 plain 1 0\n", 4},
        {"unknown face", "gearcap-picture 1\nsize 1 1\nclip 0 0 1 1\ntext 0 0 arial 8 plain left 0 a\n", 4},
        {"bad escape", "gearcap-picture 1\nsize 1 1\nclip 0 0 1 1\ntext 0 0 courier 8 plain left 0 a\\t\n",
         4},
        {"escape cut off", "gearcap-picture 1\nsize 1 1\nclip 0 0 1 1\ntext 0 0 courier 8 plain left 0 a\\\n",
         4},
        {"double blank", "gearcap-picture 1\nsize 1  1\nclip 0 0 1 1\n", 2},
    };
    for (const BadText& c : cases) {
        const PictureReading reading = readPictureText(c.text);
        EXPECT_FALSE(reading.picture) << c.name;
        EXPECT_EQ(reading.badLine, c.badLine) << c.name;
    }
}

} // namespace
} // namespace gearcap
