#pragma once
// The pieces the shift lists share: rows of cells with the lists' margins, a
// heading of bold column heads, and emptying the rows before a redraw.
#include <QStringList>
#include <span>

class Page;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace ListRows {
// A row of cells laid into `parent`.
QHBoxLayout *columns(QWidget *parent);
// The bold heads, each with its share of the row; named "<screen>.heading".
QWidget *heading(const Page &page, const QStringList &heads, std::span<const int> stretch, int pixelSize);
// Deletes every row above the column's closing stretch.
void clear(QVBoxLayout *rows);
}  // namespace ListRows
