#pragma once
// The text-size tables of the printer record's size fields.
#include <QString>
#include <optional>

class FontSize {
public:
    // "1".."8" give that size; any other text none.
    static std::optional<int> getKOTSize(const QString &text);
    // The bill font: "7" is size 2, anything else 1.
    static int getSize(const QString &text);
};
