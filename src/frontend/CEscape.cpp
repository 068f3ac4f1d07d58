// SPDX-License-Identifier: GPL-3.0-or-later
// C escaping of event texts.
#include "frontend/CEscape.h"

namespace ztx::frontend {

// Walks the text byte by byte and escapes what C could not hold between quotes; bytes from 0x80 up
// pass unchanged, which keeps UTF-8 intact.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        switch (ch) {
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    // Three octal digits are written even for small values, so a digit that
                    // follows cannot join the escape: 0x1b gives \033.
                    const char octal[] = {'\\', static_cast<char>('0' + (byte >> 6)),
                                          static_cast<char>('0' + ((byte >> 3) & 7)),
                                          static_cast<char>('0' + (byte & 7)), 0};
                    out += octal;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
    return out;
}

}  // namespace ztx::frontend
