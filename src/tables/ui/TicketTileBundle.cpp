#include "tables/ui/TicketTileBundle.h"

#include "platform/Timing.h"
#include "tables/ui/TableButton.h"

#include <QApplication>
#include <QMouseEvent>
#include <utility>

TicketTileBundle::TicketTileBundle(TableDataModel table, const TableState &state, bool dark, TapHandler onTap, QWidget *parent)
    : QWidget(parent), m_table(std::move(table))
{
    setObjectName(QStringLiteral("tableTile.%1").arg(m_table.table.id));
    // An inactive table is switched by a double tap, never opened by a tap.
    if (m_table.table.isActive()) m_onTap = std::move(onTap);
    m_face = new TableButton(m_table, state, dark, this);
    m_singleTap.setSingleShot(true);
    connect(&m_singleTap, &QTimer::timeout, this, [this] {
        if (m_onTap) m_onTap(m_table);
    });
}

void TicketTileBundle::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_face->setGeometry(rect());
}

void TicketTileBundle::mousePressEvent(QMouseEvent *event) { event->accept(); }

void TicketTileBundle::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // The release that ends a double tap starts nothing.
    if (std::exchange(m_secondTap, false)) return;
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()) || !m_onTap) return;
    m_singleTap.start(Timing::scaled(QApplication::doubleClickInterval()));
}

void TicketTileBundle::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second tap of a double tap: the first one was no single tap.
    event->accept();
    m_singleTap.stop();
    m_secondTap = true;
}
