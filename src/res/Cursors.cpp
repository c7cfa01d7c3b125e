// Each cursor is put together from the glyphs below, and gets a white rim so that it shows on any background.

#include "res/Cursors.h"

#include "res/CursorId.h"

namespace qv {
namespace {

// Width and height of every cursor picture, in pixels.
constexpr int kSide = 32;

/// Rows that each end in '|', and the pixel by which the glyph is placed.
struct Glyph {
    // Counted from the glyph's top-left pixel; `stamp` lays it on the hot spot, moved by the
    // part's offset.
    POINT anchor;
    // '#' is black, '.' is white, and a space leaves what is already there.
    std::string_view rows;
};

// clang-format off
constexpr Glyph kPointer{{0, 0},
    "#        |"
    "##       |"
    "###      |"
    "####     |"
    "#####    |"
    "######   |"
    "#######  |"
    "######## |"
    "#########|"
    "#####    |"
    "## ##    |"
    "#   ##   |"
    "    ##   |"};
// Anchored at its centre, so it marks the hot spot when placed without an offset.
constexpr Glyph kCross{{4, 4},
    "    #    |"
    "    #    |"
    "    #    |"
    "    #    |"
    "#########|"
    "    #    |"
    "    #    |"
    "    #    |"
    "    #    |"};
constexpr Glyph kOpenHand{{8, 8},
    "       ##       |"
    "   ## #..###    |"
    "  #..##..#..#   |"
    "  #..##..#..# # |"
    "   #..#..#..##.#|"
    "   #..#..#..#..#|"
    " ## #.......#..#|"
    "#..##..........#|"
    "#...#.........# |"
    " #............# |"
    "  #...........# |"
    "  #..........#  |"
    "   #.........#  |"
    "    #.......#   |"
    "     #......#   |"
    "     ########   |"};
// Shares the hot spot {15, 15} with the open hand, so the point under the mouse stays the same
// when one replaces the other.
constexpr Glyph kClosedHand{{6, 4},
    "  ## ## ##   |"
    " #..#..#..## |"
    " #........#.#|"
    "  #.........#|"
    " ##.........#|"
    "#...........#|"
    "#..........# |"
    " #.........# |"
    "  #.......#  |"
    "   #......#  |"
    "   ########  |"};
// The anchor is the centre of the lens, not of the whole glyph, so `kPlus`, anchored at its own
// centre, lands in the middle of the lens when both have no offset.
constexpr Glyph kMagnifier{{4, 4},
    "   ###        |"
    " ##...##      |"
    " #.....#      |"
    "#.......#     |"
    "#.......#     |"
    "#.......#     |"
    " #.....#      |"
    " ##...###     |"
    "   ### ###    |"
    "        ###   |"
    "         ###  |"
    "          ### |"
    "           ## |"};
constexpr Glyph kPlus{{2, 2},
    "  #  |"
    "  #  |"
    "#####|"
    "  #  |"
    "  #  |"};
// In the transfer cursors it starts at column 15 + 5 = 20 and ends at 30, which leaves column 31,
// the last, for its rim. A larger offset there would lose the rim.
constexpr Glyph kBox{{0, 0},
    "###########|"
    "#.........#|"
    "#.........#|"
    "#.........#|"
    "#.........#|"
    "#.........#|"
    "#.........#|"
    "###########|"};
// Placed two pixels right of and below the corner of `kBox`, it leaves one white pixel between
// itself and the frame on all sides.
constexpr Glyph kFilledBox{{0, 0},
    "#######|"
    "#######|"
    "#######|"
    "#######|"};
// Anchored at the tail of the line. In the reconnect cursor the offset {3, 3} from the ring's
// centre puts the tail on the blank corner of `kRing`, just outside its curve.
constexpr Glyph kEdge{{0, 0},
    "#        |"
    " #       |"
    "  #      |"
    "   #     |"
    "    #   #|"
    "     # ##|"
    "      ###|"
    "     ####|"
    "    #####|"};
constexpr Glyph kBend{{0, 0},
    "     ###     |"
    "     ###     |"
    "    #####    |"
    "   #     #   |"
    "  #       #  |"
    " #         # |"
    "#           #|"};
constexpr Glyph kRing{{3, 3},
    "  ###  |"
    " #...# |"
    "#.....#|"
    "#..#..#|"
    "#.....#|"
    " #...# |"
    "  ###  |"};
// Anchored at the middle of the shaft. Beside the magnifier, with the hot spot at column 14 and
// the offset -10, it covers columns 1 to 7; the lens starts at column 10, so the two rims fill
// columns 8 and 9 without touching either glyph.
constexpr Glyph kUpDown{{3, 7},
    "   #   |"
    "  ###  |"
    " ##### |"
    "#######|"
    "   #   |"
    "   #   |"
    "   #   |"
    "   #   |"
    "   #   |"
    "   #   |"
    "   #   |"
    "#######|"
    " ##### |"
    "  ###  |"
    "   #   |"};
constexpr Glyph kLeftRight{{7, 3},
    "   #       #   |"
    "  ##       ##  |"
    " ###       ### |"
    "###############|"
    " ###       ### |"
    "  ##       ##  |"
    "   #       #   |"};
// The offset {11, 11} from the pointer's tip clears the pointer, which is 9 pixels wide, and
// `kBox` takes the same place in the pressed form.
constexpr Glyph kClipboard{{0, 0},
    "   ####   |"
    "####..####|"
    "#.######.#|"
    "#........#|"
    "#.######.#|"
    "#........#|"
    "#.######.#|"
    "#........#|"
    "#.####...#|"
    "#........#|"
    "##########|"};
constexpr Glyph kRefusal{{6, 6},
    "    #####    |"
    "  #########  |"
    " ###.....### |"
    " ####.....## |"
    "##.###.....##|"
    "##..###....##|"
    "##...###...##|"
    "##....###..##|"
    "##.....###.##|"
    " ##.....#### |"
    " ###.....### |"
    "  #########  |"
    "    #####    |"};
// clang-format on

/// A glyph, and where its anchor lies from the hot spot.
struct Part {
    // A reference, so the glyph must outlive the part; the constants above do.
    const Glyph& glyph;
    POINT offset = {};
};

// Guards the indexing of `rows`, which has no bounds check of its own.
bool isInside(POINT pixel) {
    return RECT{0, 0, kSide, kSide}.contains(pixel);
}

// Later parts overwrite earlier ones, with white as well as black, so the order of the parts
// matters. For example, the open hand at hot spot {15, 15} with anchor {8, 8} starts at pixel {7,
// 7}. What falls outside the picture is left out.
void stamp(CursorPicture& picture, const Part& part) {
    const POINT corner{picture.hotSpot.x + part.offset.x - part.glyph.anchor.x,
                       picture.hotSpot.y + part.offset.y - part.glyph.anchor.y};
    POINT pixel = corner;
    for (const char mark : part.glyph.rows) {
        if (mark != '|' && mark != ' ' && isInside(pixel))
            picture.rows[pixel.y][pixel.x] = mark;
        // The end mark returns to the glyph's left edge one row down; every other character,
        // spaces included, moves one pixel right.
        pixel = mark == '|' ? POINT{corner.x, pixel.y + 1} : POINT{pixel.x + 1, pixel.y};
    }
}

// Visits the pixel and its eight neighbours, so that diagonal lines get an unbroken rim too. Only
// blank pixels turn white, which keeps the black of neighbouring strokes.
void addRimAround(CursorPicture& picture, POINT black) {
    for (int y = black.y - 1; y <= black.y + 1; ++y) {
        for (int x = black.x - 1; x <= black.x + 1; ++x) {
            if (isInside({x, y}) && picture.rows[y][x] == ' ')
                picture.rows[y][x] = '.';
        }
    }
}

CursorPicture compose(POINT hotSpot, std::initializer_list<Part> parts) {
    CursorPicture picture{hotSpot, std::vector(kSide, std::string(kSide, ' '))};
    for (const Part& part : parts)
        stamp(picture, part);
    // The rim is added after all parts are stamped, so it follows the outline of the finished
    // picture. Only '#' starts a rim, so the white pixels added on the way do not make it spread.
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (picture.rows[y][x] == '#')
                addRimAround(picture, {x, y});
        }
    }
    return picture;
}

} // namespace

