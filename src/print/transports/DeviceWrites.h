#pragma once
// Waiting on a printer connection without blocking the event loop: the state
// a socket must reach, and the moment its bytes have all gone out. The
// connectors share these so that each kind fails the same way on a printer
// that is off, gone or stalled.
#include "print/transports/PrinterTransports.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <QDeadlineTimer>
#include <QIODevice>
#include <QTimer>
#include <functional>

namespace print {

// What is left of the deadline as a wait, at least 1 ms.
std::chrono::milliseconds remaining(const QDeadlineTimer &deadline);

// Waits until `object` emits `signal` or `wait` has passed. QCoro's own timed
// signal wait leaves its connection live when the time-out resumes the
// waiter, and a signal in that same turn then reads freed memory.
template <class Object, class Signal>
QCoro::Task<void> signalOrTimeout(Object &object, Signal signal, std::chrono::milliseconds wait)
{
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&object, signal, &timer, [&timer] { timer.start(0); });
    timer.start(wait);
    co_await timer;
}

// Waits until the socket is in `wanted`. False when it fell back to
// `unconnected` (refused, unreachable, no such host) or the deadline passed.
template <class Socket, class State>
QCoro::Task<bool> reachState(Socket &socket, State wanted, State unconnected, QDeadlineTimer deadline)
{
    while (socket.state() != wanted) {
        if (socket.state() == unconnected || deadline.hasExpired()) co_return false;
        const std::chrono::milliseconds wait = remaining(deadline);
        co_await signalOrTimeout(socket, &Socket::stateChanged, wait);
    }
    co_return true;
}

// Writes the bytes and waits until the device has handed all of them on and
// `unacknowledged` (what the kernel still holds for the peer; -1 when some of
// it can never arrive) is 0. Fails as WriteFailed when the device closes with
// bytes still in its buffer, when some can never arrive, or when the deadline
// passes first.
QCoro::Task<SendResult> writeAll(QIODevice &device, QByteArray bytes, QDeadlineTimer deadline, std::function<bool()> open,
    std::function<qint64()> unacknowledged = {});

}  // namespace print
