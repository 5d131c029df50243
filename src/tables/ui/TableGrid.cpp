#include "tables/ui/TableGrid.h"

#include "platform/Timing.h"
#include "shell/ui/UiUtil.h"
#include "tables/TableState.h"

#include <QCoreApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>

namespace {
// Which edges a handle drags; the box's body drags all four.
enum Edge {
    Left = 1,
    Top = 2,
    Right = 4,
    Bottom = 8,
    Body = 15
};

struct HandleSpec {
    const char *name;
    int edges;
};
constexpr HandleSpec kHandles[] = {
    {"topLeft", Top | Left},
    {"top", Top},
    {"topRight", Top | Right},
    {"right", Right},
    {"bottomRight", Bottom | Right},
    {"bottom", Bottom},
    {"bottomLeft", Bottom | Left},
    {"left", Left},
};

TableFlip flipOf(const QRectF &edges)
{
    const bool h = edges.left() > edges.right();
    const bool v = edges.top() > edges.bottom();
    if (h && v) return TableFlip::diagonal;
    if (h) return TableFlip::horizontal;
    if (v) return TableFlip::vertical;
    return TableFlip::none;
}

// A drag point on a box: a corner or side handle, or the body.
class Handle : public QWidget {
public:
    Handle(int edges, std::function<QRectF()> edgesNow, std::function<void(const QRectF &)> moved, QWidget *parent)
        : QWidget(parent), m_edges(edges), m_now(std::move(edgesNow)), m_moved(std::move(moved))
    {
        setCursor(edges == Body ? Qt::SizeAllCursor : Qt::CrossCursor);
        if (edges != Body) resize(TableGrid::kHandleSize, TableGrid::kHandleSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const UiUtil::ThemeColors t = UiUtil::theme();
        if (m_edges == Body) {
            p.setPen(QPen(t.warning, 2, Qt::DashLine));
            p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
            return;
        }
        p.setPen(QPen(t.onColour, 2));
        p.setBrush(t.warning);
        p.drawEllipse(QRectF(rect()).adjusted(5, 5, -5, -5));
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        m_grab = event->globalPosition();
        m_start = m_now();
        m_dragging = true;
        event->accept();
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!m_dragging) return;
        const QPointF d = event->globalPosition() - m_grab;
        QRectF e = m_start;
        if (m_edges & Left) e.setLeft(m_start.left() + d.x());
        if (m_edges & Right) e.setRight(m_start.right() + d.x());
        if (m_edges & Top) e.setTop(m_start.top() + d.y());
        if (m_edges & Bottom) e.setBottom(m_start.bottom() + d.y());
        m_moved(e);
    }
    void mouseReleaseEvent(QMouseEvent *) override { m_dragging = false; }

private:
    int m_edges;
    std::function<QRectF()> m_now;
    std::function<void(const QRectF &)> m_moved;
    QPointF m_grab;
    QRectF m_start;
    bool m_dragging = false;
};
}  // namespace

