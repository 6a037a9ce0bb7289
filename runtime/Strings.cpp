#include "runtime/Strings.h"

#include "platform/CodePage.h"

#include <algorithm>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool SameWide(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) {
               return LowerCaseAscii(x) == LowerCaseAscii(y);
           });
}

template <class Fold>
WideString TransformWide(std::u16string_view text, Fold fold) {
    WideString result(text);
    std::transform(result.begin(), result.end(), result.begin(), fold);
    return result;
}

// Folds the characters of one byte only; the bytes of a longer character stay as they are.
template <class Fold>
AnsiString TransformAnsi(std::string_view text, Fold fold) {
    AnsiString result(text);
    const unsigned codePage = AnsiCodePage();
    for (std::size_t at = 0; at < result.size();) {
        const std::size_t size = CodePageCharSize(codePage, result, at);
        if (size == 1) {
            result[at] = fold(result[at]);
        }
        at += size;
    }
    return result;
}

// The bytes of a narrow string with its one-byte ASCII letters folded to upper case, one at a
// time.
class TFoldedBytes {
public:
    TFoldedBytes(std::string_view text, unsigned codePage) : FText(text), FCodePage(codePage) {}

    bool AtEnd() const { return FAt >= FText.size(); }
    unsigned char Next() {
        if (FRest == 0) {
            FRest = CodePageCharSize(FCodePage, FText, FAt);
            FSingle = FRest == 1;
        }
        --FRest;
        const char c = FText[FAt++];
        return static_cast<unsigned char>(FSingle ? UpperCaseAscii(c) : c);
    }

private:
    std::string_view FText;
    unsigned FCodePage;
    std::size_t FAt = 0;
    std::size_t FRest = 0;
    bool FSingle = false;
};

void AppendUtf16(WideString& out, char32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(cp));
    }
}

} // namespace

WideString Utf8ToWide(std::string_view utf8) {
    WideString out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t cp = 0;
        char32_t min = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, cp = lead & 0x1F, min = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, cp = lead & 0x0F, min = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, cp = lead & 0x07, min = 0x10000;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        for (; j < utf8.size() && j <= i + static_cast<std::size_t>(extra); ++j) {
            const auto c = static_cast<unsigned char>(utf8[j]);
            if ((c & 0xC0) != 0x80) {
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        const bool complete = j == i + 1 + static_cast<std::size_t>(extra);
        if (!complete || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);
            i = complete ? j : std::max(j, i + 1);
            continue;
        }
        AppendUtf16(out, cp);
        i = j;
    }
    return out;
}

std::string WideToUtf8(std::u16string_view wide) {
    std::string out;
    out.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        char32_t cp = wide[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 &&
            wide[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (wide[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::size_t Utf8CharSize(std::string_view utf8, std::size_t position) {
    if (position >= utf8.size()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(utf8[position]);
    std::size_t size = 1;
    char32_t min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4, min = 0x10000;
    } else {
        return 1;
    }
    if (position + size > utf8.size()) {
        return 1;
    }
    char32_t cp = lead & (0x7F >> size);
    for (std::size_t i = 1; i < size; ++i) {
        const auto c = static_cast<unsigned char>(utf8[position + i]);
        if ((c & 0xC0) != 0x80) {
            return 1;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    return cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) ? 1 : size;
}

std::string_view Utf8WithoutCutChar(std::string_view utf8) {
    // A lead byte among the last three bytes, followed by fewer continuation bytes than it
    // announces.
    for (std::size_t back = 1; back <= 3 && back <= utf8.size(); ++back) {
        const std::size_t at = utf8.size() - back;
        const auto c = static_cast<unsigned char>(utf8[at]);
        if ((c & 0xC0) == 0x80) {
            continue;
        }
        const std::size_t announced = c >= 0xF0 ? 4 : (c >= 0xE0 ? 3 : (c >= 0xC0 ? 2 : 1));
        return c >= 0xC2 && c <= 0xF4 && announced > back ? utf8.substr(0, at) : utf8;
    }
    return utf8;
}

std::u16string_view WideLeftChars(std::u16string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t n = 0; n < count && end < text.size(); ++n) {
        const bool pair = text[end] >= 0xD800 && text[end] <= 0xDBFF && end + 1 < text.size() &&
                          text[end + 1] >= 0xDC00 && text[end + 1] <= 0xDFFF;
        end += pair ? 2 : 1;
    }
    return text.substr(0, end);
}

std::size_t WideCharCount(std::u16string_view text) {
    std::size_t pairs = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] >= 0xD800 && text[i] <= 0xDBFF && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            ++pairs;
            ++i;
        }
    }
    return text.size() - pairs;
}

int CompareOrdinal(std::string_view a, std::string_view b, bool caseSensitive) {
    if (caseSensitive) {
        const int order = a.compare(b);
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    const unsigned codePage = AnsiCodePage();
    TFoldedBytes x(a, codePage);
    TFoldedBytes y(b, codePage);
    while (!x.AtEnd() && !y.AtEnd()) {
        const unsigned char cx = x.Next();
        const unsigned char cy = y.Next();
        if (cx != cy) {
            return cx < cy ? -1 : 1;
        }
    }
    return x.AtEnd() == y.AtEnd() ? 0 : (x.AtEnd() ? -1 : 1);
}

bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareOrdinal(a, b, false) == 0;
}
bool SameText(std::u16string_view a, std::u16string_view b) {
    return SameWide(a, b);
}
AnsiString LowerCase(std::string_view text) {
    return TransformAnsi(text, LowerCaseAscii<char>);
}
AnsiString UpperCase(std::string_view text) {
    return TransformAnsi(text, UpperCaseAscii<char>);
}
WideString LowerCase(std::u16string_view text) {
    return TransformWide(text, LowerCaseAscii<char16_t>);
}
WideString UpperCase(std::u16string_view text) {
    return TransformWide(text, UpperCaseAscii<char16_t>);
}

AnsiString Trim(std::string_view text) {
    // Control characters count as blanks, as in the settings files this system reads.
    const auto isBlank = [](char c) {
        return static_cast<unsigned char>(c) <= ' ';
    };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first])) {
        ++first;
    }
    while (last > first && isBlank(text[last - 1])) {
        --last;
    }
    return AnsiString(text.substr(first, last - first));
}

AnsiString WithoutAcceleratorMarks(std::string_view caption) {
    AnsiString text;
    text.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 == caption.size()) {
                break;
            }
            ++i;
        }
        text += caption[i];
    }
    return text;
}
