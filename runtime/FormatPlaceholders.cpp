#include "runtime/FormatPlaceholders.h"

#include "runtime/Format.h"

#include <map>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits no larger than Format takes, or "*" (an integer argument, counted by the caller); -1
// for digits that Format refuses.
long ReadNumber(std::string_view text, std::size_t& i, bool& star) {
    star = i < text.size() && text[i] == '*';
    if (star) {
        ++i;
        return 0;
    }
    long value = 0;
    while (i < text.size() && IsDigit(text[i])) {
        value = value * 10 + (text[i] - '0');
        if (value > kMaxFormatWidth) {
            return -1;
        }
        ++i;
    }
    return value;
}

std::optional<TFormatPlaceholder::Kind> KindOf(char type) {
    switch (type | 0x20) {
    case 'd':
    case 'u':
    case 'x':
        return TFormatPlaceholder::Kind::Integer;
    case 'e':
    case 'f':
    case 'g':
    case 'n':
    case 'm':
        return TFormatPlaceholder::Kind::Float;
    case 's':
        return TFormatPlaceholder::Kind::Text;
    case 'p':
        return TFormatPlaceholder::Kind::Pointer;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<TFormatScan> ScanFormatPlaceholders(std::string_view text) {
    TFormatScan scan;
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i++] != '%') {
            continue;
        }
        scan.HasPercentSign = true;
        if (i < text.size() && text[i] == '%') {
            ++i;
            continue;
        }
        const std::size_t start = i - 1;
        std::size_t probe = i;
        while (probe < text.size() && IsDigit(text[probe])) {
            ++probe;
        }
        if (probe > i && probe < text.size() && text[probe] == ':') {
            bool star = false;
            const long index = ReadNumber(text, i, star);
            if (index < 0) {
                return std::nullopt;
            }
            next = static_cast<std::size_t>(index);
            ++i; // ':'
        }
        if (i < text.size() && text[i] == '-') {
            ++i;
        }
        std::vector<std::size_t> stars;
        bool star = false;
        if (ReadNumber(text, i, star) < 0) {
            return std::nullopt;
        }
        if (star) {
            stars.push_back(next++);
        }
        if (i < text.size() && text[i] == '.') {
            ++i;
            if (ReadNumber(text, i, star) < 0) {
                return std::nullopt;
            }
            if (star) {
                stars.push_back(next++);
            }
        }
        if (i >= text.size()) {
            return std::nullopt;
        }
        const auto kind = KindOf(text[i++]);
        if (!kind) {
            return std::nullopt;
        }
        const std::string_view spelling = text.substr(start, i - start);
        for (const std::size_t argument : stars) {
            scan.Placeholders.push_back({argument, TFormatPlaceholder::Kind::Integer, spelling});
        }
        scan.Placeholders.push_back({next++, *kind, spelling});
    }
    return scan;
}

bool SameFormatArguments(const TFormatScan& a, const TFormatScan& b) {
    // An argument that one text reads twice must be read as the same kind both times.
    const auto arguments = [](const TFormatScan& scan) {
        std::map<std::size_t, TFormatPlaceholder::Kind> kinds;
        for (const TFormatPlaceholder& placeholder : scan.Placeholders) {
            kinds.emplace(placeholder.Argument, placeholder.Needs);
        }
        return kinds;
    };
    return arguments(a) == arguments(b);
}
