/*
 * Reads what the window manager publishes on the root window by running xprop and picking the
 * numbers out of its output, and asks the manager to act through wmctrl. Each query runs a fresh
 * command, so nothing is cached; an unset property yields an empty list, which the callers turn
 * into false, 0 or nothing.
 */
#include "x_desktop.h"

#include <cstdio>
#include <regex>
#include <stdexcept>
#include <string>

#include "child_process.h"
#include "poll.h"

namespace e2e {
namespace {

std::string RootProperty(const std::string& name) {
  return RunCommand({"xprop", "-root", name}).output;
}

// The numbers after the '=' or '#' of xprop's line, in decimal or hex.
std::vector<unsigned long> Numbers(const std::string& line) {
  std::vector<unsigned long> numbers;
  // Example: "_NET_ACTIVE_WINDOW(WINDOW): window id # 0x1c00005" gives {0x1c00005}; a line with
  // neither '=' nor '#' gives an empty list.
  const auto start = line.find_first_of("=#");
  if (start == std::string::npos) return numbers;
  // Hex comes first in the alternation so that "0x1c" is taken whole rather than split into
  // decimal pieces; base 0 in stoul then reads both forms.
  static const std::regex number("0x[0-9a-fA-F]+|[0-9]+");
  const std::string values = line.substr(start + 1);
  for (std::sregex_iterator it(values.begin(), values.end(), number), end; it != end; ++it) {
    numbers.push_back(std::stoul(it->str(), nullptr, 0));
  }
  return numbers;
}

void Wmctrl(const std::string& action, WindowId window) {
  // -i makes wmctrl take the argument as a numeric window id; a failure throws so the test stops
  // at once.
  if (RunCommand({"wmctrl", "-i", action, std::to_string(window)}).exitCode != 0) {
    throw std::runtime_error("wmctrl " + action + " failed");
  }
}

}  // namespace

bool WindowManagerRunning() {
  const auto check = Numbers(RootProperty("_NET_SUPPORTING_WM_CHECK"));
  return !check.empty() && check.front() != 0;
}

std::vector<WindowId> ManagedWindows() { return Numbers(RootProperty("_NET_CLIENT_LIST")); }

std::vector<WindowId> StackedWindows() {
  return Numbers(RootProperty("_NET_CLIENT_LIST_STACKING"));
}

WindowId ActiveWindow() {
  const auto active = Numbers(RootProperty("_NET_ACTIVE_WINDOW"));
  return active.empty() ? 0 : active.front();
}

bool WaitForActiveWindow(WindowId window, std::chrono::milliseconds timeout) {
  return PollUntil([&] { return ActiveWindow() == window; }, timeout);
}

std::optional<FrameExtents> FrameOf(WindowId window) {
  const auto extents = Numbers(
      RunCommand({"xprop", "-id", std::to_string(window), "_NET_FRAME_EXTENTS"}).output);
  // Anything but four numbers means the manager has not said; the order is EWMH's left, right,
  // top, bottom.
  if (extents.size() != 4) return std::nullopt;
  return FrameExtents{static_cast<int>(extents[0]), static_cast<int>(extents[1]),
          static_cast<int>(extents[2]), static_cast<int>(extents[3])};
}

void ActivateWindow(WindowId window) { Wmctrl("-a", window); }

void CloseWindowAsManager(WindowId window) { Wmctrl("-c", window); }

}  // namespace e2e
