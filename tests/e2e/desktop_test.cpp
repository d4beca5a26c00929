// quillaro on a desktop as Linux users have one, with a window manager
// (tools/test starts openbox on a display of its own): both windows are the
// manager's, the band is covered by windows activated later and comes back
// in front at a press on a text, presses beside the texts reach the window
// below, and the program ends with exit code 0 however the user ends it.
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "band.h"
#include "child_process.h"
#include "e2e_fixture.h"
#include "poll.h"
#include "screenshot.h"
#include "x_desktop.h"
#include "x_input.h"

namespace e2e {
namespace {

constexpr Rect kBand{0, kOverlayTop, 1280, kOverlayHeight};
// Shots of the covered band that must show none of its texts.
constexpr int kCoveredShots = 10;

bool Contains(const std::vector<WindowId>& windows, WindowId window) {
  return std::find(windows.begin(), windows.end(), window) != windows.end();
}

bool Above(WindowId upper, WindowId lower) {
  const auto windows = StackedWindows();
  const auto up = std::find(windows.begin(), windows.end(), upper);
  const auto low = std::find(windows.begin(), windows.end(), lower);
  return up != windows.end() && low != windows.end() && up > low;
}

// The row of the label's band where its text has the most ink, once the
// text shows.
std::optional<int> InkiestRow(const BandLabel& label) {
  std::optional<int> best;
  PollUntil(
      [&] {
        const Image shot = TakeScreenshot();
        size_t most = 0;
        for (int y = kOverlayTop + label.top; y < kOverlayTop + label.top + kLabelHeight; ++y) {
          const size_t ink = shot.ColumnsOf(label.colour, y, 1).size();
          if (ink > most) most = ink, best = y;
        }
        return best.has_value();
      },
      kWaitBound);
  return best;
}

// Presses at one point of label 1's row, where only the desktop lies below
// the band, until a press lands on the text as it passes and the band is
// active; a press beside the text reaches the desktop, which does nothing.
// The bare display's exact press on a program held still does not serve
// here: a stopped program cannot answer the manager's offer of the focus,
// and the manager then takes the focus back.
bool PressOnAPassingText(WindowId overlay) {
  constexpr int kX = 1100;  // right of MainWindow and of the covering window
  const std::optional<int> y = InkiestRow(kBandLabels[0]);
  return y && PollUntil(
      [&] {
        ClickAt(kX, *y);
        return WaitForActiveWindow(overlay, std::chrono::milliseconds(300));
      },
      kWaitBound, std::chrono::milliseconds(0));
}

class DesktopTest : public EndToEndTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EndToEndTest::SetUp());
    ASSERT_TRUE(WindowManagerRunning())
        << "no window manager on DISPLAY: run these tests through tools/test, which starts one";
  }

  // Activates the window through the manager, as a user's click on its
  // task-bar button does, and waits until it has the keyboard.
  void KeyboardTo(WindowId window) {
    ActivateWindow(window);
    ASSERT_TRUE(WaitForActiveWindow(window, kWaitBound)) << "window " << window << " not active";
    ASSERT_TRUE(WaitForFocus(window, kWaitBound)) << "window " << window << " has no keyboard";
  }

  std::optional<FrameExtents> WaitForFrame(WindowId window) {
    std::optional<FrameExtents> frame;
    PollUntil([&] { return (frame = FrameOf(window)).has_value(); }, kWaitBound);
    return frame;
  }
};

TEST_F(DesktopTest, BothWindowsAreManagedAndTheBandIsAFramelessBandAtItsPlace) {
  ASSERT_NO_FATAL_FAILURE(Launch(kChineseLang));
  const WindowId main = App().MainWindow();
  EXPECT_TRUE(PollUntil([&] { return Contains(ManagedWindows(), main); }, kWaitBound))
      << "MainWindow is not among the manager's windows: it has no task-bar button";
  EXPECT_GT(WaitForFrame(main).value_or(FrameExtents{}).top, 0)
      << "MainWindow has no caption of the window manager";

  const WindowId overlay = StartOverlay();
  ASSERT_NE(overlay, 0u);
  EXPECT_TRUE(PollUntil([&] { return Contains(ManagedWindows(), overlay); }, kWaitBound))
      << "the overlay is not among the manager's windows: it has no task-bar button";
  EXPECT_EQ(WaitForFrame(overlay), FrameExtents{}) << "the manager framed the overlay";
  PollUntil([&] { return WindowGeometry(overlay) == kBand; }, kWaitBound);
  EXPECT_EQ(WindowGeometry(overlay), kBand);
  EXPECT_TRUE(WaitForActiveWindow(overlay, kWaitBound)) << "the overlay came up inactive";
  EXPECT_TRUE(PollUntil([&] { return Above(overlay, main); }, kWaitBound))
      << "the overlay came up behind MainWindow";

  // The manager's close of MainWindow takes the overlay down too.
  CloseWindowAsManager(main);
  ExpectExitCodeZeroAndNoWindow();
  EXPECT_FALSE(App().FindOverlay());
}

