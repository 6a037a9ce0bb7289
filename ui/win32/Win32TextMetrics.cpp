#include "ui/backend/TextMetrics.h"
#include "ui/win32/Win32Backend.h"

namespace {

// A device context of the screen's kind with the font selected, as controls draw text.
class TMeasuringContext {
public:
    explicit TMeasuringContext(const TFont& font) : FContext(CreateCompatibleDC(nullptr)) {
        FOld = SelectObject(FContext, FontHandle(font));
    }
    ~TMeasuringContext() {
        SelectObject(FContext, FOld);
        DeleteDC(FContext);
    }
    TMeasuringContext(const TMeasuringContext&) = delete;
    TMeasuringContext& operator=(const TMeasuringContext&) = delete;

    HDC Get() const { return FContext; }

private:
    HDC FContext;
    HGDIOBJ FOld;
};

} // namespace

TSize TextExtent(const TFont& font, std::string_view text) {
    TMeasuringContext context(font);
    const std::wstring wide = ToWide(text);
    SIZE size{};
    GetTextExtentPoint32W(context.Get(), wide.c_str(), static_cast<int>(wide.size()), &size);
    return {size.cx, size.cy};
}

TSize WrappedTextExtent(const TFont& font, std::string_view text, int maxWidth) {
    TMeasuringContext context(font);
    const std::wstring wide = ToWide(text);
    RECT rect{0, 0, std::max(0, maxWidth), 0};
    DrawTextW(context.Get(), wide.c_str(), static_cast<int>(wide.size()), &rect,
              DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    return {rect.right - rect.left, rect.bottom - rect.top};
}
