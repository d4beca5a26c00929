/*
 * Starts the program under test for each test, drives it with X input, judges it by screenshots
 * and checks how it ends. SetUp checks for a display and the executable and parks the pointer.
 * Launch creates the app object that App() dereferences, so Launch must run before any helper that
 * uses App(). TearDown saves a screenshot after a failure and only then destroys the app. Pasting
 * and the exit checks poll screen pixels or the exit code within a time bound.
 */
#include "e2e_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "poll.h"
#include "screenshot.h"
#include "x_input.h"

namespace e2e {

void EndToEndTest::SetUp() {
  const char* display = std::getenv("DISPLAY");
  ASSERT_TRUE(display && *display)
      << "DISPLAY is not set: run the end-to-end tests through tools/test, which starts a "
         "virtual display and the Wine prefix";
  // access returns 0 only when the file exists and is readable, so a missing build fails the test
  // before anything starts.
  ASSERT_EQ(access(ExePath().c_str(), R_OK), 0)
      << ExePath() << " is missing: build the windows preset, or set QUILLARO_EXE";
  // The pointer away from every window, so that no button shows a hover look.
  MoveMouseTo(0, 719);
}

void EndToEndTest::TearDown() {
  // The shot is taken before app_ is reset, so it still shows the program's windows as the failure
  // left them.
  if (HasFailure()) SaveScreenForALook();
  app_.reset();
}

void EndToEndTest::SaveScreenForALook() {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  // Every non-alphanumeric character becomes an underscore, so a name like
  // "Languages/EveryScriptTest.Name/0" becomes "Languages_EveryScriptTest_Name_0", which is usable
  // as a file name.
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
      '_');
  const std::string path = testing::TempDir() + "quillaro_failed_" + name + ".ppm";
  TakeScreenshot().Save(path);
  std::cout << "the screen at the end of the failed test: " << path << "\n";
}

void EndToEndTest::Launch(const std::string& lang, const std::string& prefix,
                          const std::string& exe) {
  const auto start = std::chrono::steady_clock::now();
  app_ = std::make_unique<QuillaroApp>(lang, prefix, exe);
  if (!app_->WaitForMainWindow()) {
    // A zero wait only asks whether the program has already ended, which tells a crash from a hang
    // in the message.
    const std::optional<int> exitCode = app_->WaitForExit(0ms);
    // FAIL returns from Launch and skips the timing line, so callers wrap Launch in
    // ASSERT_NO_FATAL_FAILURE.
    FAIL() << "MainWindow did not show (LANG=" << lang << "); "
           << (exitCode ? "the program ended with exit code " + std::to_string(*exitCode)
                        : std::string("the program is still running"));
  }
  std::cout << "MainWindow shown " << SecondsSince(start) << " s after start (LANG=" << lang
            << ")\n";
}

void EndToEndTest::GiveKeyboardTo(WindowId window) {
  FocusWindow(window);
  ASSERT_TRUE(WaitForFocus(window, kWaitBound)) << "the X focus did not move to window " << window;
}

WindowId EndToEndTest::StartOverlay() {
  App().ClickCentreOf(kStartButton);
  const auto overlay = App().WaitForOverlay();
  EXPECT_TRUE(overlay) << "Start opened no overlay";
  // Without an overlay this records a non-fatal failure and returns 0, so callers must test for 0.
  return overlay.value_or(0);
}

void EndToEndTest::DismissMessageBox(WindowId box) {
  ASSERT_NO_FATAL_FAILURE(GiveKeyboardTo(box));
  PressKeys("Return");
  ASSERT_TRUE(WaitUntilNoWindowTitled(kMessageBoxTitle, kWaitBound)) << "Return left the box up";
}

void EndToEndTest::CloseMainWindowWithEsc(std::chrono::milliseconds timeout) {
  App().ClickIntoEditBox();
  ASSERT_NO_FATAL_FAILURE(GiveKeyboardTo(App().MainWindow()));
  PressKeys("Escape");
  ExpectExitCodeZeroAndNoWindow(timeout);
}

namespace {

// Pixels that differ between two grabs of the same area.
int DifferingPixels(const Image& a, const Image& b) {
  int count = 0;
  // Both images must be at least as large as `a`, because it walks a's size.
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) count += !(a.At(x, y) == b.At(x, y));
  return count;
}

// Fewer differing pixels than a line of text: the caret's blink, not a change of text.
constexpr int kTextChange = 200;

}  // namespace

Image EndToEndTest::EditBoxPixels() {
  const Rect client = App().ClientArea();
  return TakeScreenshot().Crop(
      {client.x + kEditBox.x, client.y + kEditBox.y, kEditBox.width, kEditBox.height});
}

// Wine asks the clipboard's owner for the text and gives up after a short
// wait, which a busy machine can overrun; the paste then inserts nothing.
// Select-all and paste again puts the same one copy in.
void EndToEndTest::PasteOverEditBoxText() {
  const Image before = EditBoxPixels();
  PressKeys("ctrl+a");
  // `selected` holds the previous grab, so each poll compares against the last one.
  Image selected = before;
  ASSERT_TRUE(PollUntil(
      [&] {
        const Image now = EditBoxPixels();
        const bool settled = DifferingPixels(now, selected) < kTextChange;
        selected = now;
        // Selection counts as done when the last two grabs differ by fewer than 200 pixels (the
        // highlight has settled) and by at least 200 from the look before Ctrl+A (the highlight is
        // there).
        return settled && DifferingPixels(now, before) >= kTextChange;
      },
      kWaitBound))
      << "Ctrl+A did not select the edit box's text";
  for (int attempt = 1; attempt <= 3; ++attempt) {
    // A retry selects again, so a late paste from an earlier attempt is replaced rather than
    // doubled.
    if (attempt > 1) PressKeys("ctrl+a");
    PressKeys("ctrl+v");
    if (PollUntil([&] { return DifferingPixels(EditBoxPixels(), selected) >= kTextChange; },
                  std::chrono::seconds(20)))
      return;
    std::cout << "paste " << attempt << " left the edit box as it was\n";
  }
  FAIL() << "three pastes left the edit box as it was";
}

void EndToEndTest::ExpectExitCodeZeroAndNoWindow(std::chrono::milliseconds timeout) {
  const auto start = std::chrono::steady_clock::now();
  const std::optional<int> exitCode = App().WaitForExit(timeout);
  ASSERT_TRUE(exitCode.has_value()) << "the program did not end";
  std::cout << "process ended " << SecondsSince(start) << " s after the last input\n";
  // The value is read only after the fatal assertion has shown that it is there.
  EXPECT_EQ(*exitCode, 0);
  EXPECT_TRUE(VisibleWindowsTitled(kMainWindowTitle).empty());
}

}  // namespace e2e
