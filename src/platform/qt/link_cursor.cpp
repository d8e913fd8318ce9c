/*
 * Turns a character drawing held in the source into a mouse pointer, with no image file to load.
 * One function paints the drawing into a pixmap, the other wraps that pixmap in a cursor; nothing
 * is cached, so each call paints afresh.
 */
#include "platform/qt/link_cursor.h"

#include <QImage>

#include <array>

namespace platform::qt {

namespace {

// Pixel by pixel, as pointers were drawn: "#" black outline, "o" white fill, "." clear.
// clang-format off
constexpr std::array<const char *, 32> Hand = {
    ".........###....................",
    "........#ooo#...................",
    "........#ooo#...................",
    "........#ooo#...................",
    "........#ooo#...................",
    "........#ooo#...................",
    "........#ooo#...................",
    "........#ooo#...................",
    "........#ooo####................",
    "........#ooo#ooo####............",
    "........#ooo#ooo#ooo####........",
    "........#ooo#ooo#ooo#ooo#.......",
    "........#ooo#ooo#ooo#ooo#.......",
    "..###...#ooo#ooo#ooo#ooo#.......",
    ".#ooo#..#ooo#ooo#ooo#ooo#.......",
    ".#oooo#.#ooooooooooooooo#.......",
    "..#oooo##ooooooooooooooo#.......",
    "..#ooooo#ooooooooooooooo#.......",
    "...#ooooooooooooooooooo#........",
    "...#ooooooooooooooooooo#........",
    "....#oooooooooooooooooo#........",
    ".....#ooooooooooooooooo#........",
    ".....#oooooooooooooooo#.........",
    "......#ooooooooooooooo#.........",
    "......#oooooooooooooo#..........",
    ".......#ooooooooooooo#..........",
    ".......#ooooooooooooo#..........",
    "........#ooooooooooo#...........",
    "........#ooooooooooo#...........",
    "........#############...........",
    "................................",
    "................................",
};
// clang-format on

// The fingertip, where the pointer points.
constexpr int SpitzeX = 10, SpitzeY = 0;

} // namespace

// Needs a running QGuiApplication, as QPixmap does.
QPixmap linkPointerPicture()
{
    // The image starts uninitialised; the loops below write every pixel, so it needs no fill. The
    // format carries alpha, which keeps the surroundings clear.
    QImage picture(32, 32, QImage::Format_ARGB32);
    // Row first, then column: Hand[0][9] is '#', so x 9, y 0 turns opaque black. Both bounds must
    // match the drawing, since a shorter row would be read past its end.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            picture.setPixel(x, y,
                             Hand[y][x] == '#'   ? qRgba(0, 0, 0, 255)
                             : Hand[y][x] == 'o' ? qRgba(255, 255, 255, 255)
                                                 : qRgba(0, 0, 0, 0));
    return QPixmap::fromImage(picture);
}

QCursor linkCursor()
{
    // Column 10 is the middle of the top row's outline, columns 9 to 11; shifting the drawing
    // means shifting the hot spot too.
    return QCursor(linkPointerPicture(), SpitzeX, SpitzeY);
}

} // namespace platform::qt
