#include "ui/backend/MessageFont.h"
#include "ui/win32/Win32Backend.h"

#include <cstddef>

namespace {

// The non-client metrics as the family's programs ask for them: the structure without the
// padded border width that later versions of Windows added, 340 bytes.
constexpr UINT kMetricsSize = 340;
static_assert(offsetof(NONCLIENTMETRICSA, lfMessageFont) + sizeof(LOGFONTA) == kMetricsSize);

} // namespace

bool PlatformMessageFont(TFont& font) {
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = kMetricsSize;
    if (!SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, kMetricsSize, &metrics, 0)) {
        return false;
    }
    const LOGFONTA& message = metrics.lfMessageFont;
    if (message.lfFaceName[0] == '\0' || message.lfHeight == 0) {
        return false;
    }
    font.Name = AnsiString(message.lfFaceName, strnlen(message.lfFaceName, LF_FACESIZE));
    font.Charset = message.lfCharSet;
    // The height is in pixels at 96 dots per inch: negative for the character height, positive
    // for the cell height, which includes the internal leading the character height lacks.
    const int pixels = message.lfHeight < 0 ? -message.lfHeight : message.lfHeight;
    font.Size = MulDiv(pixels, 72, 96);
    return true;
}
