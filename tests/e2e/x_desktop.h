#pragma once
// What a window manager says of the windows it manages, and what it does
// for a user: activate a window, close it. Read and asked through the
// root window's EWMH properties, as task bars and pagers do.
#include <optional>
#include <vector>

#include "x_windows.h"

namespace e2e {

struct FrameExtents {
  int left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const FrameExtents&) const = default;
};

bool WindowManagerRunning();
// The windows the manager manages: the ones a task bar shows.
std::vector<WindowId> ManagedWindows();
// The same windows in the order the manager stacks them, bottom first.
std::vector<WindowId> StackedWindows();
WindowId ActiveWindow();
bool WaitForActiveWindow(WindowId window, std::chrono::milliseconds timeout);
// The frame the manager put round the window (all 0 for none); nothing
// while the manager has not said.
std::optional<FrameExtents> FrameOf(WindowId window);
// Asks the manager to activate the window, as a click on its task-bar
// button does, and to close it, as its close button does.
void ActivateWindow(WindowId window);
void CloseWindowAsManager(WindowId window);

}  // namespace e2e
