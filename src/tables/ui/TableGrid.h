#pragma once
// The tables of one floor: in a grid whose column count follows the setting or
// the width, or in the free layout, where each table keeps a box of its own
// that staff move and resize by eight handles in edit mode `Move`. Names:
// "tableGrid", its tiles "tableTile.<id>", in `Move` the handles
// "tableGrid.<id>.handle.<topLeft|top|topRight|right|bottomRight|bottom|bottomLeft|left>"
// and the box itself "tableGrid.<id>.move".
#include "data/TableDataModel.h"
#include "tables/TableGridMode.h"
#include "tables/ui/TicketTileBundle.h"

#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <functional>

class TableGrid : public QScrollArea {
    Q_OBJECT
public:
    struct Inputs {
        QList<TableDataModel> tables;
        TicketTileBundle::TapHandler onTap;
        std::function<void()> onChange;  // after a box moved or was resized
        QString columns = QStringLiteral("auto");
        bool capture = false;
        bool freeLayout = false;
        tableGrid mode = tableGrid::None;
    };
    explicit TableGrid(Inputs inputs, QWidget *parent = nullptr);

    // The host rebuilds the grid with the list it shows.
    void setTables(const QList<TableDataModel> &tables);
    int columns() const { return m_columns; }
    const QList<TableDataModel> &tables() const { return m_inputs.tables; }

    // The box of a table, its edges as stored (a flipped box keeps them crossed).
    void setTablePosition(int index, const QRectF &edges);

    static constexpr int kHandleSize = 24;
    static constexpr int kMargin = 20;
    static constexpr int kGap = 10;
    static constexpr double kCellAspect = 1.2;
    static constexpr qint64 kCaptureDelayMs = 2000;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void build();
    void layOut();
    void capture(QPointer<TicketTileBundle> tile, qint64 tableId);

    Inputs m_inputs;
    QWidget *m_canvas = nullptr;
    QList<TicketTileBundle *> m_tiles;
    QList<QList<QWidget *>> m_handles;  // per table, in `Move`
    int m_columns = 0;
};
