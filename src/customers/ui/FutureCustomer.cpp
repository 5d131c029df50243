#include "customers/ui/FutureCustomer.h"

#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "sales/CustomerObject.h"
#include "platform/Get.h"
#include "platform/Spawn.h"

#include <QPainter>
#include <QPointer>

namespace {
constexpr double kPixelsPerSecond = 80;
constexpr int kFrameMs = 33;
constexpr int kGap = 40;  // between the end of the name and its next pass
}  // namespace

FutureCustomer::FutureCustomer(std::optional<QString> customerId, double size, int weight, QWidget *parent)
    : QWidget(parent)
{
    QFont f = font();
    f.setPixelSize(qMax(1, qRound(size)));
    f.setWeight(static_cast<QFont::Weight>(weight));
    setFont(f);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_tick.setInterval(kFrameMs);
    connect(&m_tick, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    auto *db = Get::find<DatabaseController>();
    if (!customerId || customerId->isEmpty() || !db) return;
    QPointer<FutureCustomer> self(this);
    spawn([](DatabaseController *db, std::optional<QString> id, QPointer<FutureCustomer> self) -> QCoro::Task<void> {
        const std::optional<CustomerObject> customer = co_await db->people().getCustomerById(id);
        if (self && customer) self->setText(customer->name);
    }(db, customerId, self),
        QStringLiteral("FutureCustomer"));
}

QSize FutureCustomer::sizeHint() const
{
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(m_text), fm.height()};
}

void FutureCustomer::setText(const QString &text)
{
    m_text = text;
    updateGeometry();
    updateScrolling();
    update();
}

void FutureCustomer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateScrolling();
}

void FutureCustomer::updateScrolling()
{
    const bool tooLong = QFontMetrics(font()).horizontalAdvance(m_text) > width();
    if (tooLong && !m_tick.isActive()) {
        m_since.start();
        m_tick.start();
    } else if (!tooLong) {
        m_tick.stop();
    }
}

void FutureCustomer::paintEvent(QPaintEvent *)
{
    if (m_text.isEmpty()) return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    const int advance = QFontMetrics(font()).horizontalAdvance(m_text);
    const QRect line(0, 0, advance, height());
    if (!m_tick.isActive()) {
        p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, m_text);
        return;
    }
    const int period = advance + kGap;
    const int offset = static_cast<int>(m_since.elapsed() * kPixelsPerSecond / 1000) % period;
    p.drawText(line.translated(-offset, 0), Qt::AlignLeft | Qt::AlignVCenter, m_text);
    p.drawText(line.translated(period - offset, 0), Qt::AlignLeft | Qt::AlignVCenter, m_text);
}
