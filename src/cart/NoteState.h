#pragma once
// The note dialog's own behaviour, for the ticket note and a line's kitchen
// note: the price text it starts with, the quick notes it offers and the
// pick-up mark a chosen delay writes into the note.
#include "catalogue/QuickNoteRoot.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace NoteState {
// The note price as the price field starts: the shortest decimal above 0, else "".
QString initialPrice(std::optional<double> price);
// Line notes offer the stored quick notes only with "ShowQuickNote" on; the
// ticket note always does. Store order, deleted ones left out.
std::vector<QuickNoteRoot> getQuickNotes(bool lineNote);
// ", " and the quick note, also on an empty note.
QString withQuickNote(const QString &note, const QString &quickNote);
// The note with its pick-up mark (from its first to its last "|") replaced
// by "| Pick-Up in <minutes> min - <now + minutes as hh : mm aa>|" at its end.
// Minutes that are not a whole number count as 0.
QString withPickupMark(const QString &note, const QString &minutes, const QDateTime &now);
}  // namespace NoteState
