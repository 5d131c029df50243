#pragma once
// Reading a decoded slip in the print tests.
#include "support/EscPosDecoder.h"

#include <QStringList>

// Each expected text found after the one before (later on its line, or on a later line).
inline bool inOrder(const QStringList &grids, const QStringList &expected, QString *missing)
{
    int at = 0;
    qsizetype from = 0;
    for (const QString &e : expected) {
        qsizetype found = -1;
        while (at < grids.size() && (found = grids[at].indexOf(e, from)) < 0) {
            ++at;
            from = 0;
        }
        if (at == grids.size()) {
            *missing = e;
            return false;
        }
        from = found + e.size();
    }
    return true;
}

// The first span holding the text.
inline const DecodedSpan *spanWith(const DecodedSlip &slip, const QString &text)
{
    for (const DecodedLine &line : slip.lines)
        for (const DecodedSpan &span : line.spans)
            if (span.text.trimmed() == text) return &span;
    return nullptr;
}
