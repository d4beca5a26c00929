// How the standard controls are built from their templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "toolkit/core/text_split.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/codepage.h"
#include "win_test_support.h"

using testing_support::ControlHandle;
using testing_support::LoadedForTest;
using testing_support::PumpUntil;

namespace {

// The window's style bits, read back after creation.
LONG StyleOf(HWND handle) { return GetWindowLongW(handle, GWL_STYLE); }
LONG ExStyleOf(HWND handle) { return GetWindowLongW(handle, GWL_EXSTYLE); }

// Seven controls. The two whose parent is "group" are created inside the group box; one control is
// disabled and one is hidden.
const ControlTemplate kMixed[] = {
    {.name = "group", .parent = nullptr, .place = {10, 10, 200, 150},
     .settings = GroupBoxSettings{.caption = "group"}},
    {.name = "inner edit", .parent = "group", .place = {12, 20, 120, 24},
     .settings = EditBoxSettings{.content = "inner"}},
    {.name = "inner button", .parent = "group", .place = {15, 60, 90, 30},
     .settings = PushButtonSettings{.caption = "inner"}},
    {.name = "edit", .parent = nullptr, .place = {220, 10, 80, 24},
     .settings = EditBoxSettings{.content = "edit"}},
    {.name = "disabled", .parent = nullptr, .place = {220, 40, 80, 30},
     .settings = PushButtonSettings{.caption = "disabled"}, .enabled = false},
    {.name = "hidden", .parent = nullptr, .place = {220, 80, 80, 30},
     .settings = PushButtonSettings{.caption = "hidden"}, .visible = false},
    {.name = "button", .parent = nullptr, .place = {220, 120, 80, 30},
     .settings = PushButtonSettings{.caption = "button"}},
};

// The window itself is not visible, so only the controls' own flags decide what is shown.
const WindowTemplate Mixed{
    .name = "Mixed",
    .place = {150, 120, 340, 220},
    .settings = {.title = "mixed", .visible = false},
    .controls = kMixed,
};

// Made foreground before Mixed loads, to detect whether loading steals activation.
const WindowTemplate Front{
    .name = "Front",
    .place = {600, 120, 200, 150},
    .settings = {.title = "in front"},
};

// The styles every child window of the thread was created with.
std::vector<LONG> createdChildStyles;

// A CBT hook sees each window just before creation and records the style of each child, before any
// showing happens. It then passes the event on to any other hooks.
LRESULT CALLBACK RecordCreation(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) {
    const CREATESTRUCTW* create = reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
    if (create->style & WS_CHILD) createdChildStyles.push_back(create->style);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Each control must be created without WS_VISIBLE and then shown as its template says. The front
// window must stay active and in the foreground throughout.
TEST(Controls, AreCreatedHiddenAndShownWithoutActivation) {
  LoadedForTest front(Front);
  ASSERT_TRUE(testing_support::MakeForeground(front.Handle()));
  createdChildStyles.clear();
  // The hook is installed only on this thread and only while Mixed loads, so it records only
  // Mixed's controls.
  const HHOOK hook = SetWindowsHookExW(WH_CBT, RecordCreation, nullptr, GetCurrentThreadId());
  LoadedForTest loaded(Mixed);
  UnhookWindowsHookEx(hook);

  // The hook must see exactly one child window per template, with no extra windows created along
  // the way.
  ASSERT_EQ(createdChildStyles.size(), std::size(kMixed));
  for (LONG style : createdChildStyles) EXPECT_EQ(style & WS_VISIBLE, 0);
  for (const ControlTemplate& control : kMixed)
    EXPECT_EQ((StyleOf(ControlHandle(Mixed, control.name)) & WS_VISIBLE) != 0, control.visible)
        << control.name;
  EXPECT_EQ(GetActiveWindow(), front.Handle());
  EXPECT_EQ(GetForegroundWindow(), front.Handle());
}

// The recorded styles are compared with kMixed by index, so controls must be created in list
// order.
TEST(Controls, DisabledOnesAreCreatedDisabled) {
  createdChildStyles.clear();
  const HHOOK hook = SetWindowsHookExW(WH_CBT, RecordCreation, nullptr, GetCurrentThreadId());
  LoadedForTest loaded(Mixed);
  UnhookWindowsHookEx(hook);
  ASSERT_EQ(createdChildStyles.size(), std::size(kMixed));
  for (std::size_t i = 0; i < std::size(kMixed); ++i) {
    // WS_DISABLED must be set at creation, not applied afterwards, and the control must still be
    // disabled once loading is done.
    EXPECT_EQ((createdChildStyles[i] & WS_DISABLED) == 0, kMixed[i].enabled) << kMixed[i].name;
    EXPECT_EQ(IsWindowEnabled(ControlHandle(Mixed, kMixed[i].name)) != FALSE, kMixed[i].enabled);
  }
}

// The children of `parent` from the top of the stacking order down.
std::vector<HWND> StackedChildren(HWND parent) {
  // GW_CHILD gives the topmost child, and GW_HWNDNEXT walks downwards until it returns null.
  std::vector<HWND> children;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  return children;
}

// Looks each name up among Mixed's controls.
std::vector<HWND> Handles(std::initializer_list<const char*> names) {
  std::vector<HWND> handles;
  for (const char* name : names) handles.push_back(ControlHandle(Mixed, name));
  return handles;
}

// Each parent's children are stacked in list order with the first on top; the group's children are
// checked separately.
TEST(Controls, ListOrderIsStackingOrderFirstOnTop) {
  LoadedForTest loaded(Mixed);
  EXPECT_EQ(StackedChildren(loaded.Handle()),
            Handles({"group", "edit", "disabled", "hidden", "button"}));
  EXPECT_EQ(StackedChildren(ControlHandle(Mixed, "group")),
            Handles({"inner edit", "inner button"}));
}

// The screen rectangle is mapped into the parent's client coordinates; the two POINTs are its
// top-left and bottom-right corners.
RECT RectInParent(HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

TEST(Controls, LieInTheirParentAtTheirTemplatePlace) {
  LoadedForTest loaded(Mixed);
  for (const ControlTemplate& control : kMixed) {
    const HWND handle = ControlHandle(Mixed, control.name);
    // A template with no parent belongs directly to the loaded window.
    const HWND parent = control.parent ? ControlHandle(Mixed, control.parent) : loaded.Handle();
    EXPECT_EQ(GetParent(handle), parent) << control.name;
    const RECT rect = RectInParent(handle);
    const Place& place = control.place;
    EXPECT_EQ(rect.left, place.left) << control.name;
    EXPECT_EQ(rect.top, place.top) << control.name;
    EXPECT_EQ(rect.right - rect.left, place.width) << control.name;
    EXPECT_EQ(rect.bottom - rect.top, place.height) << control.name;
  }
}

// Every control must hold the stock GUI font, compared by handle.
TEST(Controls, UseTheDefaultGuiFont) {
  LoadedForTest loaded(Mixed);
  for (const ControlTemplate& control : kMixed)
    EXPECT_EQ(reinterpret_cast<HGDIOBJ>(SendMessageW(ControlHandle(Mixed, control.name),
                                                     WM_GETFONT, 0, 0)),
              GetStockObject(DEFAULT_GUI_FONT))
        << control.name;
}

// One control of `settings` in a window of its own, for the tables below.
class OneControl {
 public:
  // The members are built in declaration order. window_'s control list points at control_, and
  // loaded_ loads window_, so the order must stay as it is, and the object must not be copied or
  // moved.
  explicit OneControl(const ControlSettings& settings)
      : control_{.name = "control", .parent = nullptr, .place = {10, 10, 150, 60},
                 .settings = settings},
        window_{.name = "OneControl", .place = {150, 120, 260, 160},
                .settings = {.title = "one control", .visible = false},
                .controls = {&control_, 1}},
        loaded_(window_) {}

  // The control is found by the fixed name "control" given to it above.
  HWND Handle() const { return ControlHandle(window_, "control"); }
  const WindowTemplate& Window() const { return window_; }

 private:
  ControlTemplate control_;
  WindowTemplate window_;
  LoadedForTest loaded_;
};

// Only the bits in each mask are compared, so the other style bits may be anything.
struct EditStyleCase {
  const char* name;
  EditBoxSettings settings;
  LONG styleMask, style;
  LONG exStyleMask, exStyle;
};

class EditBoxStyle : public testing::TestWithParam<EditStyleCase> {};

TEST_P(EditBoxStyle, FollowsItsSettings) {
  const EditStyleCase& c = GetParam();
  OneControl edit(c.settings);
  EXPECT_EQ(StyleOf(edit.Handle()) & c.styleMask, c.style);
  EXPECT_EQ(ExStyleOf(edit.Handle()) & c.exStyleMask, c.exStyle);
}

// Masking with both case bits checks that one bit is set or that neither is.
constexpr LONG kCase = ES_UPPERCASE | ES_LOWERCASE;
constexpr LONG kAlign = ES_CENTER | ES_RIGHT;
// A multi-line box without a horizontal bar must have ES_MULTILINE alone among these bits, meaning
// no horizontal scrolling, so its lines wrap.
constexpr LONG kWrapping = ES_MULTILINE | WS_HSCROLL | ES_AUTOHSCROLL;

// For example "Sunken" needs WS_BORDER clear and WS_EX_CLIENTEDGE set, and "NoConversion" checks
// that default settings set no case, read-only or password bit.
INSTANTIATE_TEST_SUITE_P(
    Settings, EditBoxStyle,
    testing::Values(
        EditStyleCase{"Sunken", {.border = EditBorder::Sunken}, WS_BORDER, 0, WS_EX_CLIENTEDGE,
                      WS_EX_CLIENTEDGE},
        EditStyleCase{"NoBorder", {.border = EditBorder::None}, WS_BORDER, 0, WS_EX_CLIENTEDGE, 0},
        EditStyleCase{"MultiLineWraps", {.multiLine = true}, kWrapping, ES_MULTILINE, 0, 0},
        EditStyleCase{"MultiLineWithHorizontalBar",
                      {.multiLine = true, .scrollBars = ScrollBars::Horizontal}, kWrapping,
                      kWrapping, 0, 0},
        EditStyleCase{"VerticalBar", {.multiLine = true, .scrollBars = ScrollBars::Vertical},
                      WS_VSCROLL | WS_HSCROLL, WS_VSCROLL, 0, 0},
        EditStyleCase{"ReadOnly", {.inputMode = InputMode::ReadOnly}, ES_READONLY, ES_READONLY,
                      0, 0},
        EditStyleCase{"Password", {.inputMode = InputMode::Password}, ES_PASSWORD, ES_PASSWORD,
                      0, 0},
        EditStyleCase{"Upper", {.caseConversion = CaseConversion::Upper}, kCase, ES_UPPERCASE, 0,
                      0},
        EditStyleCase{"Lower", {.caseConversion = CaseConversion::Lower}, kCase, ES_LOWERCASE, 0,
                      0},
        EditStyleCase{"NoConversion", {}, kCase | ES_READONLY | ES_PASSWORD, 0, 0, 0},
        EditStyleCase{"Centre", {.align = Align::Centre}, kAlign, ES_CENTER, 0, 0},
        EditStyleCase{"Right", {.align = Align::Right}, kAlign, ES_RIGHT, 0, 0},
        EditStyleCase{"KeepsTheSelectionShown", {.hideSelection = false}, ES_NOHIDESEL,
                      ES_NOHIDESEL, 0, 0}),
    CaseName{});

TEST(EditBox, MultiLineWithoutHorizontalBarWrapsALongLine) {
  OneControl edit(EditBoxSettings{
      .content = "a long line of words that cannot fit into one hundred and fifty pixels",
      .multiLine = true});
  // The text is far wider than the 150-pixel control, so wrapping has to produce more than one
  // line.
  EXPECT_GT(SendMessageW(edit.Handle(), EM_GETLINECOUNT, 0, 0), 1);
}

TEST(EditBox, InitialSelectionIsApplied) {
  OneControl edit(EditBoxSettings{.content = "abcdefgh", .selectionStart = 2,
                                  .selectionLength = 3});
  DWORD start = 0, end = 0;
  SendMessageW(edit.Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 2u);
  // The selection ends at start plus length: 2 + 3 = 5.
  EXPECT_EQ(end, 5u);
}

TEST(EditBox, PasswordShowsItsMaskCharacter) {
  OneControl edit(EditBoxSettings{.inputMode = InputMode::Password, .passwordMask = '#'});
  EXPECT_EQ(SendMessageW(edit.Handle(), EM_GETPASSWORDCHAR, 0, 0), '#');
}

TEST(EditBox, MaximumLengthIsApplied) {
  OneControl edit(EditBoxSettings{.maxLength = 5});
  EXPECT_EQ(SendMessageW(edit.Handle(), EM_GETLIMITTEXT, 0, 0), 5);
}

// About a megabyte of CR LF lines, Chinese among them.
std::string MegabyteOfLines() {
  // The line mixes ASCII with Chinese text in code page 936 bytes and ends in CR LF; it is
  // repeated until the text reaches at least 1 << 20 bytes.
  const std::string line = "line of danmaku " + testing_support::Cp936(L"弹幕膝蓋") + " 0123456789\r\n";
  std::string text;
  while (text.size() < (1u << 20)) text += line;
  return text;
}

TEST(EditBox, NoMaximumLengthTakesTheSystemsLimit) {
  OneControl edit(EditBoxSettings{.maxLength = 0, .multiLine = true});
  // With maxLength 0 the limit must be at least 0x7FFFFFFE characters.
  EXPECT_GE(static_cast<std::size_t>(SendMessageW(edit.Handle(), EM_GETLIMITTEXT, 0, 0)),
            std::size_t{0x7FFFFFFE});
}

TEST(EditBox, AMegabyteOfContentRoundTrips) {
  // Unwrapped lines: wrapping a megabyte takes the system's edit box seconds.
  OneControl edit(EditBoxSettings{.maxLength = 0, .multiLine = true,
                                  .scrollBars = ScrollBars::Both});
  const std::string text = MegabyteOfLines();
  SetProperty(edit.Window(), "control", Content, text);
  // EXPECT_TRUE reports a mismatch without printing both megabyte-long strings.
  EXPECT_TRUE(GetProperty(edit.Window(), "control", Content) == text);

  const std::string typed = text.substr(0, text.size() / 2);
  // Half of the text is set through Win32 directly, bypassing SetProperty; the toolkit must still
  // read back the same narrow bytes.
  SendMessageW(edit.Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Widen(typed).c_str()));
  EXPECT_TRUE(GetProperty(edit.Window(), "control", Content) == typed);
}

struct ButtonStyleCase {
  const char* name;
  PushButtonSettings settings;
  LONG kind, horizontal, vertical;
};

class PushButtonStyle : public testing::TestWithParam<ButtonStyleCase> {};

// BS_CENTER is BS_LEFT | BS_RIGHT and BS_VCENTER is BS_TOP | BS_BOTTOM, so each masked value tells
// one side from both sides.
TEST_P(PushButtonStyle, FollowsItsSettings) {
  const ButtonStyleCase& c = GetParam();
  OneControl button(c.settings);
  const LONG style = StyleOf(button.Handle());
  EXPECT_EQ(style & BS_TYPEMASK, c.kind);
  EXPECT_EQ(style & BS_CENTER, c.horizontal);
  EXPECT_EQ(style & BS_VCENTER, c.vertical);
  // Every push button carries BS_MULTILINE, whatever its settings.
  EXPECT_NE(style & BS_MULTILINE, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, PushButtonStyle,
    testing::Values(
        ButtonStyleCase{"Ordinary", {}, BS_PUSHBUTTON, BS_CENTER, BS_VCENTER},
        ButtonStyleCase{"Default", {.defaultButton = true}, BS_DEFPUSHBUTTON, BS_CENTER,
                        BS_VCENTER},
        ButtonStyleCase{"LeftTop", {.align = Align::Left, .verticalAlign = VAlign::Top},
                        BS_PUSHBUTTON, BS_LEFT, BS_TOP},
        ButtonStyleCase{"RightBottom", {.align = Align::Right, .verticalAlign = VAlign::Bottom},
                        BS_PUSHBUTTON, BS_RIGHT, BS_BOTTOM}),
    CaseName{});

// Texts beyond code page 936, in GB18030 as the host's iconv writes them.
struct TextCase {
  // `meant` is the text as Win32 should show it, and `bytes` is its GB18030 form.
  const char* name;
  const wchar_t* meant;
  const char* bytes;
};

class TextBeyondCodePage936 : public testing::TestWithParam<TextCase> {};

std::wstring WindowTextOf(HWND handle) {
  // One extra character is allowed for the terminator; the string is then cut to the count
  // actually copied.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(handle, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The same bytes are applied three ways: as a template caption, through SetProperty on a label,
// and as a window title. Each must read back through the wide API as `meant`.
TEST_P(TextBeyondCodePage936, SetAsCaptionOrTitleReadsBackThroughWin32AsMeant) {
  const TextCase& c = GetParam();
  OneControl button(PushButtonSettings{.caption = c.bytes});
  EXPECT_EQ(WindowTextOf(button.Handle()), c.meant);
  OneControl label(TransparentLabelSettings{});
  SetProperty(label.Window(), "control", Caption, c.bytes);
  EXPECT_EQ(WindowTextOf(label.Handle()), c.meant);
  const WindowTemplate titled{.name = "Titled", .place = {150, 120, 260, 160},
                              .settings = {.title = c.bytes, .visible = false}};
  const LoadedForTest window(titled);
  EXPECT_EQ(WindowTextOf(window.Handle()), c.meant);
}

TEST_P(TextBeyondCodePage936, ShownInAMessageBoxReadsBackThroughWin32AsMeant) {
  const TextCase& c = GetParam();
  std::wstring title;
  // The callback captures the box's title while the box exists.
  testing_support::MessageBoxWatcher watcher(0, [&](HWND box) { title = WindowTextOf(box); });
  ShowMessageBox(c.bytes, 0, c.bytes);
  ASSERT_EQ(watcher.Count(), 1);
  EXPECT_EQ(title, c.meant);
  // The watcher's recorded text must be the original GB18030 bytes.
  EXPECT_EQ(watcher.Last().text, c.bytes);
}

TEST_P(TextBeyondCodePage936, TypedIntoTheEditBoxIsReadThroughTheToolkitWithEveryCharacter) {
  const TextCase& c = GetParam();
  OneControl edit(EditBoxSettings{.multiLine = true});
  // The text goes in through the wide API, as typing would, with lines on both sides of it.
  SetWindowTextW(edit.Handle(), (L"line 1\r\n" + std::wstring(c.meant) + L"\r\nline 3").c_str());
  const std::string content = GetProperty(edit.Window(), "control", Content);
  EXPECT_EQ(content, "line 1\r\n" + std::string(c.bytes) + "\r\nline 3");
  // Splitting at CR LF must give back exactly three lines, with the middle one whole.
  EXPECT_EQ(SplitText(content, "\r\n"), (TextArray{"line 1", c.bytes, "line 3"}));
}

// The cases cover Korean, Vietnamese and Thai, emoji that need surrogate pairs, and the euro
// sign's two-byte form.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextBeyondCodePage936,
    testing::Values(
        TextCase{"Korean", L"ㅋㅋ 안녕",
                 "\x81\x39\xAB\x39\x81\x39\xAB\x39\x20\x83\x32\xE0\x37\x82\x38\xDA\x30"},
        TextCase{"Vietnamese", L"Tiếng Việt",
                 "\x54\x69\x81\x36\x83\x35\x6E\x67\x20\x56\x69\x81\x36\x84\x33\x74"},
        TextCase{"Emoji", L"😂👍🎉", "\x94\x39\xFC\x38\x94\x39\xD1\x31\x94\x39\xBD\x35"},
        TextCase{"Thai", L"สวัสดี",
                 "\x81\x32\xD3\x30\x81\x32\xD2\x37\x81\x32\xD3\x37\x81\x32\xD3\x30\x81\x32\xD0\x38"
                 "\x81\x32\xD4\x31"},
        TextCase{"EuroSign", L"100€", "\x31\x30\x30\xA2\xE3"}),
    CaseName{});

}  // namespace
