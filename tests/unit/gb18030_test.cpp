/*
 * Checks the GB18030 encoder and decoder against the host's iconv and against fixed expectations.
 * The two largest tests walk all 1,112,064 Unicode scalar values, and another walks all 23,940
 * two-byte codes. Other tests pin the program's compiled-in default lines and the euro sign, and
 * check that CR LF splitting never cuts inside a character's form. Parameterised suites fix how
 * ill-formed bytes and unpaired surrogates are replaced without swallowing what follows them.
 */
#include "toolkit/core/gb18030.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "case_name.h"
#include "toolkit/core/text_split.h"

namespace {

// True for U+0000 to U+10FFFF except the surrogate block U+D800 to U+DFFF.
bool IsScalar(std::uint32_t c) { return c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF); }

// A scalar value as UTF-16, split into a surrogate pair above the BMP; for example U+1F602 gives
// 0xF602 after subtracting 0x10000, so 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x202 = 0xDE02.
std::u16string Utf16(std::uint32_t c) {
  if (c < 0x10000) return std::u16string(1, static_cast<char16_t>(c));
  return {static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)), static_cast<char16_t>(0xDC00 + (c & 0x3FF))};
}

// The host's iconv (glibc), called directly.
class HostGb18030 {
 public:
  // On failure iconv_open returns (iconv_t)-1, which Available() tests for; the destructor closes
  // the descriptor whether or not it opened.
  HostGb18030() : encoder_(iconv_open("GB18030", "UTF-32LE")) {}
  ~HostGb18030() { iconv_close(encoder_); }
  bool Available() const { return encoder_ != reinterpret_cast<iconv_t>(-1); }

  std::optional<std::string> Encode(std::uint32_t c) const {
    // Resets the conversion state so that no earlier call can affect this one.
    iconv(encoder_, nullptr, nullptr, nullptr, nullptr);
    // The four bytes of `c` as they lie in memory are handed to iconv as one UTF-32LE character.
    char* in = reinterpret_cast<char*>(&c);
    std::size_t inLeft = sizeof c;
    // Eight bytes leave room for the longest GB18030 form, which is four bytes.
    std::array<char, 8> out{};
    char* outPos = out.data();
    std::size_t outLeft = out.size();
    // Fails, and yields nullopt, for code points the host cannot encode, such as the eighteen
    // listed above.
    if (iconv(encoder_, &in, &inLeft, &outPos, &outLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
    // Only the bytes actually written are kept.
    return std::string(out.data(), out.size() - outLeft);
  }

 private:
  iconv_t encoder_;
};

// Where the host's iconv departs from the standard (GB18030-2022), the
// standard's forms. Eighteen private-use code points moved to four-byte
// codes in 2022, which the host cannot encode; six two-byte codes keep
// their private-use code points, which the host maps to the supplementary
// characters they stand for instead, giving those characters two bytes.
const std::map<std::uint32_t, std::string> kStandardWhereHostDiffers = {
    {0xE78D, "\x84\x31\x82\x36"}, {0xE78E, "\x84\x31\x82\x38"}, {0xE78F, "\x84\x31\x82\x37"},
    {0xE790, "\x84\x31\x82\x39"}, {0xE791, "\x84\x31\x83\x30"}, {0xE792, "\x84\x31\x83\x31"},
    {0xE793, "\x84\x31\x83\x32"}, {0xE794, "\x84\x31\x83\x33"}, {0xE795, "\x84\x31\x83\x34"},
    {0xE796, "\x84\x31\x83\x35"}, {0xE81E, "\x82\x35\x90\x37"}, {0xE826, "\x82\x35\x90\x38"},
    {0xE82B, "\x82\x35\x90\x39"}, {0xE82C, "\x82\x35\x91\x30"}, {0xE832, "\x82\x35\x91\x31"},
    {0xE843, "\x82\x35\x91\x32"}, {0xE854, "\x82\x35\x91\x33"}, {0xE864, "\x82\x35\x91\x34"},
    {0xE816, "\xFE\x51"},         {0xE817, "\xFE\x52"},         {0xE818, "\xFE\x53"},
    {0xE831, "\xFE\x6C"},         {0xE83B, "\xFE\x76"},         {0xE855, "\xFE\x91"},
    {0x20087, "\x95\x32\x90\x31"}, {0x20089, "\x95\x32\x90\x33"}, {0x200CC, "\x95\x32\x97\x30"},
    {0x215D7, "\x95\x36\xB9\x37"}, {0x2298F, "\x96\x30\xBA\x35"}, {0x241FE, "\x96\x35\xB6\x30"}};

// Every scalar value must decode back to itself, and its bytes must be either the standard's form
// from the map or exactly the host's.
TEST(Gb18030, EveryScalarValueRoundTripsInTheHostsFormOrTheStandardsWhereTheHostDiffers) {
  const HostGb18030 host;
  ASSERT_TRUE(host.Available()) << "the host's iconv has no GB18030";
  std::size_t scalars = 0, sameAsHost = 0;
  for (std::uint32_t c = 0; c <= 0x10FFFF; ++c) {
    if (!IsScalar(c)) continue;
    ++scalars;
    const std::string bytes = EncodeGb18030(Utf16(c));
    ASSERT_EQ(DecodeGb18030(bytes), Utf16(c)) << std::hex << "U+" << c;
    const auto standard = kStandardWhereHostDiffers.find(c);
    if (standard != kStandardWhereHostDiffers.end()) {
      ASSERT_EQ(bytes, standard->second) << std::hex << "U+" << c;
    } else {
      // Compares against an optional, so a value the host cannot encode fails here.
      ASSERT_EQ(bytes, host.Encode(c)) << std::hex << "U+" << c;
      ++sameAsHost;
    }
  }
  // 0x110000 code points minus 2,048 surrogates.
  EXPECT_EQ(scalars, 1'112'064u);
  // Exactly the 30 entries of the map differ from the host: 18 + 6 + 6.
  EXPECT_EQ(sameAsHost, scalars - 30);
}

// 126 lead bytes times 190 trail bytes, with 0x7F skipped; none may decode to U+FFFD or to more
// than one UTF-16 unit.
TEST(Gb18030, EveryTwoByteCodeIsOneCharacterThatEncodesBackToIt) {
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail == 0x7F) continue;
      const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
      const std::u16string text = DecodeGb18030(code);
      ASSERT_EQ(text.size(), 1u) << std::hex << lead << trail;
      ASSERT_NE(text[0], u'\uFFFD') << std::hex << lead << trail;
      ASSERT_EQ(EncodeGb18030(text), code) << std::hex << lead << trail;
    }
  }
}

