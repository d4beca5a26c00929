// The overlay as a user meets it: a see-through band of coloured texts that
// scroll left, clicks that fall through beside the texts, and its keys.
#include <algorithm>
#include <optional>
#include <vector>

#include "band.h"
#include "e2e_fixture.h"
#include "poll.h"
#include "screenshot.h"
#include "x_input.h"

namespace e2e {
namespace {

constexpr BandLabel kLabel10 = kBandLabels[8];

// The desktop left of MainWindow in the text-free rows of the band: what the
// colour key must let through unchanged.
Image TextFreeDesktop(const Image& shot) {
  return shot.Crop({0, kTextFreeTop, kMainWindowRect.x, kOverlayTop + kOverlayHeight - kTextFreeTop});
}

using OverlayTest = EndToEndTest;

TEST_F(OverlayTest, ShowsTheLinesAsAScrollingSeeThroughBandAndHandlesClicksAndEsc) {
  ASSERT_NO_FATAL_FAILURE(Launch(kChineseLang));
  const Image desktop = TextFreeDesktop(TakeScreenshot());
  const WindowId overlay = StartOverlay();
  ASSERT_NE(overlay, 0u);
  EXPECT_EQ(WindowGeometry(overlay), (Rect{0, kOverlayTop, 1280, kOverlayHeight}));
  EXPECT_TRUE(App().WaitForMainWindowActive(false))
      << "the overlay opened without the keyboard: MainWindow stayed active";

  // Labels are redrawn one by one, so one shot may catch one mid-way.
  std::vector<bool> seen(std::size(kBandLabels));
  EXPECT_TRUE(PollUntil(
      [&] {
        const Image shot = TakeScreenshot();
        EXPECT_TRUE(TextFreeDesktop(shot) == desktop) << "the band is not see-through";
        for (size_t i = 0; i < seen.size(); ++i) seen[i] = seen[i] || LeftmostOf(shot, kBandLabels[i]);
        return std::all_of(seen.begin(), seen.end(), [](bool b) { return b; });
      },
      kWaitBound));
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_TRUE(seen[i]) << "no pixel of label " << kBandLabels[i].number << "'s colour on its row";
  }
  // Two shots in a row: between them label 10 either moved left or wrapped
  // round to the right edge, which it does at most once in a crossing.
  std::optional<int> lastLeft;
  EXPECT_TRUE(PollUntil(
      [&] {
        const auto left = LeftmostOf(TakeScreenshot(), kLabel10);
        const bool movedLeft = left && lastLeft && *left < *lastLeft;
        if (left) lastLeft = left;
        return movedLeft;
      },
      kWaitBound))
      << "label 10 did not move left";

  // The band covers the top of MainWindow's edit box: a click there, beside
  // the texts, must reach MainWindow.
  App().ClickClient(kEditBox.x + 100, kEditBox.y + 30);
  EXPECT_TRUE(App().WaitForMainWindowActive(true)) << "the click did not fall through";

  ASSERT_TRUE(ClickOnAText(App(), {kMainWindowRect})) << "no text in sight on the band";
  EXPECT_TRUE(App().WaitForMainWindowActive(false))
      << "a click on a text did not activate the overlay: MainWindow stayed active";
  // Esc closes the active window: the overlay, if the click activated it.
  ASSERT_NO_FATAL_FAILURE(GiveKeyboardTo(overlay));
  PressKeys("Escape");
  EXPECT_TRUE(App().WaitUntilOverlayGone()) << "a plain Esc left the overlay open";
  EXPECT_TRUE(App().Running()) << "a plain Esc on the overlay ended the program";
  EXPECT_FALSE(VisibleWindowsTitled(kMainWindowTitle).empty());

  const WindowId again = StartOverlay();
  ASSERT_NE(again, 0u);
  EXPECT_TRUE(App().WaitForMainWindowActive(false))
      << "the overlay opened again without the keyboard: MainWindow stayed active";
  ASSERT_NO_FATAL_FAILURE(GiveKeyboardTo(again));
  PressKeys("shift+Escape");
  ExpectExitCodeZeroAndNoWindow();
}

TEST_F(OverlayTest, GoesOnScrollingWhileTheTenLinesBoxIsUp) {
  ASSERT_NO_FATAL_FAILURE(Launch(kChineseLang));
  ASSERT_NE(StartOverlay(), 0u);
  // One line in place of the ten: Start answers with the box, over the band.
  App().ClickIntoEditBox();
  ASSERT_NO_FATAL_FAILURE(GiveKeyboardTo(App().MainWindow()));
  PressKeys("ctrl+a");
  TypeText("one line");
  App().ClickCentreOf(kStartButton);
  const auto box = WaitForWindowTitled(kMessageBoxTitle, kWaitBound);
  ASSERT_TRUE(box) << "no message box after Start with one line";

  // The box runs its own loop inside the Start handler: the band must go on
  // showing new frames, label 10 a little further left in each.
  std::optional<int> lastLeft;
  int movesSeen = 0;
  EXPECT_TRUE(PollUntil(
      [&] {
        const auto left = LeftmostOf(TakeScreenshot(), kLabel10);
        if (left && lastLeft && *left < *lastLeft) ++movesSeen;
        if (left) lastLeft = left;
        return movesSeen >= 3;
      },
      kWaitBound))
      << "the texts stood still while the box was up";
  EXPECT_FALSE(VisibleWindowsTitled(kMessageBoxTitle).empty())
      << "the box went away before the texts were seen moving";
  ASSERT_NO_FATAL_FAILURE(DismissMessageBox(*box));
  CloseMainWindowWithEsc();
}

}  // namespace
}  // namespace e2e
