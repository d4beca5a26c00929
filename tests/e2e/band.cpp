/*
 * Finds the band's label texts in a screenshot by their colour, only within each label's own rows,
 * and measures, counts or clicks them. ColumnsOfLabel feeds the leftmost and width queries;
 * TextPixelsIn and TextPixel test those pixels against rectangles; ClickOnAText holds the program
 * still, waits for a steady picture, then clicks the first text pixel that lies outside every
 * given rectangle.
 */
#include "band.h"

#include <algorithm>

#include "poll.h"
#include "x_input.h"

namespace e2e {
namespace {

bool Inside(const Rect& area, int x, int y) {
  return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
}

}  // namespace

std::vector<int> ColumnsOfLabel(const Image& shot, const BandLabel& label) {
  return shot.ColumnsOf(label.colour, kOverlayTop + label.top, kLabelHeight);
}

std::optional<int> LeftmostOf(const Image& shot, const BandLabel& label) {
  const auto columns = ColumnsOfLabel(shot, label);
  if (columns.empty()) return std::nullopt;
  return *std::min_element(columns.begin(), columns.end());
}

std::optional<int> TextWidthOf(const Image& shot, const BandLabel& label) {
  const auto columns = ColumnsOfLabel(shot, label);
  if (columns.empty()) return std::nullopt;
  const auto [left, right] = std::minmax_element(columns.begin(), columns.end());
  constexpr int kMargin = 3;  // a text cut at an edge of the screen still reaches it
  // With a 1280-pixel-wide shot, a leftmost pixel at column 2 or a rightmost at 1277 counts as cut
  // by the edge and gives no width.
  if (*left < kMargin || *right >= shot.Width() - kMargin) return std::nullopt;
  return *right - *left + 1;
}

int TextPixelsIn(const Image& shot, const Rect& area) {
  int count = 0;
  for (const BandLabel& label : kBandLabels) {
    // Clips the label's rows to the area; a label wholly above or below it gives top >= bottom and
    // is skipped.
    const int top = std::max(area.y, kOverlayTop + label.top);
    const int bottom = std::min(area.y + area.height, kOverlayTop + label.top + kLabelHeight);
    if (top >= bottom) continue;
    for (int x : shot.ColumnsOf(label.colour, top, bottom - top)) {
      count += x >= area.x && x < area.x + area.width;
    }
  }
  return count;
}

std::optional<Point> TextPixel(const Image& shot, const std::vector<Rect>& elsewhere) {
  for (const BandLabel& label : kBandLabels) {
    // Row by row, so each pixel found carries its own y for the rectangle test.
    for (int y = kOverlayTop + label.top; y < kOverlayTop + label.top + kLabelHeight; ++y) {
      for (int x : shot.ColumnsOf(label.colour, y, 1)) {
        const bool hidden = std::any_of(elsewhere.begin(), elsewhere.end(),
                                        [&](const Rect& area) { return Inside(area, x, y); });
        if (!hidden) return Point{x, y};
      }
    }
  }
  return std::nullopt;
}

bool ClickOnAText(QuillaroApp& app, const std::vector<Rect>& elsewhere) {
  const StoppedProcess still = app.HoldStill();
  // The X server may still be drawing what the program sent just before it
  // stopped: two shots in a row that agree show the final picture.
  Image previous, shot;
  const bool settled = PollUntil(
      [&] {
        // The first round has an empty previous shot (width 0), so at least two shots are always
        // taken.
        previous = std::move(shot);
        shot = TakeScreenshot();
        return previous.Width() > 0 && previous == shot;
      },
      kWaitBound);
  const auto target = TextPixel(shot, elsewhere);
  // No click unless the picture settled and a pixel outside `elsewhere` was found.
  if (!settled || !target) return false;
  ClickAt(target->x, target->y);
  return true;
}

}  // namespace e2e
