// The Chinese captions, default lines and the band's texts show as real
// glyphs whatever Wine's ANSI code page: the texts reach the window system
// as UTF-16. Wine picks a different default GUI font for each code page, so
// the pictures cannot be equal pixel for pixel; instead every line of text
// in MainWindow and every text of the band must take as much room under
// code page 1252 as under 936, which empty boxes in place of the Chinese
// characters (about two thirds of the width) do not.
//
// A Wine prefix in a Western code page has no Chinese font of its own: the
// documented step tools/wine-setup gives it one, and the same holds in a
// prefix that the test makes and sets up with that step alone.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "band.h"
#include "child_process.h"
#include "e2e_fixture.h"
#include "poll.h"
#include "screenshot.h"
#include "x_input.h"

namespace e2e {
namespace {

constexpr Rect kClientArea{kMainWindowRect.x + kFrameWidth, kMainWindowRect.y + kCaptionBottom,
                           kMainWindowRect.width - 2 * kFrameWidth,
                           kMainWindowRect.height - kCaptionBottom - kFrameWidth};

struct TextRegion {
  const char* name;
  Rect area;  // client coordinates, inside frames and borders
  size_t lines;
};

constexpr TextRegion kTextRegions[] = {
    {"group box caption", {4, 0, 120, 14}, 1},
    {"edit box", {14, 28, 416, 190}, 10},
    {"Start button", {114, 241, 76, 28}, 1},
    {"End button", {259, 241, 76, 28}, 1},
};
constexpr double kWidthTolerance = 0.15;

struct InkBand {
  int left, right;
};

bool IsInk(Rgb pixel) { return pixel.r + pixel.g + pixel.b < 384; }

// One band per run of rows with dark pixels, i.e. per line of text.
std::vector<InkBand> LinesOfText(const Image& image) {
  std::vector<InkBand> lines;
  bool inLine = false;
  for (int y = 0; y < image.Height(); ++y) {
    InkBand row{image.Width(), -1};
    for (int x = 0; x < image.Width(); ++x) {
      if (IsInk(image.At(x, y))) row = {std::min(row.left, x), std::max(row.right, x)};
    }
    if (row.right < 0) { inLine = false; continue; }
    if (!inLine) lines.push_back(row);
    lines.back() = {std::min(lines.back().left, row.left), std::max(lines.back().right, row.right)};
    inLine = true;
  }
  return lines;
}

bool ShowsEveryLineOfText(const Image& clientArea) {
  return std::all_of(std::begin(kTextRegions), std::end(kTextRegions), [&](const TextRegion& r) {
    return LinesOfText(clientArea.Crop(r.area)).size() == r.lines;
  });
}

// A Wine prefix of the test's own, made as a user makes one and set up by
// tools/wine-setup alone; the program starts in it right after the step.
// Gone with its Wine server at the end.
class WineSetupPrefix {
 public:
  // Set up under `lang` and with no display, as from a script or over ssh.
  explicit WineSetupPrefix(const std::string& lang) {
    std::filesystem::remove_all(path_);
    ChildProcess setup({ToolsDir() + "/wine-setup"},
                       {{"WINEPREFIX", path_}, {"LANG", lang}, {"LC_ALL", ""}, {"DISPLAY", ""}});
    exitCode_ = setup.WaitForExit(240s);
  }
  ~WineSetupPrefix() {
    ChildProcess({"wineserver", "-k"}, {{"WINEPREFIX", path_}}).WaitForExit(kWaitBound);
    std::filesystem::remove_all(path_);
  }
  const std::string& Path() const { return path_; }
  std::optional<int> ExitCode() const { return exitCode_; }

 private:
  const std::string path_ = testing::TempDir() + "quillaro_wine_setup_prefix";
  std::optional<int> exitCode_;
};

// What a user sees of the texts under one language.
struct SeenTexts {
  Image clientArea;         // MainWindow's
  std::vector<int> widths;  // of each label's text, in the order of kBandLabels
};

// Each label's text is measured in this many shots where it lies wholly on
// the screen, and the widest is kept: a shot may catch a text half drawn.
constexpr int kShotsOfEachText = 5;

class LocalePixelsTest : public EndToEndTest {
 protected:
  SeenTexts Seen(const std::string& lang, const std::string& prefix = "") {
    Launch(lang, prefix);
    SeenTexts seen{SettledClientArea(lang), {}};
    const WindowId overlay = StartOverlay();
    if (overlay != 0) seen.widths = BandTextWidths(lang);
    GiveKeyboardTo(overlay != 0 ? overlay : App().MainWindow());
    PressKeys(overlay != 0 ? "shift+Escape" : "Escape");
    ExpectExitCodeZeroAndNoWindow();
    const std::string where = prefix.empty() ? "" : "_wine_setup";
    seen.clientArea.Save(testing::TempDir() + "quillaro_client_" + lang + where + ".ppm");
    return seen;
  }

