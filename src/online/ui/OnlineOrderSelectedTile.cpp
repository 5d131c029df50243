#include "online/ui/OnlineOrderSelectedTile.h"

#include "online/OnlineOrderPaneController.h"
#include "online/OnlineOrderTexts.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/FutureTable.h"

#include <QGraphicsBlurEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <chrono>

namespace order_pane_ui {
constexpr std::chrono::milliseconds kPaneSlide{250};
constexpr int kPaneButton = 52;

// The screen below, drawn where it lay, blurred; a tap on it closes the pane.
class PaneBlurredBelow : public QWidget {
public:
    PaneBlurredBelow(const QPixmap &below, std::function<void()> tapped, QWidget *parent)
        : QWidget(parent), m_below(below), m_tapped(std::move(tapped))
    {
        auto *blur = new QGraphicsBlurEffect(this);
        blur->setBlurRadius(5);
        setGraphicsEffect(blur);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QWidget *nav = Navigator::of(this);
        const QPoint at = nav && nav->isAncestorOf(this) ? mapTo(nav, QPoint(0, 0)) : QPoint();
        p.drawPixmap(-at, m_below);
    }
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        e->accept();
        if (rect().contains(e->position().toPoint())) m_tapped();
    }

private:
    QPixmap m_below;
    std::function<void()> m_tapped;
};

QLabel *paneText(const QString &text, int size, const QColor &ink, QWidget *parent, bool bold = false, bool italic = false)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPixelSize(size);
    f.setBold(bold);
    f.setItalic(italic);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, ink);
    l->setPalette(pal);
    return l;
}
}  // namespace order_pane_ui

using namespace order_pane_ui;

OnlineOrderSelectedTile::OnlineOrderSelectedTile(TicketsObject ticket, QPixmap below, QWidget *parent)
    : Page(QStringLiteral("orderPane"), parent), m_state(new OnlineOrderPaneController(std::move(ticket), this)),
      m_below(std::move(below))
{
    setAutoFillBackground(false);
    setTitle(m_state->ticket().ticketId);
    auto *row = new QHBoxLayout(content());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_blur = name(new PaneBlurredBelow(m_below, [this] { Navigator::close(this); }, content()), QStringLiteral("blur"));
    row->addWidget(m_blur);
    m_column = buildColumn();
    row->addWidget(m_column);
    connect(m_state, &OnlineOrderPaneController::closeRequested, this, [this] { Navigator::close(this); });
    arrange();
}

QWidget *OnlineOrderSelectedTile::buildColumn()
{
    auto *column = name(new QWidget(content()), QStringLiteral("column"));
    column->setAutoFillBackground(true);
    QPalette pal = column->palette();
    pal.setColor(QPalette::Window, colors().pageBackground);
    column->setPalette(pal);
    auto *v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 10);
    v->setSpacing(8);
    v->addWidget(buildHeader());
    v->addWidget(buildLines(), 1);
    v->addWidget(buildActions());
    return column;
}

