// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 to and from UTF-16 through the system's own converter.
#include "board/WideText.h"

#include <windows.h>

namespace ztx {

// Both conversions call the system converter twice, first without a buffer to learn the length,
// then to fill a string of exactly that size.
std::wstring ToUtf16(std::string_view utf8) {
    if (utf8.empty()) return {};
    // The explicit length means the input needs no terminator and the size counts none; a length
    // of zero would be an error, hence the early return.
    int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

std::string ToUtf8(std::wstring_view utf16) {
    if (utf16.empty()) return {};
    int size = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr, 0,
                                   nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), utf8.data(), size, nullptr,
                        nullptr);
    return utf8;
}

}  // namespace ztx
