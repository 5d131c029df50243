#include "tables/ui/TicketTileBundle.h"

#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "tables/TableDrop.h"
#include "tables/ui/TableButton.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <utility>

namespace {
TicketTileBundle::Gestures withDefaults(TicketTileBundle::Gestures g)
{
    if (!g.onDoubleTap)
        g.onDoubleTap = [](const TableDataModel &table) {
            spawn(TableDrop::toggleActive(table), QStringLiteral("TicketTileBundle.doubleTap"));
        };
    if (!g.onDrop)
        g.onDrop = [](const TableDataModel &dragged, const TableDataModel &target) {
            spawn(TableDrop::drop(dragged, target), QStringLiteral("TicketTileBundle.drop"));
        };
    return g;
}
}  // namespace

TicketTileBundle::TicketTileBundle(TableDataModel table, const TableState &state, bool dark, TapHandler onTap, QWidget *parent)
    : TicketTileBundle(std::move(table), state, dark, Gestures{.onTap = std::move(onTap)}, parent)
{
}

TicketTileBundle::TicketTileBundle(TableDataModel table, const TableState &state, bool dark, Gestures gestures, QWidget *parent)
    : QWidget(parent), m_table(std::move(table)), m_gestures(withDefaults(std::move(gestures)))
{
    setObjectName(QStringLiteral("tableTile.%1").arg(m_table.table.id));
    // An inactive table is switched by a double tap, never opened by a tap.
    if (!m_table.table.isActive()) m_gestures.onTap = nullptr;
    m_face = new TableButton(m_table, state, dark, this);
    m_singleTap.setSingleShot(true);
    connect(&m_singleTap, &QTimer::timeout, this, [this] {
        if (m_gestures.onTap) m_gestures.onTap(m_table);
    });
    m_hold.setParent(this);  // found by name, like the tile
    m_hold.setObjectName(objectName() + QStringLiteral(".hold"));
    m_hold.setSingleShot(true);
    connect(&m_hold, &QTimer::timeout, this, &TicketTileBundle::startDrag);
}

TicketTileBundle::~TicketTileBundle()
{
    // The copy lives on the window, which may outlast this tile (a reload mid-drag).
    delete m_ghost;
}

void TicketTileBundle::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_face->setGeometry(rect());
}

void TicketTileBundle::resumeTap(int ms)
{
    if (m_gestures.onTap) m_singleTap.start(std::max(ms, 0));
}

void TicketTileBundle::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    m_grasp = event->position().toPoint();
    m_lastGlobal = event->globalPosition().toPoint();
    m_hold.start(Timing::scaled(kLongPressMs));
}

void TicketTileBundle::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    m_lastGlobal = event->globalPosition().toPoint();
    if (m_ghost) {
        moveGhost(m_lastGlobal);
        return;
    }
    // A finger that slides away is no long press.
    if (m_hold.isActive() && (event->position().toPoint() - m_grasp).manhattanLength() > QApplication::startDragDistance())
        m_hold.stop();
}

void TicketTileBundle::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    m_hold.stop();
    if (m_ghost) {
        endDrag(event->globalPosition().toPoint());
        m_secondTap = false;
        return;
    }
    // The release that ends a double tap starts nothing.
    if (std::exchange(m_secondTap, false)) return;
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()) || !m_gestures.onTap) return;
    m_singleTap.start(Timing::scaled(QApplication::doubleClickInterval()));
}

void TicketTileBundle::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second tap of a double tap: the first one was no single tap.
    event->accept();
    m_singleTap.stop();
    m_hold.stop();
    m_secondTap = true;
    if (event->button() == Qt::LeftButton && m_gestures.onDoubleTap) m_gestures.onDoubleTap(m_table);
}

void TicketTileBundle::startDrag()
{
    QWidget *top = window();
    if (!top || m_ghost) return;
    m_singleTap.stop();
    const QSize size(kDragSize, kDragSize);
    auto *ghost = new QLabel(top);
    ghost->setObjectName(QStringLiteral("tableTile.drag"));
    ghost->setAttribute(Qt::WA_TransparentForMouseEvents);
    ghost->setFixedSize(size);
    ghost->setPixmap(grab().scaled(size * devicePixelRatioF(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    ghost->setScaledContents(true);
    // The grasped point of the tile stays under the finger on the smaller copy.
    m_ghostHotSpot = QPoint(width() > 0 ? m_grasp.x() * kDragSize / width() : 0,
        height() > 0 ? m_grasp.y() * kDragSize / height() : 0);
    m_ghost = ghost;
    moveGhost(m_lastGlobal);
    ghost->show();
    ghost->raise();
    auto *dim = new QGraphicsOpacityEffect(this);
    dim->setOpacity(kDraggedOpacity);
    setGraphicsEffect(dim);
}

void TicketTileBundle::moveGhost(const QPoint &globalPos)
{
    if (!m_ghost) return;
    m_ghost->move(m_ghost->parentWidget()->mapFromGlobal(globalPos) - m_ghostHotSpot);
}

void TicketTileBundle::endDrag(const QPoint &globalPos)
{
    delete m_ghost;
    setGraphicsEffect(nullptr);
    TicketTileBundle *target = tileAt(globalPos);
    if (!target || !target->m_gestures.onDrop) return;
    // The receiving tile decides; both models are copies, so a reload that
    // rebuilds the tiles meanwhile leaves them whole.
    const TableDataModel dragged = m_table;
    const TableDataModel receiving = target->m_table;
    target->m_gestures.onDrop(dragged, receiving);
}

TicketTileBundle *TicketTileBundle::tileAt(const QPoint &globalPos) const
{
    QWidget *top = window();
    if (!top) return nullptr;
    for (QWidget *w = top->childAt(top->mapFromGlobal(globalPos)); w; w = w->parentWidget())
        if (auto *tile = qobject_cast<TicketTileBundle *>(w)) return tile;
    return nullptr;
}
