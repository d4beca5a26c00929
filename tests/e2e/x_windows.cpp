/*
 * Finds X windows and reads their names, geometry and focus by running xdotool and xwininfo and
 * parsing what they print. The search functions return ids in the order xdotool lists them; the
 * Wait functions repeat a search through PollUntil until it gives the wanted answer or the timeout
 * passes.
 */
#include "x_windows.h"

#include <sstream>

#include "child_process.h"
#include "poll.h"

namespace e2e {
namespace {

std::vector<WindowId> ParseIds(const std::string& text) {
  std::vector<WindowId> ids;
  std::istringstream lines(text);
  // Reads whitespace-separated decimal ids and stops at the first token that is not a number, so
  // empty output gives an empty list.
  for (WindowId id; lines >> id;) ids.push_back(id);
  return ids;
}

// xdotool matches names as regular expressions; the test wants the exact title.
std::string ExactPattern(const std::string& title) {
  std::string pattern = "^";
  for (char c : title) {
    // Example: "a.b (x)" becomes "^a\.b \(x\)$", which matches only that whole name.
    if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) pattern += '\\';
    pattern += c;
  }
  return pattern + "$";
}

// A number from xwininfo's report, after its label.
int ReportedValue(const std::string& report, const std::string& label) {
  const auto at = report.find(label);
  // -1 marks a label missing from the report; stoi skips the spaces after the label.
  return at == std::string::npos ? -1 : std::stoi(report.substr(at + label.size()));
}

}  // namespace

std::vector<WindowId> VisibleWindowsTitled(const std::string& title) {
  return ParseIds(
      RunCommand({"xdotool", "search", "--onlyvisible", "--name", ExactPattern(title)}).output);
}

std::vector<WindowId> VisibleWindowsOf(pid_t pid) {
  return ParseIds(
      RunCommand({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid)}).output);
}

std::optional<WindowId> WaitForWindowTitled(const std::string& title,
                                            std::chrono::milliseconds timeout) {
  std::vector<WindowId> found;
  PollUntil([&] { return !(found = VisibleWindowsTitled(title)).empty(); }, timeout);
  // After a timeout the last search found nothing; otherwise the first id xdotool listed is taken.
  if (found.empty()) return std::nullopt;
  return found.front();
}

bool WaitUntilNoWindowTitled(const std::string& title, std::chrono::milliseconds timeout) {
  return PollUntil([&] { return VisibleWindowsTitled(title).empty(); }, timeout);
}

std::string WindowName(WindowId window) {
  std::string name = RunCommand({"xdotool", "getwindowname", std::to_string(window)}).output;
  // Drops one trailing newline of the command's output so that the name compares equal to a title.
  if (!name.empty() && name.back() == '\n') name.pop_back();
  return name;
}

// xwininfo's absolute position holds for a window inside a window manager's
// frame too (xdotool's adds the frame's offset a second time).
Rect WindowGeometry(WindowId window) {
  const std::string report = RunCommand({"xwininfo", "-id", std::to_string(window)}).output;
  return {ReportedValue(report, "Absolute upper-left X:"),
          ReportedValue(report, "Absolute upper-left Y:"), ReportedValue(report, "Width:"),
          ReportedValue(report, "Height:")};
}

WindowId FocusedWindow() {
  const auto ids = ParseIds(RunCommand({"xdotool", "getwindowfocus"}).output);
  // 0 when the command printed no id.
  return ids.empty() ? 0 : ids.front();
}

bool WaitForFocus(WindowId window, std::chrono::milliseconds timeout) {
  return PollUntil([&] { return FocusedWindow() == window; }, timeout);
}

}  // namespace e2e
