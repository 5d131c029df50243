#include "platform/Spawn.h"

#include "platform/CrashReporter.h"

namespace {
QCoro::Task<void> guarded(QCoro::Task<void> task, QString place)
{
    try {
        co_await std::move(task);
    } catch (const std::exception &e) {
        CrashReporter::capture(e, place);
    } catch (...) {
        CrashReporter::captureMessage(QStringLiteral("unknown exception"), place);
    }
}
}  // namespace

void spawn(QCoro::Task<void> task, const QString &place)
{
    // Dropping the outer task is fine: the coroutine runs to its end and frees itself.
    auto running = guarded(std::move(task), place);
    Q_UNUSED(running);
}
