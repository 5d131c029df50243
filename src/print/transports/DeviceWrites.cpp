#include "print/transports/DeviceWrites.h"

#include <QCoro/QCoroTimer>
#include <algorithm>

namespace print {

namespace {
// How often the kernel's queue is looked at once Qt's buffer is empty: there
// is no signal for the peer's acknowledgement. A printer that reads at once
// is seen within a millisecond; a slow one costs a look every 8 ms.
constexpr std::chrono::milliseconds kAckPollFirst{1};
constexpr std::chrono::milliseconds kAckPollMost{8};
// A connection that drops while its bytes wait raises no bytesWritten, so the
// wait is cut into slices that look again.
constexpr std::chrono::milliseconds kWriteSlice{100};
}  // namespace

std::chrono::milliseconds remaining(const QDeadlineTimer &deadline)
{
    const qint64 ms = deadline.remainingTime();
    return std::chrono::milliseconds(std::max<qint64>(ms, 1));
}

QCoro::Task<SendResult> writeAll(QIODevice &device, QByteArray bytes, QDeadlineTimer deadline, std::function<bool()> open,
    std::function<qint64()> unacknowledged)
{
    if (device.write(bytes) != bytes.size())
        co_return SendResult::failed(SendFailure::WriteFailed, QStringLiteral("the write was refused: %1").arg(device.errorString()));
    const qint64 total = bytes.size();
    std::chrono::milliseconds poll = kAckPollFirst;
    for (;;) {
        // Done is looked at before open: a printer may close its end as soon
        // as it has taken the last byte.
        const qint64 buffered = device.bytesToWrite();
        const qint64 inKernel = buffered == 0 && unacknowledged ? unacknowledged() : 0;
        if (buffered == 0 && inKernel == 0) co_return SendResult::sent();
        if (inKernel < 0 || (buffered > 0 && !open()))
            co_return SendResult::failed(SendFailure::WriteFailed, QStringLiteral("the printer closed the connection before it took every byte"));
        if (deadline.hasExpired()) {
            const qint64 pending = buffered + std::max<qint64>(inKernel, 0);
            co_return SendResult::failed(SendFailure::WriteFailed,
                QStringLiteral("%1 of %2 bytes not taken in time").arg(pending).arg(total));
        }
        if (buffered > 0) {
            const std::chrono::milliseconds wait = std::min(kWriteSlice, remaining(deadline));
            co_await signalOrTimeout(device, &QIODevice::bytesWritten, wait);
        } else {
            const std::chrono::milliseconds wait = std::min(poll, remaining(deadline));
            poll = std::min(poll * 2, kAckPollMost);
            co_await QCoro::sleepFor(wait);
        }
    }
}

}  // namespace print
