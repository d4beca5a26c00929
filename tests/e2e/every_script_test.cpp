// Lines in scripts beyond code page 936 (Korean, Vietnamese, emoji), pasted
// into the edit box as a user pastes them, reach the band as they were
// written: each label draws other ink than it draws for the question marks
// that code page 936 made of them, and the Korean and Vietnamese labels other
// ink than for a text of boxes. A line ending in "€" still counts as one.
// So under Wine's code page 936 and under 1252 alike.
#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "band.h"
#include "clipboard.h"
#include "e2e_fixture.h"
#include "poll.h"
#include "screenshot.h"
#include "x_input.h"

namespace e2e {
namespace {

// One text per label and form: as meant, as code page 936 turned it into
// question marks, and as boxes of the same count (U+25A1, in every font).
struct ScriptLine {
  int label;
  const char* meant;
  const char* questionMarks;
  const char* boxes;
  bool fontsHoldIt;  // Wine's fonts may lack emoji and draw boxes for them
};

constexpr ScriptLine kScriptLines[] = {
    {1, "ㅋㅋㅋ 안녕하세요", "??? ?????", "□□□ □□□□□", true},
    {2, "Tiếng Việt", "Ti?ng Vi?t", "Ti□ng Vi□t", true},
    {3, "😂👍🎉", "??????", "□□□", false},
};
// The same in every form: the ink of a text does not depend on where it
// was grabbed. Label 5 holds the line that ends in the euro sign.
constexpr int kSameTextLabel = 4;
constexpr const char* kOtherLines = "弹幕测试\n100€\nline 6\nline 7\nline 8\nline 9\nline 10";

enum class Form { Meant, QuestionMarks, Boxes };

std::string TenLines(Form form) {
  std::string text;
  for (const ScriptLine& line : kScriptLines) {
    text += form == Form::Meant ? line.meant : form == Form::QuestionMarks ? line.questionMarks : line.boxes;
    text += "\n";
  }
  return text + kOtherLines;
}

// Whether a pixel is the label's colour, or its colour blended with the
// key grey at an anti-aliased edge (not in a straight line: Wine blends
// with a gamma): each channel lies on the same side of the grey as the
// colour's. No two labels whose rows meet share that pattern of sides, nor
// does the black desktop.
int SideOfGrey(int value, int margin) { return value > 128 + margin ? 1 : value < 128 - margin ? -1 : 0; }

bool IsInkOf(Rgb pixel, Rgb colour) {
  return SideOfGrey(pixel.r, 12) == SideOfGrey(colour.r, 20) &&
         SideOfGrey(pixel.g, 12) == SideOfGrey(colour.g, 20) &&
         SideOfGrey(pixel.b, 12) == SideOfGrey(colour.b, 20);
}

// The columns in which a label's ink shows in rows top .. top + kLabelHeight - 1.
std::vector<int> InkColumns(const Image& image, Rgb colour, int top) {
  std::vector<int> columns;
  for (int x = 0; x < image.Width(); ++x)
    for (int y = top; y < top + kLabelHeight; ++y)
      if (IsInkOf(image.At(x, y), colour)) {
        columns.push_back(x);
        break;
      }
  return columns;
}

// A label's text as drawn: its ink in its row, from the leftmost column on.
struct Ink {
  int width = 0;
  std::vector<std::vector<bool>> rows;
  bool operator==(const Ink&) const = default;
  int Pixels() const {
    int count = 0;
    for (const auto& row : rows) count += static_cast<int>(std::count(row.begin(), row.end(), true));
    return count;
  }
};

// Pixels set in one ink and not in the other, both aligned at their left.
int InkDifference(const Ink& a, const Ink& b) {
  int count = 0;
  const int width = std::max(a.width, b.width);
  for (int y = 0; y < kLabelHeight; ++y)
    for (int x = 0; x < width; ++x)
      count += (x < a.width && a.rows[y][x]) != (x < b.width && b.rows[y][x]);
  return count;
}

bool RowsMeet(const BandLabel& a, const BandLabel& b) { return a.top < b.top + kLabelHeight && b.top < a.top + kLabelHeight; }

// More than a space between the screen's edge and the ink: a text cut by
// the edge may show a gap between its words there.
constexpr int kEdgeMargin = 16;

// The label's ink when the shot shows all of it: inside the screen, and
// no other label's text in its rows beside or over it.
std::optional<Ink> WholeInk(const Image& shot, const BandLabel& label) {
  const int top = kOverlayTop + label.top;
  const auto columns = InkColumns(shot, label.colour, top);
  if (columns.empty()) return std::nullopt;
  const auto [left, right] = std::minmax_element(columns.begin(), columns.end());
  if (*left < kEdgeMargin || *right >= shot.Width() - kEdgeMargin) return std::nullopt;
  const Rect area{*left - 1, top, *right - *left + 3, kLabelHeight};
  const Image around = shot.Crop(area);
  for (const BandLabel& other : kBandLabels) {
    if (other.number != label.number && RowsMeet(label, other) &&
        !InkColumns(around, other.colour, 0).empty())
      return std::nullopt;
  }
  Ink ink{*right - *left + 1, {}};
  for (int y = 0; y < kLabelHeight; ++y) {
    ink.rows.emplace_back(ink.width);
    for (int x = 0; x < ink.width; ++x) ink.rows[y][x] = IsInkOf(around.At(x + 1, y), label.colour);
  }
  return ink;
}

class EveryScriptTest : public EndToEndTest, public testing::WithParamInterface<const char*> {
 protected:
  // Pastes the ten lines of `form`, starts the band, grabs each label of
  // interest whole (the program held still for each grab) and ends the
  // band with End.
  void GrabLabels(Form form, std::map<int, Ink>& inks) {
    ClipboardServer clipboard(TenLines(form));
    ASSERT_TRUE(clipboard.WaitUntilReady()) << "xclip never served the lines on the clipboard";
    App().ClickIntoEditBox();
    ASSERT_NO_FATAL_FAILURE(GiveKeyboardTo(App().MainWindow()));
    ASSERT_NO_FATAL_FAILURE(PasteOverEditBoxText());
    App().ClickCentreOf(kStartButton);
    ASSERT_TRUE(App().WaitForOverlay()) << "Start opened no overlay: the lines did not count ten";

    std::vector<int> wanted{kSameTextLabel};
    for (const ScriptLine& line : kScriptLines) wanted.push_back(line.label);
    const bool grabbed = PollUntil(
        [&] {
          const Image shot = SettledShot();
          for (int number : wanted) {
            if (inks.count(number)) continue;
            if (auto ink = WholeInk(shot, LabelNumber(number))) inks[number] = std::move(*ink);
          }
          return inks.size() == wanted.size();
        },
        kWaitBound);
    ASSERT_TRUE(grabbed) << "not every label of interest was seen whole";
    App().ClickCentreOf(kEndButton);
    ASSERT_TRUE(App().WaitUntilOverlayGone()) << "End left the overlay open";
  }

