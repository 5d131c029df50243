#include "platform/EventBus.h"

#include <QMutexLocker>

EventBus::EventBus(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<eventbus_detail::Payload>();
}

EventBus::~EventBus() = default;

EventBus &EventBus::instance()
{
    static EventBus bus;
    return bus;
}

eventbus_detail::Channel *EventBus::channel(std::type_index type)
{
    QMutexLocker lock(&m_mutex);
    auto &slot = m_channels[type];
    // Channels are not children of the bus: post() and on() may run on any
    // thread, and a QObject parent must live on its child's thread. Queued
    // connections do not depend on the sender's thread.
    if (!slot) slot = std::make_unique<eventbus_detail::Channel>();
    return slot.get();
}
