#include "shell/ui/OnlineWidget.h"

#include "platform/Get.h"
#include "shell/UiSeams.h"

#include <QDebug>
#include <QStackedLayout>

OnlineWidget::OnlineWidget(QWidget *whenConnected, QWidget *whenDisconnected, QWidget *parent)
    : QWidget(parent), m_stack(new QStackedLayout(this))
{
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(whenConnected ? whenConnected : new QWidget(this));
    m_stack->addWidget(whenDisconnected ? whenDisconnected : new QWidget(this));
    m_status = Get::find<ConnectionStatus>();
    if (!m_status) {
        qInfo() << "OnlineWidget: no event-server connection flag on this terminal; showing offline";
        show(false);
        return;
    }
    connect(m_status, &ConnectionStatus::isConnectedChanged, this, [this](bool connected) { show(connected); });
    show(m_status->isConnected());
}

void OnlineWidget::show(bool connected) { m_stack->setCurrentIndex(connected ? 0 : 1); }

bool OnlineWidget::isShowingConnected() const { return m_stack->currentIndex() == 0; }
