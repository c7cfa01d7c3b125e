/*
 * Inspects what tests have drawn: counts pixels of a colour, bounds the differences between two
 * bitmaps, saves a picture and turns one into text.
 */
#include "support/Canvas.h"

#include "qt/QtConversions.h"

#include <gtest/gtest.h>

namespace qv {

int countPixels(const CBitmap& bitmap, COLORREF color, const RECT& area) {
    // Clipping first keeps the row pointers within the bitmap when the area reaches beyond it.
    const RECT inside = area.intersected(bitmap.rect());
    std::ptrdiff_t count = 0;
    for (int y = inside.top; y < inside.bottom; ++y)
        count += std::count(bitmap.row(y) + inside.left, bitmap.row(y) + inside.right, CBitmap::toPixel(color));
    return static_cast<int>(count);
}

RECT difference(const CBitmap& a, const CBitmap& b) {
    // Bitmaps of different sizes count as different all over.
    if (a.rect() != b.rect())
        return a.rect().united(b.rect());
    RECT area;
    for (int y = 0; y < a.height(); ++y) {
        const CBitmap::Pixel* pA = a.row(y);
        const CBitmap::Pixel* pB = b.row(y);
        // Skipping equal rows also ensures that the two loops below meet a differing pixel and
        // stop.
        if (std::equal(pA, pA + a.width(), pB))
            continue;
        int left = 0;
        // The right edge is exclusive: a row that differs at 3 and 7 gives 3 to 8.
        int right = a.width();
        while (pA[left] == pB[left])
            ++left;
        while (pA[right - 1] == pB[right - 1])
            --right;
        area = area.united({left, y, right, y + 1});
    }
    return area;
}

void keepPicture(const CBitmap& bitmap, const std::string& name) {
    const QString folder = qEnvironmentVariable("QV_TEST_PICTURES");
    if (folder.isEmpty())
        return;
    EXPECT_TRUE(imageView(bitmap).save(folder + '/' + QString::fromStdString(name) + ".png"));
}

std::string Canvas::sketch() const {
    std::string rows;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x)
            rows += at(x, y) == whiteColor ? '.' : at(x, y) == blackColor ? '#' : 'o';
        rows += '\n';
    }
    return rows;
}

} // namespace qv
