/*
 * Counts, cuts, encodes and decodes UTF-8 by characters, where a character is one code point found
 * by its lead byte. Cutting and decoding both turn a character index into a byte offset by a scan
 * from the start, so the cost of a call grows with the index.
 */
#include "platform/utf8.h"

namespace platform::utf8 {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of the given character index, or the text's size past its end.
std::size_t byteOffset(std::string_view text, std::size_t characterIndex)
{
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isContinuation(static_cast<unsigned char>(text[i])))
            continue;
        if (chars == characterIndex)
            return i;
        ++chars;
    }
    return text.size();
}

} // namespace

std::size_t length(std::string_view text)
{
    std::size_t n = 0;
    for (char c : text)
        if (!isContinuation(static_cast<unsigned char>(c)))
            ++n;
    return n;
}

std::string substr(std::string_view text, std::size_t first, std::size_t count)
{
    std::size_t from = byteOffset(text, first);
    // The open end is handled apart because first + npos would wrap around to first - 1 and cut in
    // the wrong place.
    std::size_t to = count == std::string::npos ? text.size() : byteOffset(text, first + count);
    return std::string(text.substr(from, to - from));
}

std::string encode(char32_t cp)
{
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

char32_t decodeAt(std::string_view text, std::size_t characterIndex)
{
    std::size_t i = byteOffset(text, characterIndex);
    if (i >= text.size())
        return 0;
    auto c = static_cast<unsigned char>(text[i]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // The lead byte keeps 5, 4 or 3 bits of its own: 0xE2 0x82 0xAC has two bytes to follow,
    // starts as 0x02 and ends as 0x20AC.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < text.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return cp;
}

} // namespace platform::utf8
