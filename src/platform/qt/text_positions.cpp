#include "platform/qt/text_positions.h"

namespace platform::qt {

namespace {

// Walks the text once, calling step(modelIndex, widgetIndex) before each character and at the end;
// stops when step returns true. Help texts are long, so this stays linear.
template <class Step> void walk(std::string_view text, bool multiLine, Step step)
{
    int model = 0;
    int widget = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (step(model, widget))
            return;
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t bytes = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        bool crBeforeLf = multiLine && lead == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if (!crBeforeLf)
            widget += bytes == 4 ? 2 : 1;
        ++model;
        i += bytes;
    }
    step(model, widget);
}

} // namespace

int toWidgetPosition(std::string_view text, int position, bool multiLine)
{
    int result = 0;
    walk(text, multiLine, [&](int model, int widget) {
        result = widget;
        return model >= position;
    });
    return result;
}

int toModelPosition(std::string_view text, int widgetPosition, bool multiLine)
{
    int result = 0;
    walk(text, multiLine, [&](int model, int widget) {
        result = model;
        return widget >= widgetPosition;
    });
    return result;
}

} // namespace platform::qt
