#include "tables/ui/Selector.h"

#include "customers/ui/FutureCustomer.h"
#include "platform/Clock.h"
#include "platform/Spawn.h"
#include "platform/ui/TouchButton.h"
#include "sales/Totals.h"
#include "shell/ui/FutureTable.h"
#include "shell/ui/UiUtil.h"
#include "tables/TicketTile.h"

#include <QCoro/QCoroSignal>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

QLabel *label(const QString &text, int pixels, bool bold, QWidget *parent, const QString &name = {})
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    if (!name.isEmpty()) l->setObjectName(name);
    QFont f = l->font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    l->setFont(f);
    return l;
}

// The big mark over a voided (a red cross) or refunded (green arrows) ticket.
class StatusMark : public QWidget {
public:
    enum Kind {
        Void,
        Refund
    };
    StatusMark(Kind kind, QWidget *parent) : QWidget(parent), m_kind(kind)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(kind == Void ? QStringLiteral("selector.void") : QStringLiteral("selector.refund"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal side = qMin(width(), height()) * 0.8;
        const QRectF box(QPointF((width() - side) / 2, (height() - side) / 2), QSizeF(side, side));
        if (m_kind == Void) {
            p.setPen(QPen(UiUtil::withOpacity(UiUtil::theme().danger, 0.8), side / 10, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(box.topLeft(), box.bottomRight());
            p.drawLine(box.topRight(), box.bottomLeft());
            return;
        }
        const QColor green = UiUtil::withOpacity(UiUtil::theme().success, 0.8);
        p.setPen(QPen(green, side / 12, Qt::SolidLine, Qt::RoundCap));
        const QRectF ring = box.adjusted(side * 0.15, side * 0.15, -side * 0.15, -side * 0.15);
        p.drawArc(ring, 30 * 16, 150 * 16);
        p.drawArc(ring, 210 * 16, 150 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        const qreal head = side / 8;
        for (const QPointF &tip : {QPointF(ring.left(), ring.center().y()), QPointF(ring.right(), ring.center().y())}) {
            const qreal dir = tip.x() < ring.center().x() ? 1 : -1;
            QPainterPath arrow;
            arrow.moveTo(tip + QPointF(-head, -dir * head * 0.2));
            arrow.lineTo(tip + QPointF(head, -dir * head * 0.2));
            arrow.lineTo(tip + QPointF(0, dir * head));
            arrow.closeSubpath();
            p.drawPath(arrow);
        }
    }

private:
    Kind m_kind;
};

// A small clock face in the tile's text colour.
QLabel *clock(const QColor &colour, QWidget *parent)
{
    constexpr int size = 16;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 1.6));
    p.drawEllipse(QRectF(1.5, 1.5, size - 3, size - 3));
    p.drawLine(QPointF(size / 2.0, size / 2.0), QPointF(size / 2.0, 4));
    p.drawLine(QPointF(size / 2.0, size / 2.0), QPointF(size - 5, size / 2.0));
    auto *label = new QLabel(parent);
    label->setPixmap(pixmap);
    return label;
}

// The typed time entry, starting at the current time; none when cancelled.
QCoro::Task<std::optional<QTime>> askTime(QWidget *parent)
{
    auto *dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("selector.timePicker"));
    auto *column = new QVBoxLayout(dialog);
    auto *edit = new QTimeEdit(QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).time(), dialog);
    edit->setObjectName(QStringLiteral("selector.timePicker.time"));
    edit->setDisplayFormat(QStringLiteral("hh:mm AP"));
    QFont f = edit->font();
    f.setPixelSize(28);
    edit->setFont(f);
    column->addWidget(edit);
    auto *buttons = new QHBoxLayout;
    auto *cancel = new TouchButton(QStringLiteral("Cancel"), dialog);
    cancel->setObjectName(QStringLiteral("selector.timePicker.cancel"));
    auto *ok = new TouchButton(QStringLiteral("OK"), dialog);
    ok->setObjectName(QStringLiteral("selector.timePicker.ok"));
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    column->addLayout(buttons);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QPointer<QDialog> alive(dialog);
    dialog->open();
    const int result = co_await qCoro(dialog, &QDialog::finished);
    if (!alive) co_return std::nullopt;
    const QTime picked = edit->time();
    dialog->deleteLater();
    if (result != QDialog::Accepted) co_return std::nullopt;
    co_return picked;
}
}  // namespace

std::pair<QColor, QColor> Selector::fill(bool selected, bool dark)
{
    const UiUtil::ThemeColors t = UiUtil::themeFor(dark);
    if (selected) return {t.brandLight, t.brand};
    return {t.surface, t.surface};
}