// No byte of any character's form may be taken for CR or LF, so the split must leave each form
// whole.
TEST(Gb18030, EveryScalarValueFollowedByCrLfAndASecondLineIsCutIntoThoseTwoLines) {
  for (std::uint32_t c = 0; c <= 0x10FFFF; ++c) {
    if (!IsScalar(c) || c == '\r' || c == '\n') continue;
    const std::string character = EncodeGb18030(Utf16(c));
    ASSERT_EQ(SplitText(character + "\r\nsecond", "\r\n"), (TextArray{character, "second"}))
        << std::hex << "U+" << c;
  }
}

// The program's own texts are compiled into code page 936 (see
// CMakeLists.txt); as narrow literals here they are those bytes.
TEST(Gb18030, TheDefaultLinesCompiledInCodePage936AreTheirGb18030Bytes) {
  // From the comment above, these narrow literals hold code page 936 bytes.
  const char* const compiled[] = {"进度条要搞事情", "你对力量一无所知",         "特意上号给5角",
                                  "来早了，没有弹幕。。。", "放开那个人，让我来", "高能预警",
                                  "xx出来，我们谈谈人生",   "放学别走我保证打不死你！", "说高能的出来",
                                  "膝蓋中箭"};
  const char16_t* const intended[] = {u"进度条要搞事情", u"你对力量一无所知",         u"特意上号给5角",
                                      u"来早了，没有弹幕。。。", u"放开那个人，让我来", u"高能预警",
                                      u"xx出来，我们谈谈人生",   u"放学别走我保证打不死你！", u"说高能的出来",
                                      u"膝蓋中箭"};
  std::string content;
  for (std::size_t i = 0; i < std::size(compiled); ++i) {
    EXPECT_EQ(EncodeGb18030(intended[i]), compiled[i]) << "line " << i + 1;
    EXPECT_EQ(DecodeGb18030(compiled[i]), intended[i]) << "line " << i + 1;
    // The lines are joined with CR LF between them and none after the last.
    content += (i ? "\r\n" : "") + std::string(compiled[i]);
  }
  // The ten lines take 155 bytes: 77 two-byte characters and one ASCII digit. The nine CR LF
  // separators add 18 more, giving 173.
  EXPECT_EQ(content.size(), 173u);
  // This character's expected two-byte form is pinned directly.
  EXPECT_EQ(EncodeGb18030(u"蓋"), "\xC9\x77");
}

