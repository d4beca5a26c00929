#pragma once
// The overlay's band of texts as a screenshot shows it: where each label's
// row lies and in which colour it draws.
#include <optional>
#include <vector>

#include "quillaro_app.h"
#include "screenshot.h"

namespace e2e {

struct BandLabel {
  int number;
  int top;  // in the overlay's client area; every label is 48 pixels high
  Rgb colour;
};

// Label 8 is black and so cannot be told from the black desktop.
inline constexpr BandLabel kBandLabels[] = {
    {1, 8, {255, 0, 0}},    {2, 80, {255, 255, 0}},  {3, 128, {255, 168, 255}},
    {4, 16, {0, 224, 128}}, {5, 80, {88, 48, 224}},  {6, 176, {255, 0, 255}},
    {7, 152, {0, 0, 255}},  {9, 216, {0, 255, 255}}, {10, 104, {0, 128, 128}},
};
inline constexpr int kLabelHeight = 48;

inline const BandLabel& LabelNumber(int number) {
  for (const BandLabel& label : kBandLabels)
    if (label.number == number) return label;
  return kBandLabels[0];
}
// Below the lowest label (label 8 ends at 272) the band holds no text.
inline constexpr int kTextFreeTop = kOverlayTop + 272;

std::vector<int> ColumnsOfLabel(const Image& shot, const BandLabel& label);
std::optional<int> LeftmostOf(const Image& shot, const BandLabel& label);
// From the leftmost to the rightmost pixel of the label's text, when the
// text lies wholly on the screen.
std::optional<int> TextWidthOf(const Image& shot, const BandLabel& label);
// Pixels of any label's colour on its rows inside `area`.
int TextPixelsIn(const Image& shot, const Rect& area);

struct Point {
  int x, y;
};

// A pixel of some label's text outside every rectangle of `elsewhere`.
std::optional<Point> TextPixel(const Image& shot, const std::vector<Rect>& elsewhere);

// Clicks on a pixel of a text outside `elsewhere`. The program is held still
// from the shot to the click, so the text is where the shot found it,
// however fast it scrolls; the click is handled once the program goes on.
bool ClickOnAText(QuillaroApp& app, const std::vector<Rect>& elsewhere);

}  // namespace e2e