  // MainWindow's client area once all its texts show and two shots in a row
  // agree, i.e. painting is done.
  Image SettledClientArea(const std::string& lang) {
    Image previous, current;
    const bool settled = PollUntil(
        [&] {
          previous = current;
          current = TakeScreenshot().Crop(kClientArea);
          return previous.Width() > 0 && previous == current && ShowsEveryLineOfText(current);
        },
        kWaitBound);
    EXPECT_TRUE(settled) << "MainWindow kept changing or lacks lines of text (LANG=" << lang << ")";
    return current;
  }

  static std::vector<int> BandTextWidths(const std::string& lang) {
    std::vector<int> widths(std::size(kBandLabels)), shots(std::size(kBandLabels));
    const bool measured = PollUntil(
        [&] {
          const Image shot = TakeScreenshot();
          for (size_t i = 0; i < widths.size(); ++i) {
            if (const auto width = TextWidthOf(shot, kBandLabels[i])) {
              widths[i] = std::max(widths[i], *width);
              ++shots[i];
            }
          }
          return std::all_of(shots.begin(), shots.end(), [](int n) { return n >= kShotsOfEachText; });
        },
        kWaitBound);
    EXPECT_TRUE(measured) << "some text of the band never showed whole (LANG=" << lang << ")";
    return widths;
  }

  static void ExpectSameRoom(const SeenTexts& chinese, const SeenTexts& western) {
    for (const TextRegion& region : kTextRegions) {
      const auto expected = LinesOfText(chinese.clientArea.Crop(region.area));
      const auto seen = LinesOfText(western.clientArea.Crop(region.area));
      ASSERT_EQ(expected.size(), region.lines) << region.name << " under code page 936";
      ASSERT_EQ(seen.size(), region.lines) << region.name << " under code page 1252";
      for (size_t i = 0; i < seen.size(); ++i) {
        const int width = expected[i].right - expected[i].left;
        EXPECT_NEAR(seen[i].right - seen[i].left, width, width * kWidthTolerance)
            << region.name << ", line " << i + 1 << " (pictures in " << testing::TempDir() << ")";
      }
    }
    ASSERT_EQ(chinese.widths.size(), std::size(kBandLabels));
    ASSERT_EQ(western.widths.size(), std::size(kBandLabels));
    for (size_t i = 0; i < std::size(kBandLabels); ++i) {
      EXPECT_NEAR(western.widths[i], chinese.widths[i], chinese.widths[i] * kWidthTolerance)
          << "the band's label " << kBandLabels[i].number << ": its text under code page 1252";
    }
  }
};

TEST_F(LocalePixelsTest, ChineseTextsTakeTheSameRoomUnderCodePages936And1252) {
  const SeenTexts chinese = Seen(kChineseLang);
  const SeenTexts western = Seen(kWesternLang);
  ASSERT_FALSE(HasFatalFailure());
  ExpectSameRoom(chinese, western);
}

// A fresh prefix set up by the step alone, used under one language and
// then under the other, in both orders: Wine rewrites some font links at
// every change of code page.
struct PrefixCase {
  const char* name;
  const char* firstLang;
  const char* secondLang;
};

class WineSetupPrefixTest : public LocalePixelsTest,
                            public testing::WithParamInterface<PrefixCase> {};

TEST_P(WineSetupPrefixTest, APrefixSetUpByWineSetupAloneShowsTheChineseTextsUnderBothCodePages) {
  const WineSetupPrefix prefix(GetParam().firstLang);
  ASSERT_EQ(prefix.ExitCode(), 0) << "tools/wine-setup failed on " << prefix.Path();
  const SeenTexts first = Seen(GetParam().firstLang, prefix.Path());
  const SeenTexts second = Seen(GetParam().secondLang, prefix.Path());
  ASSERT_FALSE(HasFatalFailure());
  const bool chineseFirst = std::string(GetParam().firstLang) == kChineseLang;
  ExpectSameRoom(chineseFirst ? first : second, chineseFirst ? second : first);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, WineSetupPrefixTest,
    testing::Values(PrefixCase{"WesternFirst", kWesternLang, kChineseLang},
                    PrefixCase{"ChineseFirst", kChineseLang, kWesternLang}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
