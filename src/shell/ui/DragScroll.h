#pragma once
// Lists and pages scroll when dragged by a finger or the mouse, as on the
// touch screens the terminal runs on. A stylus never drags: it writes and taps.
class QAbstractScrollArea;

namespace DragScroll {
// Drags on the area's viewport move its scroll bars; a press that ends where
// it started still reaches the widget beneath as a click.
void enable(QAbstractScrollArea *area);
}  // namespace DragScroll
