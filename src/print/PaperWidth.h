#pragma once
// The paper's width in dots and the rule length a printer record asks for
// (its meta_data "pw" and "hr"). The width last set is kept for the process:
// a slip without a printer record of its own prints at it.
#include <QString>
#include <optional>

struct PrinterGeometry {
    int width = 0;                  // dots
    std::optional<int> ruleLength;  // characters; none: a full line
};

namespace PaperWidth {
// 558 dots until a printer's "pw" sets another.
int lastSet();
// Reads meta_data in order: not JSON or null counts as "{}"; without a "pw"
// text width and rule stay as they are; a "pw" that does not parse to a
// positive number restores 558 dots. Records the width as the last set.
PrinterGeometry fromMetaData(const std::optional<QString> &metaData);
// The width of a fresh process.
void resetForTest();
}  // namespace PaperWidth
