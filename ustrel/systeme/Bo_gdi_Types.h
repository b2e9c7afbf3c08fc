#pragma once
// The Windows geometry and colour values that the drawing code keeps in its models: points,
// rectangles and sizes of 32-bit integers, and colours read as 0x00BBGGRR. A rectangle's right
// and bottom lie outside it, as on Windows (QRect's right() is inside, so it never stands in).

#include <cstdint>

struct TPoint {
    int32_t x = 0;
    int32_t y = 0;

    constexpr TPoint() = default;
    constexpr TPoint(int32_t ax, int32_t ay) : x(ax), y(ay) {}

    friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
    friend constexpr TPoint operator+(TPoint a, TPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr TPoint operator-(TPoint a, TPoint b) { return {a.x - b.x, a.y - b.y}; }
};
using tagPOINT = TPoint;
using POINT = TPoint;

// A point of two single-precision coordinates.
struct TFPoint {
    float x = 0;
    float y = 0;
};

struct TRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    constexpr TRect() = default;
    constexpr TRect(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}
    constexpr TRect(TPoint topLeft, TPoint bottomRight)
        : left(topLeft.x), top(topLeft.y), right(bottomRight.x), bottom(bottomRight.y) {}

    constexpr int32_t Width() const { return right - left; }
    constexpr int32_t Height() const { return bottom - top; }
    constexpr TPoint TopLeft() const { return {left, top}; }
    constexpr TPoint BottomRight() const { return {right, bottom}; }
    // Left and right exchanged when left > right, top and bottom when top > bottom.
    constexpr void NormalizeRect()
    {
        if (left > right) {
            const int32_t t = left;
            left = right;
            right = t;
        }
        if (top > bottom) {
            const int32_t t = top;
            top = bottom;
            bottom = t;
        }
    }

    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};
using tagRECT = TRect;
using RECT = TRect;

struct TSize {
    int32_t cx = 0;
    int32_t cy = 0;

    friend constexpr bool operator==(const TSize&, const TSize&) = default;
};

// 0x00BBGGRR; negative values name the system's colours (0x80000000 | the colour's index).
using TColor = int32_t;

constexpr TColor RGB(int r, int g, int b)
{
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(TColor c) { return c & 0xFF; }
constexpr int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(TColor c) { return (c >> 16) & 0xFF; }

constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000);
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clGray = 0x808080;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clScrollBar = clSystemColor | 0;
constexpr TColor clBackground = clSystemColor | 1;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor cl3DDkShadow = clSystemColor | 21;
constexpr TColor cl3DLight = clSystemColor | 22;
constexpr TColor clInfoText = clSystemColor | 23;
constexpr TColor clInfoBk = clSystemColor | 24;
