// The toolkit's GB18030 conversion at the window system's edge (Widen,
// Narrow) beside the system's own code page 936 conversion, on the same
// large texts: Chinese, ASCII and four-byte characters (Korean in the BMP,
// emoji beyond it). Both directions are timed on the same input: the text's
// GB18030 bytes, and its UTF-16. Code page 936 holds no four-byte character
// (it gives '?' and misreads their bytes), so on those texts its figures
// are only a measure of speed. Throughput is in MB of GB18030 bytes a
// second, the median of several runs.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "toolkit/win32/codepage.h"
#include "bench_support.h"

namespace {

constexpr std::size_t kTextBytes = 4u << 20;  // the size of a large paste
constexpr int kRuns = 7;

// Lines of 10 to 30 characters from `pick`, CR LF between them, as UTF-16,
// up to about kTextBytes of GB18030.
template <typename Pick>
std::wstring Lines(Pick pick, std::size_t bytesPerCharacter) {
  std::mt19937 random(54936);
  std::uniform_int_distribution<int> lineLength(10, 30);
  std::wstring text;
  std::size_t bytes = 0;
  while (bytes < kTextBytes) {
    for (int i = lineLength(random); i > 0; --i, bytes += bytesPerCharacter) text += pick(random);
    text += L"\r\n";
    bytes += 2;
  }
  return text;
}

std::wstring Between(std::mt19937& random, wchar_t first, wchar_t last) {
  return std::wstring(1, static_cast<wchar_t>(std::uniform_int_distribution<int>(first, last)(random)));
}

struct Text {
  const char* name;
  std::wstring wide;
};

std::vector<Text> Texts() {
  return {
      {"Chinese", Lines([](std::mt19937& r) { return Between(r, 0x4E00, 0x9FA5); }, 2)},
      {"ASCII", Lines([](std::mt19937& r) { return Between(r, 0x20, 0x7E); }, 1)},
      {"Korean (four bytes)", Lines([](std::mt19937& r) { return Between(r, 0xAC00, 0xD7A3); }, 4)},
      {"emoji (four bytes)",
       Lines([](std::mt19937& r) { return L"\xD83D" + Between(r, 0xDE00, 0xDE4F); }, 4)},
  };
}

std::string SystemNarrow(const std::wstring& text) {
  const int length = static_cast<int>(text.size());
  const int size = WideCharToMultiByte(936, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(936, 0, text.data(), length, bytes.data(), size, nullptr, nullptr);
  return bytes;
}

std::wstring SystemWiden(const std::string& bytes) {
  const int length = static_cast<int>(bytes.size());
  const int size = MultiByteToWideChar(936, 0, bytes.data(), length, nullptr, 0);
  std::wstring text(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(936, 0, bytes.data(), length, text.data(), size);
  return text;
}

// MB a second of `bytes` for the median of kRuns calls of `convert`.
template <typename Convert>
double Throughput(std::size_t bytes, Convert convert) {
  std::vector<double> seconds;
  for (int run = 0; run < kRuns; ++run) {
    const double start = bench::NowMicroseconds();
    const auto result = convert();
    seconds.push_back((bench::NowMicroseconds() - start) / 1e6);
    if (result.empty()) {
      std::printf("error: a conversion gave nothing\n");
      std::exit(1);
    }
  }
  return static_cast<double>(bytes) / 1e6 / bench::Percentile(seconds, 0.5);
}

void Figure(const char* what, const Text& text, double value) {
  char label[128];
  std::snprintf(label, sizeof label, "%s, %s", what, text.name);
  bench::PrintFigure(label, value, "MB/s");
}

}  // namespace

int main() {
  const double start = bench::NowMicroseconds();
  Narrow(L"\xAC00");  // the first call unpacks the tables
  bench::PrintFigure("GB18030 tables unpacked at the first call", bench::NowMicroseconds() - start, "us", 0);

  for (const Text& text : Texts()) {
    const std::string bytes = Narrow(text.wide);
    if (Widen(bytes) != text.wide) {
      std::printf("error: the %s text does not round-trip through GB18030\n", text.name);
      return 1;
    }
    std::printf("  the %s text: %zu bytes of GB18030, %zu UTF-16 units\n", text.name, bytes.size(),
                text.wide.size());
    Figure("GB18030 to UTF-16 (Widen)", text, Throughput(bytes.size(), [&] { return Widen(bytes); }));
    Figure("code page 936 to UTF-16 (system)", text, Throughput(bytes.size(), [&] { return SystemWiden(bytes); }));
    Figure("UTF-16 to GB18030 (Narrow)", text, Throughput(bytes.size(), [&] { return Narrow(text.wide); }));
    Figure("UTF-16 to code page 936 (system)", text,
           Throughput(bytes.size(), [&] { return SystemNarrow(text.wide); }));
  }
  return 0;
}