TEST(Gb18030, TheEuroSignHasTwoBytesAndItsLineStaysApart) {
  const std::string line = EncodeGb18030(u"100€");
  EXPECT_EQ(line, "100\xA2\xE3");
  // The second byte of the euro sign's form must not upset the split that follows it.
  EXPECT_EQ(SplitText(line + "\r\nnext", "\r\n"), (TextArray{line, "next"}));
}

// `name` becomes the test's name through CaseName.
struct DecodeCase {
  const char* name;
  std::string bytes;
  std::u16string text;
};

class IllFormedBytes : public testing::TestWithParam<DecodeCase> {};

// Each bad byte gives U+FFFD, and the byte that broke a sequence is decoded again on its own. For
// example, "\x81\x30" gives U+FFFD followed by '0'.
TEST_P(IllFormedBytes, GiveReplacementCharactersAndLoseNothingAfterThem) {
  EXPECT_EQ(DecodeGb18030(GetParam().bytes), GetParam().text);
}

// A whole four-byte code that maps to nothing becomes a single U+FFFD; the last case checks that
// valid four-byte codes become surrogate pairs.
INSTANTIATE_TEST_SUITE_P(
    Decode, IllFormedBytes,
    testing::Values(
        DecodeCase{"LoneLeadByteAtTheEnd", "A\xB0", u"A\uFFFD"},
        DecodeCase{"LeadByteBeforeCrLf", "\xB0\r\nB", u"\uFFFD\r\nB"},
        DecodeCase{"LeadByteBeforeSpace", "\xB0 x", u"\uFFFD x"},
        DecodeCase{"LeadByteBefore7F", "\x81\x7F", u"\uFFFD\x7F"},
        DecodeCase{"Byte80StandsAlone", "\x80\r\n", u"\uFFFD\r\n"},
        DecodeCase{"ByteFFStandsAlone", "\xFF" "A", u"\uFFFDA"},
        DecodeCase{"FourByteCodeCutAfterTwo", "\x81\x30", u"\uFFFD" u"0"},
        DecodeCase{"FourByteCodeCutAfterThree", "\x81\x30\x81", u"\uFFFD" u"0\uFFFD"},
        DecodeCase{"FourByteCodeCutByCrLf", "\x81\x30\x81\r\nB", u"\uFFFD" u"0\uFFFD\r\nB"},
        DecodeCase{"FourByteCodeWithAsciiThirdByte", "\x81\x30 0", u"\uFFFD" u"0 0"},
        DecodeCase{"DigitThenATwoByteCode", "\x81\x30\xB0\xA1", u"\uFFFD" u"0\u554A"},
        DecodeCase{"FourByteCodeBeyondTheBmpsCodes", "\x84\x31\xA5\x30" "A", u"\uFFFDA"},
        DecodeCase{"FourByteCodeBeyondU10FFFF", "\xE3\x32\x9A\x36" "A", u"\uFFFDA"},
        DecodeCase{"LastFourByteCode", "\xFE\x39\xFE\x39", u"\uFFFD"},
        DecodeCase{"FirstAndLastSupplementaryCodes", "\x90\x30\x81\x30\xE3\x32\x9A\x35",
                   u"\U00010000\U0010FFFF"}),
    CaseName{});

struct EncodeCase {
  const char* name;
  std::u16string text;
  std::string bytes;
};

class UnpairedSurrogates : public testing::TestWithParam<EncodeCase> {};

// Each unpaired surrogate becomes the replacement character's four-byte form; the characters
// around it are encoded as usual.
TEST_P(UnpairedSurrogates, GiveTheFormOfTheReplacementCharacterAndLoseNothingElse) {
  EXPECT_EQ(EncodeGb18030(GetParam().text), GetParam().bytes);
}

// In the last case the first high surrogate stands alone, and the second one pairs with the low
// surrogate to give the supplementary character's four-byte form.
INSTANTIATE_TEST_SUITE_P(
    Encode, UnpairedSurrogates,
    testing::Values(
        EncodeCase{"HighSurrogateAtTheEnd", u"A\xD83D", "A\x84\x31\xA4\x37"},
        EncodeCase{"HighSurrogateBeforeCrLf", u"\xD83D\r\nB", "\x84\x31\xA4\x37\r\nB"},
        EncodeCase{"LowSurrogateAlone", u"A\xDE02" u"B", "A\x84\x31\xA4\x37" "B"},
        EncodeCase{"PairInTheWrongOrder", u"\xDE02\xD83D", "\x84\x31\xA4\x37\x84\x31\xA4\x37"},
        EncodeCase{"TwoHighSurrogatesThenALow", u"\xD83D\xD83D\xDE02", "\x84\x31\xA4\x37\x94\x39\xFC\x38"}),
    CaseName{});

}  // namespace
