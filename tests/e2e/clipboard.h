#pragma once
// The X clipboard, served by xclip as another program of the user serves it:
// the proven way to put any text, in any script, into the program.
#include <memory>
#include <optional>
#include <string>

#include "child_process.h"

namespace e2e {

// The clipboard's text once some program serves it.
std::optional<std::string> ClipboardText();

// Serves `text` (UTF-8) on the clipboard while it lives, from a file in the
// temporary folder. Ready() once the clipboard gives the text back: a paste
// before that would paste nothing.
class ClipboardServer {
 public:
  explicit ClipboardServer(const std::string& text);
  ~ClipboardServer();
  ClipboardServer(const ClipboardServer&) = delete;
  ClipboardServer& operator=(const ClipboardServer&) = delete;

  bool WaitUntilReady();
  void Stop();

 private:
  const std::string text_;
  const std::string path_;
  std::unique_ptr<ChildProcess> xclip_;
};

}  // namespace e2e
