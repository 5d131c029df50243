#include "online/ui/OnlineOrderInProcessingListing.h"

#include "online/OnlineOrderProcessingController.h"
#include "online/OnlineOrderTexts.h"
#include "platform/ui/TouchButton.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

OnlineOrderInProcessingListing::OnlineOrderInProcessingListing(QWidget *parent)
    : Page(QStringLiteral("processing"), parent), m_state(new OnlineOrderProcessingController(this))
{
    setTitle(OnlineOrderTexts::processingTitle);
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(0, 0, 0, 0);
    auto *scroll = name(new QScrollArea(content()), QStringLiteral("list"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *body = new QWidget(scroll);
    body->setAutoFillBackground(false);
    m_list = new QVBoxLayout(body);
    m_list->setContentsMargins(16, 8, 16, 8);
    m_list->setSpacing(0);
    m_list->addStretch(1);
    scroll->setWidget(body);
    scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(scroll, 1);
    connect(m_state, &ScreenController::changed, this, &OnlineOrderInProcessingListing::render);
    QTimer::singleShot(0, m_state, [c = m_state] { c->spawn(c->load(), QStringLiteral("load")); });
}

void OnlineOrderInProcessingListing::render()
{
    while (m_list->count() > 1) {
        QLayoutItem *item = m_list->takeAt(0);
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    const UiUtil::ThemeColors &t = colors();
    const QList<OnlineOrderProcessingController::Row> &rows = m_state->rows();
    for (int i = 0; i < rows.size(); ++i) {
        const OnlineOrderProcessingController::Row &r = rows.at(i);
        const QString rowName = QStringLiteral("row.%1").arg(i);
        if (i > 0) {
            auto *rule = name(new QFrame(), rowName + QStringLiteral(".rule"));
            rule->setFixedHeight(1);
            UiUtil::setBoxStyle(rule, t.divider, 0);
            m_list->insertWidget(m_list->count() - 1, rule);
        }
        auto *line = name(new QWidget(), rowName);
        line->setMinimumHeight(72);
        auto *h = new QHBoxLayout(line);
        h->setContentsMargins(4, 8, 4, 8);
        h->setSpacing(16);
        QLabel *customer = label(r.customer, 16, rowName + QStringLiteral(".customer"), line);
        customer->setMinimumWidth(140);
        customer->setTextFormat(Qt::PlainText);
        h->addWidget(customer);
        auto *middle = new QVBoxLayout();
        middle->setSpacing(2);
        QLabel *total = label(r.total, 18, rowName + QStringLiteral(".total"), line);
        QLabel *gateway = label(r.gateway, 14, rowName + QStringLiteral(".gateway"), line);
        for (QLabel *l : {total, gateway}) {
            l->setTextFormat(Qt::PlainText);
            middle->addWidget(l);
        }
        h->addLayout(middle, 1);
        TouchButton *push = button(OnlineOrderTexts::forcepush, rowName + QStringLiteral(".forcepush"), line);
        TouchButton *recheck = button(OnlineOrderTexts::recheckPayment, rowName + QStringLiteral(".recheck"), line);
        for (TouchButton *b : {push, recheck}) {
            b->setEnabled(r.orderId.has_value());
            h->addWidget(b);
        }
        OnlineOrderProcessingController *c = m_state;
        connect(push, &QPushButton::clicked, c, [c, i] { c->spawn(c->forcePush(i), QStringLiteral("forcePush")); });
        connect(recheck, &QPushButton::clicked, c, [c, i] { c->spawn(c->recheck(i), QStringLiteral("recheck")); });
        m_list->insertWidget(m_list->count() - 1, line);
    }
}
