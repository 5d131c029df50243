#pragma once
// The in-process event bus: typed events posted by one part of the program and
// heard by any screen or controller that listens for that type.
//
// Delivery is always queued to the listener's thread (never inside post()), so
// a poster holding a lock or half-way through a write cannot re-enter itself
// through a listener. A listener is tied to a context object: when the context
// is destroyed its handler is gone, including events already queued for it.
#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace eventbus_detail {
// The type-erased event as it travels through a queued connection.
struct Payload {
    std::shared_ptr<const void> event;
};

// One per event type; its signal carries the events of that type only.
class Channel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void posted(const eventbus_detail::Payload &payload);
};
}  // namespace eventbus_detail

Q_DECLARE_METATYPE(eventbus_detail::Payload)

class EventBus : public QObject {
    Q_OBJECT
public:
    explicit EventBus(QObject *parent = nullptr);
    ~EventBus() override;

    // The program's shared bus.
    static EventBus &instance();

    // Safe from any thread.
    template <class E>
    void post(E event)
    {
        using T = std::decay_t<E>;
        emit channel(typeid(T))->posted({std::make_shared<const T>(std::move(event))});
    }

    // handler(const E&) runs on context's thread for every E posted from now on.
    // The returned connection may be disconnected to stop listening early.
    template <class E, class F>
    QMetaObject::Connection on(const QObject *context, F handler)
    {
        return connect(
            channel(typeid(E)), &eventbus_detail::Channel::posted, context,
            [h = std::move(handler)](const eventbus_detail::Payload &p) {
                h(*static_cast<const E *>(p.event.get()));
            },
            Qt::QueuedConnection);
    }

private:
    eventbus_detail::Channel *channel(std::type_index type);

    QMutex m_mutex;
    std::unordered_map<std::type_index, std::unique_ptr<eventbus_detail::Channel>> m_channels;
};
