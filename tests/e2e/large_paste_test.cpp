// A paste far beyond an edit box's default limit of 30,000 characters:
// Start answers with the message box, the box holds every character of the
// paste, and the program still ends cleanly.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "clipboard.h"
#include "e2e_fixture.h"
#include "poll.h"
#include "screenshot.h"
#include "x_input.h"

namespace e2e {
namespace {

constexpr size_t kPastedCharacters = 300'000;

// Numbered lines of Chinese and ASCII, far more than ten of them.
std::string LargeText() {
  std::string text;
  size_t characters = 0;
  for (int i = 1; characters < kPastedCharacters; ++i) {
    const std::string number = std::to_string(i);
    text += "弹幕第" + number + "行，粘贴测试 paste test line\n";
    characters += 10 + number.size() + 17;  // in UTF-16, with the line break as CR LF
  }
  return text;
}

std::string WithoutCarriageReturns(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  return text;
}

using LargePasteTest = EndToEndTest;

TEST_F(LargePasteTest, StartAfterAPasteFarBeyondTheDefaultLimitShowsTheMessageAndKeepsEveryCharacter) {
  const std::string text = LargeText();
  ClipboardServer clipboard(text);
  ASSERT_TRUE(clipboard.WaitUntilReady()) << "xclip never served the text on the clipboard";
  ASSERT_NO_FATAL_FAILURE(Launch(kChineseLang));
  App().ClickIntoEditBox();
  ASSERT_NO_FATAL_FAILURE(GiveKeyboardTo(App().MainWindow()));

  const auto pasted = std::chrono::steady_clock::now();
  ASSERT_NO_FATAL_FAILURE(PasteOverEditBoxText());
  App().ClickCentreOf(kStartButton);
  const auto box = WaitForWindowTitled(kMessageBoxTitle, 120s);
  ASSERT_TRUE(box) << "no message box within 120 s";
  std::cout << "paste of " << kPastedCharacters << " characters and Start: message box after "
            << SecondsSince(pasted) << " s\n";
  EXPECT_FALSE(App().FindOverlay());
  ASSERT_NO_FATAL_FAILURE(DismissMessageBox(*box));

  // The box's whole text goes back to the clipboard, with a mark typed at
  // its end, so that what is read back can only come from the box.
  clipboard.Stop();
  App().ClickIntoEditBox();
  ASSERT_NO_FATAL_FAILURE(GiveKeyboardTo(App().MainWindow()));
  PressKeys("ctrl+End");
  TypeText("end");
  PressKeys("ctrl+a");
  PressKeys("ctrl+c");
  std::optional<std::string> copied;
  ASSERT_TRUE(PollUntil([&] { return (copied = ClipboardText()).has_value(); }, 120s))
      << "the edit box's text never reached the clipboard";
  EXPECT_TRUE(WithoutCarriageReturns(*copied) == text + "end")
      << "the edit box holds " << copied->size() << " bytes, not the " << text.size()
      << " pasted and the mark";

  const auto closing = std::chrono::steady_clock::now();
  CloseMainWindowWithEsc(120s);
  std::cout << "closing with the pasted text: " << SecondsSince(closing) << " s\n";
}

}  // namespace
}  // namespace e2e