TEST_F(DesktopTest, AWindowActivatedLaterCoversTheBandAndAPressOnATextBringsItBack) {
  ASSERT_NO_FATAL_FAILURE(Launch(kChineseLang));
  const WindowId main = App().MainWindow();
  const WindowId overlay = StartOverlay();
  ASSERT_NE(overlay, 0u);
  ASSERT_TRUE(WaitForActiveWindow(overlay, kWaitBound)) << "the overlay came up inactive";
  ASSERT_TRUE(PollUntil([&] { return Above(overlay, main); }, kWaitBound))
      << "the overlay came up behind MainWindow";

  // The band lies over the top of MainWindow's client area: a press there,
  // in rows that no text reaches, goes through the band to MainWindow.
  const Rect client = App().ClientArea();
  ASSERT_GT(client.y + 30, kTextFreeTop);
  ASSERT_LT(client.y + 30, kOverlayTop + kOverlayHeight);
  ClickAt(client.x + 100, client.y + 30);
  EXPECT_TRUE(WaitForActiveWindow(main, kWaitBound)) << "a press beside the texts stayed on the band";

  // A window activated later covers the band: none of the texts shows on it.
  ChildProcess cover({"xmessage", "-geometry", "600x240+20+60", "-bg", "white", "a window on top"});
  const auto coverWindow = WaitForWindowTitled("xmessage", kWaitBound);
  ASSERT_TRUE(coverWindow) << "the covering window did not show";
  ASSERT_NO_FATAL_FAILURE(KeyboardTo(*coverWindow));
  const Rect covered = WindowGeometry(*coverWindow);
  int coveredShots = 0;
  EXPECT_TRUE(PollUntil(
      [&] {
        coveredShots = TextPixelsIn(TakeScreenshot(), covered) == 0 ? coveredShots + 1 : 0;
        return coveredShots == kCoveredShots;
      },
      kWaitBound))
      << "the band's texts showed over a window activated after it";

  // A press on a text where the band shows brings it in front again.
  EXPECT_TRUE(PressOnAPassingText(overlay)) << "no press on a text made the band active";
  EXPECT_TRUE(PollUntil([&] { return TextPixelsIn(TakeScreenshot(), covered) > 0; }, kWaitBound))
      << "the band did not come back in front of the covering window";

  CloseWindowAsManager(main);
  ExpectExitCodeZeroAndNoWindow();
}

enum class Ending { EscInMainWindow, ShiftEscOnTheBand, ManagersCloseOfMainWindow };

struct EndingCase {
  const char* name;
  Ending ending;
};

void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

class DesktopEndingTest : public DesktopTest, public testing::WithParamInterface<EndingCase> {};

TEST_P(DesktopEndingTest, EndsTheProgramWithExitCodeZero) {
  ASSERT_NO_FATAL_FAILURE(Launch(kChineseLang));
  const WindowId main = App().MainWindow();
  switch (GetParam().ending) {
    case Ending::EscInMainWindow:
      ASSERT_NO_FATAL_FAILURE(KeyboardTo(main));
      PressKeys("Escape");
      break;
    case Ending::ShiftEscOnTheBand: {
      // A plain Esc takes the band down and leaves the program running.
      WindowId overlay = StartOverlay();
      ASSERT_NE(overlay, 0u);
      ASSERT_NO_FATAL_FAILURE(KeyboardTo(overlay));
      PressKeys("Escape");
      EXPECT_TRUE(App().WaitUntilOverlayGone()) << "a plain Esc left the overlay open";
      EXPECT_TRUE(App().Running()) << "a plain Esc on the overlay ended the program";
      overlay = StartOverlay();
      ASSERT_NE(overlay, 0u);
      ASSERT_NO_FATAL_FAILURE(KeyboardTo(overlay));
      PressKeys("shift+Escape");
      break;
    }
    case Ending::ManagersCloseOfMainWindow:
      CloseWindowAsManager(main);
      break;
  }
  ExpectExitCodeZeroAndNoWindow();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopEndingTest,
    testing::Values(EndingCase{"EscInMainWindow", Ending::EscInMainWindow},
                    EndingCase{"ShiftEscOnTheBand", Ending::ShiftEscOnTheBand},
                    EndingCase{"ManagersCloseOfMainWindow", Ending::ManagersCloseOfMainWindow}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
