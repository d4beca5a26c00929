// Writes the GB18030 mapping as the compact tables of
// src/toolkit/core/gb18030_table.cpp, taken from the host's iconv (glibc) and
// checked against it. Built and run by tools/make-gb18030-table.
//
// The host's iconv follows GB18030-2022 for the two-byte codes but leaves
// the four-byte codes that this revision gave to private-use code points
// empty, and maps six two-byte codes to supplementary characters where the
// standard keeps private-use code points. The tables follow the standard in
// both: every Unicode scalar value then has exactly one form. The lists
// below name every place where they differ from the host's iconv.
#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kTwoByteCodes = 126 * 190;  // lead 0x81-0xFE, trail 0x40-0x7E and 0x80-0xFE
constexpr int kFourByteBmpCodes = 39420;  // 0x81308130 ... 0x8431A439
constexpr std::uint32_t kFirstSupplementaryIndex = 189000;  // 0x90308130 is U+10000

struct Pair {
  unsigned code;  // a two-byte code
  std::uint32_t codePoint;
};

// Two-byte codes that the standard moved from a private-use code point to
// the character that Unicode has since encoded (the host's iconv maps them
// so); the private-use code point moved to the four-byte code that the
// character had. One in GB18030-2005, which the host's iconv knows:
constexpr Pair kMovedIn2005 = {0xA8BC, 0xE7C7};
// and eighteen in GB18030-2022, whose four-byte codes it leaves empty:
constexpr Pair kMovedIn2022[] = {
    {0xA6D9, 0xE78D}, {0xA6DA, 0xE78E}, {0xA6DB, 0xE78F}, {0xA6DC, 0xE790}, {0xA6DD, 0xE791},
    {0xA6DE, 0xE792}, {0xA6DF, 0xE793}, {0xA6EC, 0xE794}, {0xA6ED, 0xE795}, {0xA6F3, 0xE796},
    {0xFE59, 0xE81E}, {0xFE61, 0xE826}, {0xFE66, 0xE82B}, {0xFE67, 0xE82C}, {0xFE6D, 0xE832},
    {0xFE7E, 0xE843}, {0xFE90, 0xE854}, {0xFEA0, 0xE864}};

// The standard keeps these two-byte codes on private-use code points; the
// host's iconv maps them to the supplementary characters they stand for,
// whose own forms are four-byte codes.
constexpr Pair kPrivateUseKept[] = {{0xFE51, 0xE816}, {0xFE52, 0xE817}, {0xFE53, 0xE818},
                                    {0xFE6C, 0xE831}, {0xFE76, 0xE83B}, {0xFE91, 0xE855}};

[[noreturn]] void Fail(const char* what, unsigned value) {
  std::fprintf(stderr, "make-gb18030-table: %s (0x%X)\n", what, value);
  std::exit(1);
}

int TwoBytePointer(unsigned code) {
  const unsigned lead = code >> 8, trail = code & 0xFF;
  return static_cast<int>((lead - 0x81) * 190 + (trail < 0x7F ? trail - 0x40 : trail - 0x41));
}

std::string TwoByteCode(int pointer) {
  const int trail = pointer % 190;
  return {static_cast<char>(0x81 + pointer / 190), static_cast<char>(trail < 0x3F ? trail + 0x40 : trail + 0x41)};
}

std::string FourByteCode(std::uint32_t index) {
  return {static_cast<char>(0x81 + index / 12600), static_cast<char>(0x30 + index / 1260 % 10),
          static_cast<char>(0x81 + index / 10 % 126), static_cast<char>(0x30 + index % 10)};
}

class HostIconv {
 public:
  HostIconv() : decoder_(iconv_open("UTF-32LE", "GB18030")), encoder_(iconv_open("GB18030", "UTF-32LE")) {
    if (decoder_ == reinterpret_cast<iconv_t>(-1) || encoder_ == reinterpret_cast<iconv_t>(-1))
      Fail("the host's iconv has no GB18030", 0);
  }
  // The one code point that `bytes` stands for, if any.
  std::optional<std::uint32_t> Decode(const std::string& bytes) const {
    std::array<std::uint32_t, 4> out{};
    if (!Convert(decoder_, bytes.data(), bytes.size(), reinterpret_cast<char*>(out.data()), sizeof out, 4))
      return std::nullopt;
    return out[0];
  }
  std::optional<std::string> Encode(std::uint32_t codePoint) const {
    char out[16];
    const std::size_t size =
        Convert(encoder_, reinterpret_cast<const char*>(&codePoint), 4, out, sizeof out, 0);
    if (size == 0) return std::nullopt;
    return std::string(out, size);
  }