TableGrid::TableGrid(Inputs inputs, QWidget *parent) : QScrollArea(parent), m_inputs(std::move(inputs))
{
    setObjectName(QStringLiteral("tableGrid"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(m_inputs.freeLayout ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    build();
}

void TableGrid::setTables(const QList<TableDataModel> &tables)
{
    m_inputs.tables = tables;
    build();
}

void TableGrid::build()
{
    m_canvas = new QWidget();
    m_canvas->setObjectName(QStringLiteral("tableGrid.canvas"));
    m_canvas->setAutoFillBackground(false);
    // The plan draws its tiles again whenever a ticket or table changes: a tap
    // still in its double-tap wait carries over, or it would be lost.
    QHash<qint64, int> pendingTaps;
    for (const TicketTileBundle *old : std::as_const(m_tiles))
        if (const int ms = old->pendingTapMs(); ms >= 0) pendingTaps.insert(old->table().table.id, ms);
    m_tiles.clear();
    m_handles.clear();
    const bool dark = UiUtil::isDarkTheme();
    // One read of the floor's bookings and unsent lines for every button.
    const FloorFacts facts = TableStates::currentFloorFacts(m_inputs.tables);
    for (int i = 0; i < m_inputs.tables.size(); ++i) {
        TableDataModel &model = m_inputs.tables[i];
        if (m_inputs.freeLayout) {
            model.rect = TableStates::tablePosition(model.table.id);
            model.flip = flipOf(model.rect);
        }
        auto *tile = new TicketTileBundle(model, TableStates::derive(model, facts), dark, m_inputs.onTap, m_canvas);
        if (const auto pending = pendingTaps.constFind(model.table.id); pending != pendingTaps.constEnd()) tile->resumeTap(*pending);
        m_tiles << tile;
        QList<QWidget *> handles;
        if (m_inputs.freeLayout && m_inputs.mode == tableGrid::Move) {
            const auto now = [this, i] { return m_inputs.tables[i].rect; };
            const auto moved = [this, i](const QRectF &edges) { setTablePosition(i, edges); };
            const QString base = QStringLiteral("tableGrid.%1.").arg(model.table.id);
            auto *body = new Handle(Body, now, moved, m_canvas);
            body->setObjectName(base + QStringLiteral("move"));
            handles << body;
            for (const HandleSpec &spec : kHandles) {
                auto *h = new Handle(spec.edges, now, moved, m_canvas);
                h->setObjectName(base + QStringLiteral("handle.") + QLatin1String(spec.name));
                handles << h;
            }
        }
        m_handles << handles;
        if (m_inputs.capture && !m_inputs.freeLayout) capture(tile, model.table.id);
    }
    setWidget(m_canvas);  // deletes the canvas of the last build
    // setWidget fills the canvas; the plan's floor picture must show through.
    m_canvas->setAutoFillBackground(false);
    layOut();
}

void TableGrid::capture(QPointer<TicketTileBundle> tile, qint64 tableId)
{
    // Outlives the grid on purpose; a cell that is gone by then stores nothing.
    QTimer::singleShot(Timing::scaled(kCaptureDelayMs), QCoreApplication::instance(), [tile, tableId] {
        if (!tile || !tile->isVisible()) return;
        const QPointF topLeft = tile->mapToGlobal(QPointF(0, 0));
        TableStates::setTablePosition(
            tableId, topLeft.x(), topLeft.y(), topLeft.x() + tile->width(), topLeft.y() + tile->height());
    });
}

void TableGrid::setTablePosition(int index, const QRectF &edges)
{
    if (index < 0 || index >= m_inputs.tables.size()) return;
    TableDataModel &model = m_inputs.tables[index];
    model.rect = edges;
    model.flip = flipOf(edges);
    TableStates::setTablePosition(model.table.id, edges.left(), edges.top(), edges.right(), edges.bottom());
    layOut();
    if (m_inputs.onChange) m_inputs.onChange();
}

void TableGrid::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    layOut();
}

void TableGrid::layOut()
{
    if (!m_canvas) return;
    const QSize room = viewport()->size();
    if (m_inputs.freeLayout) {
        QRect used(0, 0, 1, 1);
        for (int i = 0; i < m_tiles.size(); ++i) {
            const QRect box = m_inputs.tables[i].rect.normalized().toRect();
            m_tiles[i]->setGeometry(box);
            m_tiles[i]->raise();
            const QList<QWidget *> &handles = m_handles[i];
            for (int h = 0; h < handles.size(); ++h) {
                QWidget *w = handles[h];
                if (h == 0) {
                    w->setGeometry(box);
                } else {
                    const int edges = kHandles[h - 1].edges;
                    const int x = (edges & Left) ? box.left() : (edges & Right) ? box.right()
                                                                                : box.center().x();
                    const int y = (edges & Top) ? box.top() : (edges & Bottom) ? box.bottom()
                                                                               : box.center().y();
                    w->move(x - kHandleSize / 2, y - kHandleSize / 2);
                }
                w->raise();
            }
            used |= box.adjusted(0, 0, kHandleSize, kHandleSize);
        }
        m_canvas->resize(qMax(used.right(), room.width()), qMax(used.bottom(), room.height()));
        return;
    }
    // The rule reads the whole area, so a scroll bar coming or going never changes the count.
    m_columns = TableStates::columnCount(m_inputs.columns, width(), height());
    const double cellW = std::max(1.0, (room.width() - 2.0 * kMargin - kGap * (m_columns - 1)) / m_columns);
    const double cellH = cellW / kCellAspect;
    const int rows = (static_cast<int>(m_tiles.size()) + m_columns - 1) / m_columns;
    for (int i = 0; i < m_tiles.size(); ++i) {
        const int r = i / m_columns;
        const int c = i % m_columns;
        m_tiles[i]->setGeometry(QRectF(kMargin + c * (cellW + kGap), kMargin + r * (cellH + kGap), cellW, cellH).toRect());
    }
    const double height = 2.0 * kMargin + rows * cellH + std::max(0, rows - 1) * kGap;
    m_canvas->resize(room.width(), static_cast<int>(std::ceil(height)));
}
