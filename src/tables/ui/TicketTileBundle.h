#pragma once
// One table on the plan or in the picker: its TableButton under the tile's
// gestures. A tap opens the table through the host's handler once no second
// tap followed within the double-tap interval; an inactive table has no tap.
// A double tap switches the table active or inactive; holding the tile for
// 500 ms picks it up: a 150 x 150 copy follows the finger while the tile in
// place shows at half opacity, and releasing it over a tile (itself
// included) hands it to that tile's drop handler. By default both go to
// TableDrop. Names: "tableTile.<table id>", the copy "tableTile.drag".
#include "data/TableDataModel.h"
#include "tables/TableState.h"

#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

class TableButton;

class TicketTileBundle : public QWidget {
    Q_OBJECT
public:
    using TapHandler = std::function<void(const TableDataModel &)>;
    using DropHandler = std::function<void(const TableDataModel &dragged, const TableDataModel &target)>;
    struct Gestures {
        TapHandler onTap = {};
        TapHandler onDoubleTap = {};  // none: TableDrop::toggleActive
        DropHandler onDrop = {};      // none: TableDrop::drop
    };
    TicketTileBundle(TableDataModel table, const TableState &state, bool dark, TapHandler onTap, QWidget *parent = nullptr);
    TicketTileBundle(TableDataModel table, const TableState &state, bool dark, Gestures gestures, QWidget *parent = nullptr);
    ~TicketTileBundle() override;

    const TableDataModel &table() const { return m_table; }
    TableButton *face() const { return m_face; }
    bool isDragging() const { return m_ghost != nullptr; }
    // A tap still waiting out the double-tap interval: the ms it has left, or -1.
    int pendingTapMs() const { return m_singleTap.isActive() ? m_singleTap.remainingTime() : -1; }
    // Takes over such a tap of the tile this one replaces.
    void resumeTap(int ms);

    static constexpr int kLongPressMs = 500;
    static constexpr int kDragSize = 150;
    static constexpr qreal kDraggedOpacity = 0.5;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void startDrag();
    void moveGhost(const QPoint &globalPos);
    void endDrag(const QPoint &globalPos);
    // The tile under a point of the screen, this one included; none over anything else.
    TicketTileBundle *tileAt(const QPoint &globalPos) const;

    TableDataModel m_table;
    Gestures m_gestures;
    TableButton *m_face = nullptr;
    QTimer m_singleTap;
    QTimer m_hold;
    bool m_secondTap = false;
    QPoint m_grasp;             // where the tile was pressed, in its own coordinates
    QPoint m_lastGlobal;        // the finger, while pressed
    QPoint m_ghostHotSpot;      // the grasp point on the copy
    QPointer<QWidget> m_ghost;  // the copy under the finger
};