// The pictures are composed on the first call and shared by all later ones, so the reference stays
// valid until the program's static objects are destroyed.
const CursorResources& editorCursors() {
    static const CursorResources cursors{
        {PanCursor, compose({15, 15}, {{kOpenHand}})},
        {PanDownCursor, compose({15, 15}, {{kClosedHand}})},
        {PasteCursor, compose({4, 4}, {{kPointer}, {kClipboard, {11, 11}}})},
        {PasteDownCursor, compose({4, 4}, {{kPointer}, {kBox, {11, 11}}})},
        {MouseZoomDownCursor, compose({14, 11}, {{kMagnifier}, {kPlus}, {kUpDown, {-10, 2}}})},
        {MouseZoomCursor, compose({14, 11}, {{kMagnifier}, {kUpDown, {-10, 2}}})},
        {AddNodeCursor, compose({8, 9}, {{kCross}, {kBox, {6, 6}}})},
        {AddEdgeCursor, compose({16, 15}, {{kCross}, {kEdge, {5, 5}}})},
        {AddNodeDownCursor, compose({8, 9}, {{kCross}, {kBox, {6, 6}}, {kFilledBox, {8, 8}}})},
        {MarqueeZoomCursor, compose({5, 5}, {{kMagnifier}, {kPlus}})},
        {CrosshairCursor, compose({7, 7}, {{kCross}})},
        {TransferCursor, compose({15, 16}, {{kUpDown}, {kLeftRight}, {kBox, {5, 6}}, {kFilledBox, {7, 8}}})},
        {TransferDownCursor, compose({15, 16}, {{kUpDown}, {kLeftRight}, {kBox, {5, 6}}})},
        {AddBendCursor, compose({5, 4}, {{kPointer}, {kBend, {9, 12}}})},
        {ReconnectCursor, compose({7, 7}, {{kRing}, {kEdge, {3, 3}}})},
        {EdgeNavigationCursor, compose({7, 6}, {{kPointer}, {kEdge, {11, 11}}})},
        {HorizontalSegmentCursor, compose({16, 15}, {{kUpDown}, {kCross}})},
        {VerticalSegmentCursor, compose({16, 15}, {{kLeftRight}, {kCross}})},
        {PasteRefusedCursor, compose({10, 10}, {{kRefusal}})},
        {ConnectorCursor, compose({2, 2}, {{kPointer}, {kRing, {13, 14}}})},
    };
    return cursors;
}

} // namespace qv
