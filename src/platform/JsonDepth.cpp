#include "platform/JsonDepth.h"

namespace {
// Brackets, quotes and backslashes are single ASCII code units in both
// encodings, and no other code unit takes their values.
template <class Unit>
bool deeperThanLimit(const Unit *c, const Unit *end)
{
    int depth = 0;
    bool inString = false;
    for (; c != end; ++c) {
        if (inString) {
            if (*c == '\\') {
                if (++c == end) break;
            } else if (*c == '"') {
                inString = false;
            }
        } else if (*c == '"') {
            inString = true;
        } else if (*c == '[' || *c == '{') {
            if (++depth > kMaxJsonDepth) return true;
        } else if (*c == ']' || *c == '}') {
            --depth;
        }
    }
    return false;
}
}  // namespace

bool nestsTooDeep(QByteArrayView text) { return deeperThanLimit(text.data(), text.data() + text.size()); }

bool nestsTooDeep(QStringView text) { return deeperThanLimit(text.utf16(), text.utf16() + text.size()); }
