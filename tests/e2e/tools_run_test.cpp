// tools/run on a user's desktop: it starts the program on the user's own
// display, where the window manager manages its windows, and ends as the
// program ends.
#include <algorithm>
#include <string>

#include "child_process.h"
#include "e2e_fixture.h"
#include "poll.h"
#include "x_desktop.h"

namespace e2e {
namespace {

TEST(ToolsRunTest, StartsTheProgramAsAManagedWindowAndEndsWithItsExitCode) {
  ASSERT_TRUE(WindowManagerRunning())
      << "no window manager on DISPLAY: run these tests through tools/test, which starts one";
  // tools/run ends its prefix's Wine server when it ends; later tests start
  // another. A user's WINEPREFIX must not lead it elsewhere.
  ChildProcess run({ToolsDir() + "/run"}, {{"WINEPREFIX", "/nonexistent"}, {"LC_ALL", ""}});
  const auto main = WaitForWindowTitled(kMainWindowTitle, std::chrono::minutes(5));
  ASSERT_TRUE(main) << "tools/run showed no MainWindow";
  EXPECT_TRUE(PollUntil(
      [&] {
        const auto managed = ManagedWindows();
        return std::find(managed.begin(), managed.end(), *main) != managed.end();
      },
      kWaitBound))
      << "tools/run's MainWindow is not among the window manager's windows";
  CloseWindowAsManager(*main);
  EXPECT_EQ(run.WaitForExit(kWaitBound), 0) << "tools/run did not end with the program's exit code 0";
}

}  // namespace
}  // namespace e2e
