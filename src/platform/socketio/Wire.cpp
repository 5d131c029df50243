#include "platform/socketio/Wire.h"

#include <QLatin1StringView>
#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace socketio::wire {

namespace {
// The client's own events, plus "disconnecting", which the server keeps.
constexpr std::array<std::string_view, 12> kReserved = {
    // clang-format off
    "connect", "connect_error", "disconnect", "disconnecting", "newListener", "removeListener",
    "reconnect", "reconnect_attempt", "reconnect_error", "reconnect_failed", "error", "ping",
    // clang-format on
};

bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

void appendUtf8(std::string &out, char32_t cp)
{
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
}
}  // namespace

bool splitPacket(QStringView body, Packet &out)
{
    if (body.isEmpty() || !isDigit(body.front())) return false;
    out.type = body.front().unicode() - u'0';
    qsizetype pos = 1;
    if (out.type == BinaryEvent || out.type == BinaryAck) {
        // "<attachments>-" precedes the namespace; nothing of it is used.
        while (pos < body.size() && isDigit(body[pos])) ++pos;
        if (pos < body.size() && body[pos] == u'-') ++pos;
    }
    if (pos < body.size() && body[pos] == u'/') {
        const qsizetype comma = body.indexOf(u',', pos);
        const qsizetype end = comma < 0 ? body.size() : comma;
        out.nsp = body.sliced(pos, end - pos);
        pos = comma < 0 ? body.size() : comma + 1;
    } else {
        out.nsp = u"/";
    }
    // An ack id asks for an answer; we never give one, so it is skipped.
    while (pos < body.size() && isDigit(body[pos])) ++pos;
    out.payload = body.sliced(pos);
    return true;
}

nlohmann::ordered_json parseJson(QStringView text)
{
    const auto *begin = reinterpret_cast<const char16_t *>(text.utf16());
    return nlohmann::ordered_json::parse(begin, begin + text.size(), nullptr, /*allow_exceptions=*/false);
}

void appendJsonString(std::string &out, QStringView text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    const char16_t *p = reinterpret_cast<const char16_t *>(text.utf16());
    const char16_t *end = p + text.size();
    while (p < end) {
        // A run of plain ASCII goes in as one piece.
        const char16_t *plain = p;
        while (p < end && *p >= 0x20 && *p < 0x80 && *p != '"' && *p != '\\')
            ++p;
        if (p != plain) {
            const std::size_t at = out.size();
            out.resize(at + std::size_t(p - plain));
            std::copy(plain, p, out.begin() + std::ptrdiff_t(at));
            if (p == end) break;
        }
        char32_t c = *p++;
        if (c < 0x80) {
            switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
            }
            continue;
        }
        if (c >= 0xD800 && c <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (*p++ - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;  // a lone surrogate is not text
        }
        appendUtf8(out, c);
    }
    out += '"';
}

bool isReserved(std::string_view name)
{
    for (std::string_view r : kReserved)
        if (r == name) return true;
    return false;
}

bool isReserved(QStringView name)
{
    for (std::string_view r : kReserved)
        if (name == QLatin1StringView(r.data(), static_cast<qsizetype>(r.size()))) return true;
    return false;
}

}  // namespace socketio::wire
