/*
 * Serves a text on the X clipboard through an xclip child and reads the clipboard back with xclip
 * -o; construct, then WaitUntilReady before pasting.
 */
#include "clipboard.h"

#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

#include "poll.h"

namespace e2e {

std::optional<std::string> ClipboardText() {
  const CommandResult read = RunCommand({"xclip", "-o", "-selection", "clipboard"});
  if (read.exitCode != 0) return std::nullopt;
  return read.output;
}

ClipboardServer::ClipboardServer(const std::string& text)
    : text_(text), path_(testing::TempDir() + "quillaro_clipboard.txt") {
  // Written before xclip starts, so it reads the whole text.
  std::ofstream(path_, std::ios::binary) << text;
  // xclip stays in the foreground (-quiet) and serves the clipboard until killed.
  xclip_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"xclip", "-quiet", "-selection", "clipboard", "-i", path_});
}

ClipboardServer::~ClipboardServer() {
  Stop();
  std::remove(path_.c_str());
}

bool ClipboardServer::WaitUntilReady() {
  // True once the clipboard gives back exactly the text.
  return PollUntil([&] { return ClipboardText() == text_; }, kWaitBound);
}

void ClipboardServer::Stop() { xclip_->Kill(); }

}  // namespace e2e