QWidget *OnlineOrderSelectedTile::buildHeader()
{
    const TicketsObject &t = m_state->ticket();
    const QColor white = UiUtil::color(UiUtil::Colors::white);
    const QColor orange = UiUtil::color(UiUtil::Colors::orange);
    auto *header = name(new QWidget(), QStringLiteral("header"));
    header->setAutoFillBackground(true);
    QPalette pal = header->palette();
    pal.setColor(QPalette::Window, UiUtil::color(UiUtil::Colors::black));
    header->setPalette(pal);
    auto *v = new QVBoxLayout(header);
    v->setContentsMargins(16, 12, 16, 12);
    v->setSpacing(4);
    auto *grid = new QGridLayout();
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(0, 40);
    grid->setColumnStretch(1, 60);
    int n = 0;
    for (const OnlineOrderPaneController::HeaderRow &r : OnlineOrderPaneController::headerRows(t)) {
        QLabel *label = paneText(r.label, 16, white, header);
        label->setObjectName(nameOf(QStringLiteral("row.%1.label").arg(n)));
        grid->addWidget(label, n, 0);
        if (r.table) {
            auto *cell = new QWidget(header);
            auto *h = new QHBoxLayout(cell);
            h->setContentsMargins(0, 0, 0, 0);
            h->setSpacing(0);
            h->addWidget(paneText(QStringLiteral(":  "), 16, white, cell));
            auto *table = new FutureTableName(t.tableId, false, 16, cell);
            table->setObjectName(nameOf(QStringLiteral("row.%1").arg(n)));
            QPalette tp = table->palette();
            tp.setColor(QPalette::WindowText, white);
            table->setPalette(tp);
            h->addWidget(table, 1);
            grid->addWidget(cell, n, 1);
        } else {
            QLabel *value = paneText(r.colon ? QStringLiteral(":  ") + r.value : r.value, 16, white, header);
            value->setObjectName(nameOf(QStringLiteral("row.%1").arg(n)));
            grid->addWidget(value, n, 1);
        }
        ++n;
    }
    v->addLayout(grid);
    auto *rule = new QFrame(header);
    rule->setFrameShape(QFrame::HLine);
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background:%1;border:none;").arg(UiUtil::color(UiUtil::Colors::grey700).name()));
    v->addWidget(rule);
    if (t.customer) {
        const CustomerObject &c = *t.customer;
        auto *who = new QHBoxLayout();
        who->setSpacing(12);
        int i = 0;
        for (const QString &text : {c.name, c.tel, c.email}) {
            QLabel *l = paneText(text, 16, orange, header);
            l->setObjectName(nameOf(QStringLiteral("customer.%1").arg(i++)));
            who->addWidget(l);
        }
        who->addStretch(1);
        v->addLayout(who);
        QLabel *address = paneText(c.addressLine1.value_or(QString()), 15, white, header);
        address->setObjectName(nameOf(QStringLiteral("customer.address")));
        v->addWidget(address);
    }
    return header;
}

QWidget *OnlineOrderSelectedTile::buildLines()
{
    auto *area = name(new QScrollArea(), QStringLiteral("lines"));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *inner = new QWidget(area);
    inner->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    auto *v = new QVBoxLayout(inner);
    v->setContentsMargins(10, 4, 10, 4);
    v->setSpacing(6);
    const QColor black = UiUtil::color(UiUtil::Colors::black);
    const QColor grey = UiUtil::color(UiUtil::Colors::grey700);
    int n = 0;
    for (const OrderModel &line : m_state->ticket().orders) {
        auto *card = name(new QWidget(inner), QStringLiteral("line.%1").arg(n++));
        card->setAttribute(Qt::WA_StyledBackground, true);
        UiUtil::setBoxStyle(card, UiUtil::color(UiUtil::Colors::white), 6);
        auto *h = new QHBoxLayout(card);
        h->setContentsMargins(12, 8, 12, 8);
        h->setSpacing(12);
        h->addWidget(paneText(OnlineOrderPaneController::lineCount(line), 18, black, card, true), 0, Qt::AlignTop);
        auto *middle = new QVBoxLayout();
        middle->setSpacing(2);
        auto *title = new QHBoxLayout();
        title->setSpacing(0);
        title->addWidget(paneText(line.menu.name, 17, black, card, true));
        const QString combo = OnlineOrderPaneController::comboName(line);
        if (!combo.isEmpty()) title->addWidget(paneText(QStringLiteral("   ") + combo, 13, grey, card));
        title->addStretch(1);
        middle->addLayout(title);
        for (const QString &detail : OnlineOrderPaneController::lineDetails(line)) middle->addWidget(paneText(detail, 14, grey, card, false, true));
        h->addLayout(middle, 1);
        h->addWidget(paneText(OnlineOrderPaneController::lineAmount(line), 17, black, card), 0, Qt::AlignTop);
        v->addWidget(card);
    }
    v->addStretch(1);
    area->setWidget(inner);
    return area;
}

