#include "toolkit/core/gb18030.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "toolkit/core/gb18030_table.h"

namespace {

constexpr std::size_t kTwoByteCodes = 126 * 190;
constexpr std::uint32_t kFourByteBmpCodes = 39420;
constexpr std::uint32_t kFirstSupplementaryIndex = 189000;  // 0x90308130, U+10000
constexpr std::uint32_t kLastSupplementaryIndex = kFirstSupplementaryIndex + 0xFFFFF;
constexpr char16_t kReplacement = 0xFFFD;

bool IsLead(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
bool IsDigit(unsigned char b) { return b >= 0x30 && b <= 0x39; }
bool IsTwoByteTrail(unsigned char b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }

std::size_t TwoBytePointer(unsigned char lead, unsigned char trail) {
  return static_cast<std::size_t>(lead - 0x81) * 190 + (trail < 0x7F ? trail - 0x40 : trail - 0x41);
}

// The code points of the two-byte codes in their order, from the steps
// that gb18030_table.h describes.
std::vector<char16_t> UnpackTwoByteSteps() {
  const auto steps = gb18030_table::kTwoByteSteps;
  std::vector<char16_t> table;
  table.reserve(kTwoByteCodes);
  char16_t last = 0;
  for (std::size_t i = 0; i < steps.size();) {
    const unsigned op = steps[i++];
    if (op < 0xE0) {
      table.push_back(last = static_cast<char16_t>(last + (op >> 4) + 1));
      for (unsigned more = op & 15; more > 0; --more) table.push_back(++last);
    } else {
      for (unsigned count = op - 0xDF; count > 0 && i + 1 < steps.size(); --count, i += 2)
        table.push_back(last = static_cast<char16_t>(steps[i] << 8 | steps[i + 1]));
    }
  }
  table.resize(kTwoByteCodes);  // what the generator wrote, exactly; never less
  return table;
}

// Built at the first call. Tables built at run time live on the heap: as
// static arrays the MinGW build would store them whole in the exe.
const std::vector<char16_t>& TwoByteCodePoints() {
  static const std::vector<char16_t> table = UnpackTwoByteSteps();
  return table;
}

std::uint32_t FourByteIndex(const unsigned char* b) {
  return (b[0] - 0x81u) * 12600 + (b[1] - 0x30u) * 1260 + (b[2] - 0x81u) * 10 + (b[3] - 0x30u);
}

void PutFourByteCode(std::uint32_t index, char*& out) {
  *out++ = static_cast<char>(0x81 + index / 12600);
  *out++ = static_cast<char>(0x30 + index / 1260 % 10);
  *out++ = static_cast<char>(0x81 + index / 10 % 126);
  *out++ = static_cast<char>(0x30 + index % 10);
}

char16_t FourByteBmpCodePoint(std::uint32_t index) {
  const auto ranges = gb18030_table::kFourByteRanges;
  const auto next = std::upper_bound(ranges.begin(), ranges.end(), index,
                                     [](std::uint32_t i, const auto& range) { return i < range.firstIndex; });
  const auto& range = *(next - 1);  // the first range starts at index 0
  return static_cast<char16_t>(range.firstCodePoint + (index - range.firstIndex));
}

// Every BMP code point's form, found once: a two-byte pointer below
// kTwoByteCodes, else kTwoByteCodes plus the four-byte index. ASCII and the
// surrogates have none here.
constexpr std::uint16_t kNoForm = 0xFFFF;
static_assert(kTwoByteCodes + kFourByteBmpCodes < kNoForm);

std::vector<std::uint16_t> FindBmpForms() {
  std::vector<std::uint16_t> forms(0x10000, kNoForm);
  const auto& twoByte = TwoByteCodePoints();
  for (std::size_t p = 0; p < kTwoByteCodes; ++p) forms[twoByte[p]] = static_cast<std::uint16_t>(p);
  const auto ranges = gb18030_table::kFourByteRanges;
  for (std::size_t r = 0; r < ranges.size(); ++r) {
    const std::uint32_t end = r + 1 < ranges.size() ? ranges[r + 1].firstIndex : kFourByteBmpCodes;
    for (std::uint32_t i = ranges[r].firstIndex; i < end; ++i)
      forms[(ranges[r].firstCodePoint + (i - ranges[r].firstIndex)) & 0xFFFF] =
          static_cast<std::uint16_t>(kTwoByteCodes + i);
  }
  return forms;
}

const std::vector<std::uint16_t>& BmpForms() {
  static const std::vector<std::uint16_t> forms = FindBmpForms();
  return forms;
}

// A BMP character from U+0080 on.
void PutBmpCharacter(char16_t c, const std::vector<std::uint16_t>& forms, char*& out) {
  std::uint16_t form = forms[c];
  if (form == kNoForm) form = forms[kReplacement];
  if (form < kTwoByteCodes) {
    *out++ = static_cast<char>(0x81 + form / 190);
    *out++ = static_cast<char>(form % 190 < 0x3F ? 0x40 + form % 190 : 0x41 + form % 190);
  } else {
    PutFourByteCode(form - kTwoByteCodes, out);
  }
}

// Decodes the code that starts at `b` (n bytes left, the first 0x80 or
// above) into `out`; the bytes it took.
std::size_t DecodeMultiByte(const unsigned char* b, std::size_t n, char16_t*& out) {
  if (!IsLead(b[0]) || n < 2) {
    *out++ = kReplacement;
    return 1;
  }
  if (IsTwoByteTrail(b[1])) {
    *out++ = TwoByteCodePoints()[TwoBytePointer(b[0], b[1])];
    return 2;
  }
  if (n < 4 || !IsDigit(b[1]) || !IsLead(b[2]) || !IsDigit(b[3])) {
    *out++ = kReplacement;
    return 1;
  }
  const std::uint32_t index = FourByteIndex(b);
  if (index < kFourByteBmpCodes) {
    *out++ = FourByteBmpCodePoint(index);
  } else if (index >= kFirstSupplementaryIndex && index <= kLastSupplementaryIndex) {
    const std::uint32_t offset = index - kFirstSupplementaryIndex;  // code point - 0x10000
    *out++ = static_cast<char16_t>(0xD800 + (offset >> 10));
    *out++ = static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
  } else {
    *out++ = kReplacement;
  }
  return 4;
}

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

std::u16string DecodeGb18030(std::string_view bytes) {
  // Each byte gives at most one unit: a four-byte code at most two.
  std::u16string text(bytes.size(), u'\0');
  char16_t* out = text.data();
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  for (std::size_t i = 0; i < n;) {
    if (b[i] < 0x80) {
      *out++ = b[i++];
    } else {
      i += DecodeMultiByte(b + i, n - i, out);
    }
  }
  text.resize(static_cast<std::size_t>(out - text.data()));
  return text;
}

std::string EncodeGb18030(std::u16string_view units) {
  // Each unit gives at most four bytes.
  std::string bytes(units.size() * 4, '\0');
  char* out = bytes.data();
  const std::vector<std::uint16_t>* forms = nullptr;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    if (u < 0x80) {
      *out++ = static_cast<char>(u);
    } else if (IsHighSurrogate(u) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      const std::uint32_t offset = (u - 0xD800u) << 10 | (units[++i] - 0xDC00u);
      PutFourByteCode(kFirstSupplementaryIndex + offset, out);
    } else {
      if (!forms) forms = &BmpForms();
      PutBmpCharacter(u, *forms, out);  // a lone surrogate has no form: U+FFFD's
    }
  }
  bytes.resize(static_cast<std::size_t>(out - bytes.data()));
  if (bytes.size() < bytes.capacity() / 2) bytes.shrink_to_fit();  // mostly ASCII
  return bytes;
}
