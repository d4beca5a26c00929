#pragma once
// GB18030, the encoding of the program's texts, to and from UTF-16, the
// window system's. One byte for ASCII; two for the characters of code page
// 936, with the same bytes (lead 0x81-0xFE, trail 0x40-0xFE but 0x7F); four
// for every other character (0x81-0xFE, 0x30-0x39, 0x81-0xFE, 0x30-0x39).
// The window system of Wine 8 has no such code page, so the toolkit
// converts itself.
#include <string>
#include <string_view>

// Bytes to UTF-16. Ill-formed input gives U+FFFD and loses nothing after
// it: a byte that starts no complete code (0x80, 0xFF, or a lead byte
// followed by neither a trail byte nor the other three bytes of a four-byte
// code: by CR, LF, a space, a digit cut short, or the end) gives U+FFFD for
// itself alone, and the next byte is read afresh. A complete
// four-byte code that stands for no character gives one U+FFFD.
std::u16string DecodeGb18030(std::string_view bytes);

// UTF-16 to bytes; every Unicode scalar value has its form. An unpaired
// surrogate (the window system lets one through) gives the form of U+FFFD,
// 84 31 A4 37.
std::string EncodeGb18030(std::u16string_view units);
