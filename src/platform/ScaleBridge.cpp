#include "platform/ScaleBridge.h"

#include "platform/PlatformLayer.h"

#include <QDebug>

ScaleBridge &ScaleBridge::current() { return platformLayer<ScaleBridge, NoScaleChannel>(); }

QCoro::Task<ScaleBridge::Reply> NoScaleChannel::invoke(QString method, QVariant)
{
    if (!m_logged) {
        m_logged = true;
        qInfo().noquote() << "This terminal has no scale channel; calls such as" << method << "do nothing";
    }
    Reply reply;
    reply.error = QStringLiteral("no scale channel on this terminal");
    co_return reply;
}
