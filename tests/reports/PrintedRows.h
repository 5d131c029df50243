#pragma once
// A report printout's lines as "label|value" texts; a label that wraps under
// its row (one span at the left edge below a row of columns) joins its row's
// label again.
#include "support/EscPosDecoder.h"

#include <QStringList>

inline QStringList printedRows(const DecodedSlip &slip)
{
    QStringList out;
    const DecodedLine *previous = nullptr;
    for (const DecodedLine &line : slip.lines) {
        const bool rule = !line.spans.isEmpty() && line.spans.front().text.size() == 48
            && (line.spans.front().text == QString(48, '-') || line.spans.front().text == QString(48, '*'));
        const bool wrapped = previous && previous->spans.size() >= 2 && line.spans.size() == 1
            && line.spans.front().cell == 0 && !rule && !out.isEmpty();
        if (wrapped) {
            QString &row = out.last();
            row.insert(row.indexOf('|'), ' ' + line.spans.front().text.trimmed());
            continue;
        }
        out << line.texts();
        previous = &line;
    }
    return out;
}