  // A shot of the program held still, once two shots in a row agree: the X
  // server has drawn all the program sent before it stopped.
  Image SettledShot() {
    const StoppedProcess still = App().HoldStill();
    Image previous, shot;
    PollUntil(
        [&] {
          previous = std::move(shot);
          shot = TakeScreenshot();
          return previous.Width() > 0 && previous == shot;
        },
        kWaitBound);
    return shot;
  }
};

TEST_P(EveryScriptTest, KoreanVietnameseAndEmojiReachTheBandAsWrittenAndTheEuroLineCountsAsOne) {
  ASSERT_NO_FATAL_FAILURE(Launch(GetParam()));
  std::map<Form, std::map<int, Ink>> inks;
  for (Form form : {Form::Meant, Form::QuestionMarks, Form::Boxes})
    ASSERT_NO_FATAL_FAILURE(GrabLabels(form, inks[form])) << "form " << static_cast<int>(form);

  for (Form form : {Form::QuestionMarks, Form::Boxes})
    ASSERT_TRUE(inks[form][kSameTextLabel] == inks[Form::Meant][kSameTextLabel])
        << "the same text drew other ink in another run: the grabs cannot be compared";
  for (const ScriptLine& line : kScriptLines) {
    const Ink& meant = inks[Form::Meant][line.label];
    const int questionMarks = InkDifference(meant, inks[Form::QuestionMarks][line.label]);
    const int boxes = InkDifference(meant, inks[Form::Boxes][line.label]);
    std::cout << "label " << line.label << ": " << meant.Pixels() << " pixels of ink, "
              << questionMarks << " differ from the question marks' and " << boxes
              << " from the boxes'\n";
    EXPECT_GT(questionMarks, meant.Pixels() / 4) << "label " << line.label << " draws question marks";
    if (line.fontsHoldIt)
      EXPECT_GT(boxes, meant.Pixels() / 4) << "label " << line.label << " draws boxes";
  }
  CloseMainWindowWithEsc();
}

// Whatever the system's code page: the texts cross as UTF-16.
INSTANTIATE_TEST_SUITE_P(Languages, EveryScriptTest, testing::Values(kChineseLang, kWesternLang),
                         [](const auto& info) {
                           return std::string(info.param == kChineseLang ? "Chinese" : "Western");
                         });

}  // namespace
}  // namespace e2e
