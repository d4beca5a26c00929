#pragma once
// The one place where texts cross between the program's bytes (GB18030)
// and the window system's UTF-16.
#include <string>
#include <string_view>

std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);