QWidget *OnlineOrderSelectedTile::buildActions()
{
    const UiUtil::ThemeColors &t = colors();
    const OnlineOrderPaneController::Actions a = m_state->actions();
    auto *bar = new QWidget();
    auto *v = new QVBoxLayout(bar);
    v->setContentsMargins(10, 0, 10, 0);
    v->setSpacing(8);
    const auto add = [&](QHBoxLayout *row, const QString &id, const QString &text, const QColor &fill, const QColor &ink) {
        TouchButton *b = button(text, id, bar);
        b->setBackground(fill);
        b->setLabelColor(ink);
        b->setBorder(QColor(), 0);
        b->setShrinkToFit(true);
        b->setFixedHeight(kPaneButton);
        row->addWidget(b, 1);
        return b;
    };
    if (a.accept || a.reject) {
        auto *rowA = new QHBoxLayout();
        rowA->setSpacing(8);
        if (a.accept)
            connect(add(rowA, QStringLiteral("accept"), OnlineOrderTexts::accept, t.success, t.onColour), &QPushButton::clicked, this,
                [this] { m_state->spawn(m_state->accept(), QStringLiteral("accept")); });
        if (a.reject)
            connect(add(rowA, QStringLiteral("reject"), OnlineOrderTexts::reject, t.danger, t.onColour), &QPushButton::clicked, this,
                [this] { m_state->spawn(m_state->reject(), QStringLiteral("reject")); });
        v->addLayout(rowA);
    }
    if (a.reprint) {
        auto *rowB = new QHBoxLayout();
        rowB->setSpacing(8);
        connect(add(rowB, QStringLiteral("reprint"), OnlineOrderTexts::reprintKitchen, t.link, t.onColour), &QPushButton::clicked, this,
            [this] { m_state->reprintKitchen(); });
        if (a.pay)
            connect(add(rowB, QStringLiteral("pay"), OnlineOrderTexts::pay, t.danger, t.onColour), &QPushButton::clicked, this,
                [this] { pay(); });
        if (a.ready) {
            TouchButton *ready = add(rowB, QStringLiteral("ready"), OnlineOrderTexts::markReady, t.success, t.onLight);
            ready->setLongPressEnabled(true);
            connect(ready, &QPushButton::clicked, this, [this] { m_state->spawn(m_state->markReady(), QStringLiteral("markReady")); });
            connect(ready, &TouchButton::longPressed, this, [this] { m_state->spawn(m_state->reject(), QStringLiteral("reject")); });
        }
        if (a.completed)
            connect(add(rowB, QStringLiteral("completed"), OnlineOrderTexts::markCompleted, t.success, t.onLight), &QPushButton::clicked,
                this, [this] { m_state->markCompleted(); });
        v->addLayout(rowB);
    }
    return bar;
}

void OnlineOrderSelectedTile::pay()
{
    QPointer<Navigator> nav = Navigator::of(this);
    if (!nav) return;
    const QJsonObject arguments{{QStringLiteral("ticketId"), m_state->ticket().ticketId}, {QStringLiteral("nested"), false}};
    // In the pane's place: going back from the payment screen does not return here.
    ::spawn(nav->pushNamed(QStringLiteral("/PaymentScreen"), arguments), QStringLiteral("OnlineOrderSelectedTile.pay"));
    nav->removeRoute(this);
}

void OnlineOrderSelectedTile::arrange()
{
    auto *row = static_cast<QHBoxLayout *>(content()->layout());
    const bool portrait = height() > width();
    titleBar()->setVisible(portrait);
    m_blur->setVisible(!portrait);
    const bool wide = width() >= kWideFrom;
    row->setStretchFactor(m_blur, portrait ? 0 : (wide ? 60 : 100));
    row->setStretchFactor(m_column, portrait ? 1 : (wide ? 40 : 150));
}

void OnlineOrderSelectedTile::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    arrange();
}

void OnlineOrderSelectedTile::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    if (m_slid) return;
    m_slid = true;
    m_slide = new QVariantAnimation(this);
    m_slide->setStartValue(1.0);
    m_slide->setEndValue(0.0);
    m_slide->setDuration(std::max(1, Timing::scaled(kPaneSlide)));
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        // The column stands at the right end in every arrangement.
        m_column->move(content()->width() - m_column->width() + int(v.toDouble() * m_column->width()), m_column->y());
    });
    m_slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void OnlineOrderSelectedTile::open(Navigator &nav, TicketsObject ticket)
{
    const QPixmap below = nav.grab();
    RouteOptions options;
    options.opaque = false;
    ::spawn(nav.push(new OnlineOrderSelectedTile(std::move(ticket), below), options), QStringLiteral("OnlineOrderSelectedTile"));
}
