#pragma once

#include <string_view>

namespace platform::qt {

// The model counts characters of its UTF-8 text, CR LF as two; Qt counts UTF-16 units of the
// shown text, where a multi-line box shows CR LF as one line break.
int toWidgetPosition(std::string_view text, int position, bool multiLine);
int toModelPosition(std::string_view text, int widgetPosition, bool multiLine);

} // namespace platform::qt
