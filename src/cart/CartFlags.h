#pragma once
// How the cart reads the catalogue's loose fields: one reading everywhere.
#include <QString>
#include <QtGlobal>
#include <optional>

namespace cartflags {
// Catalogue switches are stored as 2 for on.
inline bool on(const std::optional<qint64> &flag) { return flag == 2; }
inline bool filled(const std::optional<QString> &text) { return text && !text->isEmpty(); }
// A line of a combo carries the combo's batch.
template <class Line>
bool inCombo(const Line &line) { return filled(line->comboBatch); }
}  // namespace cartflags
