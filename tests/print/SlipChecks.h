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

// Where each printed line fails to stand on the paper as columns: a span
// running past the line's 48 cells, or into the next span with no blank cell
// between them ("5.135.13"). Empty when every line lines up.
inline QString misaligned(const DecodedSlip &slip)
{
    for (const DecodedLine &line : slip.lines) {
        int end = -1;  // the cell after the last span so far
        for (const DecodedSpan &span : line.spans) {
            QString text = span.text;
            while (text.endsWith(u' ')) text.chop(1);
            if (text.isEmpty()) continue;
            int cells = 0;
            for (const QChar ch : text) cells += span.width * (span.chinese && ch.unicode() > 0xff ? 2 : 1);
            if (end >= 0 && span.cell <= end && !span.text.startsWith(u' '))
                return "no blank before \"" + span.text + "\" in \"" + line.texts() + "\"";
            end = span.cell + cells;
            if (end > 48) return "\"" + line.texts() + "\" runs past the line";
        }
    }
    return {};
}
