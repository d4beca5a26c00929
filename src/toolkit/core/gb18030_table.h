#pragma once
// The GB18030 mapping as data. gb18030_table.cpp is written from the host's
// iconv by tools/make-gb18030-table and committed; the build does not run it.
#include <cstdint>
#include <span>

namespace gb18030_table {

// The code points of the 23,940 two-byte codes in their order (lead byte
// 0x81-0xFE, then trail byte 0x40-0x7E, 0x80-0xFE), all in the BMP, as
// steps from one to the next. The extension areas hold CJK characters in
// Unicode order with small gaps, so most codes cost a few bits; only the
// GB2312 hanzi (in pinyin order) and some symbols are given whole. A byte
// below 0xE0 adds (byte >> 4) + 1 to the last code point (0 at the start)
// and then gives (byte & 15) more code points, each one above the last; a
// byte from 0xE0 is followed by byte - 0xDF code points of two bytes each,
// high byte first.
extern const std::span<const std::uint8_t> kTwoByteSteps;

// The four-byte codes 0x81308130 ... 0x8431A439, numbered from 0, hold the
// BMP's other characters: from each range's first index on, consecutive
// code points from its first one up to the next range's first index.
struct FourByteRange {
  std::uint16_t firstIndex;
  std::uint16_t firstCodePoint;
};
extern const std::span<const FourByteRange> kFourByteRanges;

}  // namespace gb18030_table
