#include "online/ui/OrderGridTile.h"

#include "online/OrderGridTileTexts.h"
#include "online/ui/OnlinePictures.h"
#include "online/ui/OnlineOrderSelectedTile.h"
#include "platform/ui/Navigator.h"
#include "shell/ui/FutureTable.h"
#include "shell/ui/UiUtil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace grid_tile_ui {
// One line, cut with an ellipsis when it does not fit.
class TileElidedLabel : public QLabel {
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override { return QSize(20, QLabel::minimumSizeHint().height()); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        p.drawText(rect(), int(alignment()), fontMetrics().elidedText(text(), Qt::ElideRight, width()));
    }
};

template <class L = QLabel>
L *tileText(const QString &text, int size, const QColor &ink, QWidget *parent, bool bold = false)
{
    auto *l = new L(text, parent);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setPixelSize(size);
    f.setBold(bold);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, ink);
    l->setPalette(pal);
    return l;
}

void tilePaint(QLabel *label, const QColor &ink)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, ink);
    label->setPalette(pal);
}
}  // namespace grid_tile_ui

using namespace grid_tile_ui;

OrderGridTile::OrderGridTile(TicketsObject ticket, qint64 nowMs, QWidget *parent) : QWidget(parent), m_ticket(std::move(ticket))
{
    const QString id = QStringLiteral("orderGrid.tile.") + m_ticket.ticketId;
    setObjectName(id);
    const auto part = [&](QWidget *w, const char *name) {
        w->setObjectName(id + QLatin1Char('.') + QLatin1String(name));
        return w;
    };
    const OrderGridTileTexts x = OrderGridTileTexts::of(m_ticket, nowMs);
    const UiUtil::ThemeColors t = UiUtil::theme();
    const QColor black = UiUtil::color(UiUtil::Colors::black);
    const QColor white = UiUtil::color(UiUtil::Colors::white);
    const auto tone = [&](OrderGridTileTexts::Tone v) { return v == OrderGridTileTexts::Tone::Good ? t.success : t.danger; };

    setFixedHeight(OrderGridTileTexts::kTileHeight);
    setMinimumWidth(OrderGridTileTexts::kMinTileWidth);
    setAttribute(Qt::WA_StyledBackground, true);
    UiUtil::setBoxStyle(this, white, 6, QColor(), t.softEdge);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 4, 0, 0);
    v->setSpacing(1);

    auto *head = new QHBoxLayout();
    head->setContentsMargins(8, 0, 8, 0);
    head->setSpacing(4);
    head->addWidget(part(tileText<TileElidedLabel>(x.name, 15, black, this, true), "name"), 1);
    if (x.uber) {
        auto *badge = new QLabel(this);
        badge->setPixmap(OnlinePictures::picture(OnlinePictures::uberEats, QSize(55, 20), black));
        badge->setFixedSize(55, 20);
        head->addWidget(part(badge, "uber"));
    }
    head->addWidget(part(tileText(QStringLiteral("\U0001F374 ") + x.type, 14, black, this), "type"));
    if (x.tableId) {
        auto *table = new FutureTableName(x.tableId, false, 14, this);
        tilePaint(table, black);
        head->addWidget(part(table, "table"));
    }
    v->addLayout(head);

    auto *middle = new QVBoxLayout();
    middle->setContentsMargins(8, 0, 8, 0);
    middle->setSpacing(0);
    middle->addWidget(part(tileText(x.deliveryType, 15, black, this), "deliveryType"));
    if (x.dueRow) middle->addWidget(part(tileText(QStringLiteral("\U0001F552 ") + *x.dueRow, 14, black, this), "due"));
    if (x.tableId) {
        auto *big = new FutureTableName(x.tableId, false, 20, this);
        tilePaint(big, black);
        middle->addWidget(part(big, "bigTable"));
    }
    if (x.agreedRow) middle->addWidget(part(tileText(*x.agreedRow, 14, black, this), "agreed"));
    v->addLayout(middle);
    v->addStretch(1);

    auto *foot = new QWidget(this);
    foot->setObjectName(id + QStringLiteral(".footer"));
    foot->setAttribute(Qt::WA_StyledBackground, true);
    UiUtil::setBoxStyle(foot, UiUtil::color(UiUtil::Colors::grey800), 0);
    foot->setFixedHeight(32);
    auto *f = new QHBoxLayout(foot);
    f->setContentsMargins(8, 0, 8, 0);
    f->setSpacing(10);
    f->addWidget(part(tileText(x.total, 18, white, foot, true), "total"));
    f->addWidget(part(tileText(x.status, 15, tone(x.statusTone), foot, true), "status"));
    f->addStretch(1);
    f->addWidget(part(tileText(QStringLiteral("\U0001F552 ") + x.minutesLeft, 16, tone(x.minutesTone), foot, true), "minutes"));
    v->addWidget(foot);
}

void OrderGridTile::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    event->accept();
}

void OrderGridTile::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool tapped = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (!tapped) return;
    if (Navigator *nav = Navigator::of(this)) OnlineOrderSelectedTile::open(*nav, m_ticket);
}
