#include "platform/ui/ResponsiveScaler.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>

ResponsiveScaler::ResponsiveScaler(int minimumWidth, QWidget *parent)
    : QGraphicsView(parent), m_minimumWidth(minimumWidth)
{
    setObjectName(QStringLiteral("responsiveScaler"));
    setScene(new QGraphicsScene(this));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

ResponsiveScaler::~ResponsiveScaler()
{
    // The content belongs to whoever gave it; the scene must not delete it.
    if (m_proxy && m_content) m_proxy->setWidget(nullptr);
}

void ResponsiveScaler::setContent(QWidget *content)
{
    if (m_content) takeContent();
    if (!content) return;
    m_content = content;
    m_proxy = scene()->addWidget(content);
    relayout();
}

QWidget *ResponsiveScaler::takeContent()
{
    QWidget *content = m_content;
    if (m_proxy) {
        if (content) m_proxy->setWidget(nullptr);
        scene()->removeItem(m_proxy);
        delete m_proxy;
        m_proxy = nullptr;
    }
    m_content = nullptr;
    if (content) content->setParent(nullptr);
    return content;
}

void ResponsiveScaler::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    relayout();
}

void ResponsiveScaler::relayout()
{
    if (!m_content || !m_proxy) return;
    const QSize view = viewport()->size();
    if (view.width() <= 0 || view.height() <= 0) return;
    const int logicalWidth = qMax(m_minimumWidth, view.width());
    m_scale = static_cast<qreal>(view.width()) / logicalWidth;
    const int logicalHeight = qRound(view.height() / m_scale);
    m_proxy->setPos(0, 0);
    m_proxy->resize(logicalWidth, logicalHeight);
    scene()->setSceneRect(0, 0, logicalWidth, logicalHeight);
    setTransform(QTransform::fromScale(m_scale, m_scale));
}