 private:
  // Converts everything or nothing; the size written, 0 on failure or when
  // it is not `wanted` (0: any).
  static std::size_t Convert(iconv_t cd, const char* in, std::size_t inSize, char* out, std::size_t outSize,
                             std::size_t wanted) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* inPos = const_cast<char*>(in);
    char* outPos = out;
    std::size_t outLeft = outSize;
    if (iconv(cd, &inPos, &inSize, &outPos, &outLeft) == static_cast<std::size_t>(-1) || inSize != 0) return 0;
    const std::size_t written = outSize - outLeft;
    return wanted == 0 || written == wanted ? written : 0;
  }
  iconv_t decoder_, encoder_;
};

bool IsScalar(std::uint32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

std::vector<std::uint32_t> TwoByteTable(const HostIconv& host) {
  std::vector<std::uint32_t> table(kTwoByteCodes);
  for (int p = 0; p < kTwoByteCodes; ++p) {
    const auto c = host.Decode(TwoByteCode(p));
    if (!c) Fail("the host's iconv leaves a two-byte code unmapped, pointer", static_cast<unsigned>(p));
    table[p] = *c;
  }
  for (const Pair& kept : kPrivateUseKept) table[TwoBytePointer(kept.code)] = kept.codePoint;
  for (std::uint32_t c : table)
    if (c < 0x80 || c > 0xFFFF || !IsScalar(c)) Fail("a two-byte code outside the BMP's characters", c);
  return table;
}

// The four-byte codes hold, in order, the BMP's characters from U+0080 that
// had no two-byte code in the first edition of the standard, except that the
// codes of the characters moved to two bytes since carry the private-use code
// points those two-byte codes held before.
std::vector<std::uint32_t> FourByteBmpTable(const std::vector<std::uint32_t>& twoByte) {
  std::vector<std::uint32_t> before2022 = twoByte;
  std::map<std::uint32_t, std::uint32_t> privateUseOf;  // character -> private-use code point it replaced
  std::vector<Pair> moves(std::begin(kMovedIn2022), std::end(kMovedIn2022));
  moves.push_back(kMovedIn2005);
  for (const Pair& moved : moves) {
    std::uint32_t& c = before2022[TwoBytePointer(moved.code)];
    privateUseOf[c] = moved.codePoint;
    c = moved.codePoint;
  }
  const std::set<std::uint32_t> twoByteSet(before2022.begin(), before2022.end());
  if (twoByteSet.size() != before2022.size()) Fail("two two-byte codes share a code point", 0);
  std::vector<std::uint32_t> table;
  for (std::uint32_t c = 0x80; c <= 0xFFFF; ++c) {
    if (!IsScalar(c) || twoByteSet.count(c)) continue;
    const auto moved = privateUseOf.find(c);
    table.push_back(moved == privateUseOf.end() ? c : moved->second);
  }
  if (table.size() != kFourByteBmpCodes) Fail("the four-byte BMP codes do not add up", static_cast<unsigned>(table.size()));
  return table;
}

// Every four-byte BMP code the host's iconv maps agrees with the table; the
// ones it leaves empty are exactly those of the private-use code points moved in 2022.
void CheckFourByteBmpAgainstHost(const HostIconv& host, const std::vector<std::uint32_t>& fourByte) {
  std::set<std::uint32_t> moved;
  for (const Pair& m : kMovedIn2022) moved.insert(m.codePoint);
  for (std::uint32_t i = 0; i < fourByte.size(); ++i) {
    const auto c = host.Decode(FourByteCode(i));
    if (c ? *c != fourByte[i] : !moved.count(fourByte[i])) Fail("the host's iconv disagrees on four-byte index", i);
  }
}

// One of the two-byte codes whose private-use code point the standard keeps.
bool IsKeptCode(const std::optional<std::string>& bytes) {
  if (!bytes || bytes->size() != 2) return false;
  const unsigned code = static_cast<unsigned char>((*bytes)[0]) << 8 | static_cast<unsigned char>((*bytes)[1]);
  return std::any_of(std::begin(kPrivateUseKept), std::end(kPrivateUseKept),
                     [&](const Pair& kept) { return kept.code == code; });
}

// The encoder's side: the host's form of every scalar value is the table's,
// but for the scalar values listed above.
void CheckEncodingAgainstHost(const HostIconv& host, const std::vector<std::uint32_t>& twoByte,
                              const std::vector<std::uint32_t>& fourByte) {
  std::map<std::uint32_t, std::string> form;
  for (int p = 0; p < kTwoByteCodes; ++p) form[twoByte[p]] = TwoByteCode(p);
  for (std::uint32_t i = 0; i < fourByte.size(); ++i) form[fourByte[i]] = FourByteCode(i);
  std::set<std::uint32_t> differing;
  for (const Pair& m : kMovedIn2022) differing.insert(m.codePoint);
  for (const Pair& k : kPrivateUseKept) differing.insert(k.codePoint);
  for (std::uint32_t c = 0; c <= 0x10FFFF; ++c) {
    if (!IsScalar(c)) continue;
    const std::string ours = c < 0x80      ? std::string(1, static_cast<char>(c))
                             : c < 0x10000 ? form.at(c)
                                           : FourByteCode(c - 0x10000 + kFirstSupplementaryIndex);
    const auto theirs = host.Encode(c);
    if (theirs != ours && !differing.count(c) && !IsKeptCode(theirs))
      Fail("the host's iconv encodes a scalar value otherwise", c);
  }
}

// The two-byte table as steps (see gb18030_table.h): a byte below 0xE0 adds
// (byte >> 4) + 1 to the last code point and then gives (byte & 15) more
// code points, each one above the last; a byte from 0xE0 is followed by
// byte - 0xDF code points of two bytes each, high byte first.
std::vector<std::uint8_t> TwoByteSteps(const std::vector<std::uint32_t>& table) {
  std::vector<std::uint8_t> steps;
  std::uint32_t last = 0;
  std::size_t i = 0;
  auto isStep = [&](std::size_t at, std::uint32_t from) { return table[at] > from && table[at] - from <= 14; };
  while (i < table.size()) {
    if (isStep(i, last)) {
      const std::uint32_t step = table[i] - last;
      last = table[i++];
      unsigned more = 0;
      while (i < table.size() && more < 15 && table[i] == last + 1) last = table[i++], ++more;
      steps.push_back(static_cast<std::uint8_t>((step - 1) << 4 | more));
    } else {
      const std::size_t opAt = steps.size();
      steps.push_back(0);
      unsigned count = 0;
      while (i < table.size() && count < 32 && (count == 0 || !isStep(i, last))) {
        last = table[i++];
        steps.push_back(static_cast<std::uint8_t>(last >> 8));
        steps.push_back(static_cast<std::uint8_t>(last & 0xFF));
        ++count;
      }
      steps[opAt] = static_cast<std::uint8_t>(0xDF + count);
    }
  }
  return steps;
}

struct Range {
  std::uint32_t firstIndex, firstCodePoint;
};

std::vector<Range> FourByteRanges(const std::vector<std::uint32_t>& table) {
  std::vector<Range> ranges;
  for (std::uint32_t i = 0; i < table.size(); ++i) {
    const bool continues = i > 0 && table[i] == table[i - 1] + 1;
    if (!continues) ranges.push_back({i, table[i]});
  }
  return ranges;
}

void Write(const std::vector<std::uint8_t>& steps, const std::vector<Range>& ranges) {
  std::printf(
      "// Written by tools/make-gb18030-table from the host's iconv; do not edit.\n"
      "#include \"toolkit/core/gb18030_table.h\"\n\n"
      "namespace gb18030_table {\n\n"
      "constexpr std::uint8_t kTwoByteStepData[] = {");
  for (std::size_t i = 0; i < steps.size(); ++i)
    std::printf("%s0x%02X,", i % 16 ? " " : "\n    ", steps[i]);
  std::printf("\n};\n\nconstexpr FourByteRange kFourByteRangeData[] = {");
  for (std::size_t i = 0; i < ranges.size(); ++i)
    std::printf("%s{%u, 0x%04X},", i % 6 ? " " : "\n    ", ranges[i].firstIndex, ranges[i].firstCodePoint);
  std::printf(
      "\n};\n\n"
      "const std::span<const std::uint8_t> kTwoByteSteps(kTwoByteStepData);\n"
      "const std::span<const FourByteRange> kFourByteRanges(kFourByteRangeData);\n\n"
      "}  // namespace gb18030_table\n");
  std::fprintf(stderr, "make-gb18030-table: %zu bytes of two-byte steps, %zu four-byte ranges\n", steps.size(),
               ranges.size());
}

}  // namespace

int main() {
  const HostIconv host;
  const std::vector<std::uint32_t> twoByte = TwoByteTable(host);
  const std::vector<std::uint32_t> fourByte = FourByteBmpTable(twoByte);
  CheckFourByteBmpAgainstHost(host, fourByte);
  CheckEncodingAgainstHost(host, twoByte, fourByte);
  Write(TwoByteSteps(twoByte), FourByteRanges(fourByte));
}
