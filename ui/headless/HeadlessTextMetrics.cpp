#include "platform/CodePage.h"
#include "ui/TextWrap.h"
#include "ui/backend/TextMetrics.h"

namespace {

int CharWidth(const TFont& font) {
    return (font.PixelHeight() + 1) / 2;
}

// Every character is one column, however many bytes it takes.
int LineWidth(const TFont& font, std::string_view line) {
    int columns = 0;
    for (std::size_t at = 0; at < line.size(); at += AnsiCharSize(line, at)) {
        columns = line[at] == '\t' ? (columns / 8 + 1) * 8 : columns + 1;
    }
    return columns * CharWidth(font);
}

} // namespace

TSize TextExtent(const TFont& font, std::string_view text) {
    return {static_cast<int>(AnsiCharCount(text)) * CharWidth(font), font.PixelHeight() + 2};
}

TSize WrappedTextExtent(const TFont& font, std::string_view text, int maxWidth) {
    const auto lines =
        WrapText(text, maxWidth, [&](std::string_view line) { return LineWidth(font, line); });
    int width = 0;
    for (const AnsiString& line : lines) {
        width = std::max(width, LineWidth(font, line));
    }
    return {width, static_cast<int>(lines.size()) * (font.PixelHeight() + 2)};
}