Selector::Selector(TicketsObject ticket, std::function<void()> onTap, bool selected, QWidget *parent)
    : QWidget(parent), m_ticket(std::move(ticket)), m_onTap(std::move(onTap)), m_selected(selected), m_dark(UiUtil::isDark())
{
    setObjectName(QStringLiteral("selector.") + m_ticket.ticketId);
    m_hold.setSingleShot(true);
    m_hold.setInterval(TouchButton::kLongPressMs);
    connect(&m_hold, &QTimer::timeout, this, [this] { m_held = true; });

    // Text on the primary fill stays dark; on the plain tile it follows the theme.
    QPalette pal = palette();
    const UiUtil::ThemeColors t = UiUtil::themeFor(m_dark);
    pal.setColor(QPalette::WindowText, m_selected ? t.onLight : t.text);
    setPalette(pal);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(4);

    auto *top = new QHBoxLayout;
    if (m_ticket.customer) {
        top->addWidget(label(m_ticket.customer->name, 18, true, this, QStringLiteral("selector.customer")), 1);
    } else {
        auto *customer = new FutureCustomer(m_ticket.customerId, 18, QFont::Bold, this);
        customer->setObjectName(QStringLiteral("selector.customer"));
        top->addWidget(customer, 1);
    }
    if (m_ticket.order_state && !m_ticket.order_state->isEmpty())
        top->addWidget(label(*m_ticket.order_state, 14, true, this, QStringLiteral("selector.kitchenState")), 0, Qt::AlignTop | Qt::AlignRight);
    column->addLayout(top);

    auto *second = new QHBoxLayout;
    second->setSpacing(6);
    second->addWidget(label(m_ticket.shortId.value_or(QString()), 18, true, this, QStringLiteral("selector.shortId")), 1);
    auto *typeBox = new QHBoxLayout;
    typeBox->setSpacing(6);
    typeBox->addWidget(label(TicketTile::getName(m_ticket.ticketType), 18, false, this, QStringLiteral("selector.type")));
    if (TicketTile::showsTable(m_ticket)) {
        auto *table = new FutureTableName(m_ticket.tableId, false, 20, this);
        table->setObjectName(QStringLiteral("selector.table"));
        typeBox->addWidget(table);
    }
    typeBox->addStretch(1);
    second->addLayout(typeBox, 3);
    auto *timeBox = new QHBoxLayout;
    timeBox->setSpacing(4);
    timeBox->addWidget(clock(palette().color(QPalette::WindowText), this));
    timeBox->addWidget(label(TicketTile::tryParseDate(m_ticket.createAt), 16, false, this, QStringLiteral("selector.time")));
    timeBox->addStretch(1);
    second->addLayout(timeBox, 2);
    // A ticket not stored (an online order not yet accepted) carries its own lines.
    const std::optional<QList<OrderModel>> lines =
        m_ticket.orders.isEmpty() ? std::nullopt : std::optional<QList<OrderModel>>(m_ticket.orders);
    auto *amount = new TouchButton(QStringLiteral("$") + utils::fixed2(utils::ticketPrice(m_ticket, lines)), this);
    amount->setObjectName(QStringLiteral("selector.amount"));
    amount->setAttribute(Qt::WA_TransparentForMouseEvents);
    amount->setBackground(Qt::transparent);
    amount->setLabelColor(palette().color(QPalette::WindowText));
    amount->setFontPixelSize(18);
    amount->setBold(true);
    amount->setShrinkToFit(true);
    amount->setPadding(QMargins(0, 0, 0, 0));
    amount->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    second->addWidget(amount, 1);
    column->addLayout(second);

    if (m_ticket.co_ref_note) {
        auto *note = label(*m_ticket.co_ref_note, 14, false, this, QStringLiteral("selector.note"));
        QFont f = note->font();
        f.setItalic(true);
        note->setFont(f);
        column->addWidget(note);
    }

    const QString status = m_ticket.ticketStatus.value_or(QString());
    if (status == QStringLiteral("VOID")) m_mark = new StatusMark(StatusMark::Void, this);
    if (status == QStringLiteral("REFUND")) m_mark = new StatusMark(StatusMark::Refund, this);
}

void Selector::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_mark) {
        m_mark->setGeometry(rect());
        m_mark->raise();
    }
}

void Selector::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto [from, to] = fill(m_selected, m_dark);
    QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawRoundedRect(rect(), 8, 8);
}

void Selector::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    m_held = false;
    m_hold.start();
    event->accept();
}

void Selector::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    m_hold.stop();
    event->accept();
    if (m_held) {
        m_held = false;
        showPopupMenu(event->globalPosition().toPoint());
        return;
    }
    if (m_onTap && rect().contains(event->position().toPoint())) m_onTap();
}

void Selector::showPopupMenu(const QPoint &global)
{
    if (m_menu) m_menu->close();
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("selector.menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString id = m_ticket.ticketId;
    menu->addAction(TicketTile::ready, this, [id] { TicketTile::markReady(id); })->setObjectName(QStringLiteral("selector.menu.ready"));
    menu->addAction(TicketTile::completed, this, [id] { TicketTile::markCompleted(id); })->setObjectName(QStringLiteral("selector.menu.completed"));
    menu->addAction(TicketTile::updateReadyTime, this, [this] { pickReadyTime(); })->setObjectName(QStringLiteral("selector.menu.readyTime"));
    m_menu = menu;
    menu->popup(global);
}

void Selector::pickReadyTime()
{
    const QString id = m_ticket.ticketId;
    spawn([](QPointer<Selector> self, QString id) -> QCoro::Task<void> {
        if (!self) co_return;
        const std::optional<QTime> picked = co_await askTime(self->window());
        if (!picked) co_return;
        // The answer decides the snack bar, whether or not the tile still stands.
        co_await TicketTile::updateReadyTimeTo(id, *picked);
    }(QPointer<Selector>(this), id),
        QStringLiteral("Selector.pickReadyTime"));
}
