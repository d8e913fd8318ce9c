#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::utf8 {

// Texts are UTF-8; carets, selections and lengths count characters, as the user sees them.
std::size_t length(std::string_view text);
std::string substr(std::string_view text, std::size_t first, std::size_t count = std::string::npos);
std::string encode(char32_t codePoint);
char32_t decodeAt(std::string_view text, std::size_t characterIndex);

} // namespace platform::utf8
