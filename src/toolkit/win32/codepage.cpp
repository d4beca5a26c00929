#include "toolkit/win32/codepage.h"

#include "toolkit/core/gb18030.h"

// The toolkit's own conversion, the same under every Windows and under Wine
// 8, which has no GB18030 code page (54936). wchar_t is a UTF-16 unit here.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::wstring Widen(std::string_view text) {
  const std::u16string wide = DecodeGb18030(text);
  return std::wstring(wide.begin(), wide.end());
}

std::string Narrow(std::wstring_view text) {
  return EncodeGb18030(std::u16string(text.begin(), text.end()));
}
