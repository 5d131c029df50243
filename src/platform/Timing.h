#pragma once
#include <QtGlobal>
#include <QObject>
#include <chrono>

#include <QCoro/QCoroTask>

// Every period and delay of the program is a named constant taken through
// Timing::scaled(), so a test can run a minute-long timer in milliseconds.
// Production code never changes the scale; one test per timer checks the
// real constant.
namespace Timing {
// Factor applied to every delay (1.0 in production). Values are clamped to >= 1 ms
// unless the real delay is 0.
void setScale(double factor);
double scale();

int scaled(qint64 realMs);
inline int scaled(std::chrono::milliseconds real) { return scaled(real.count()); }

// Waits the scaled delay on a precise timer: Qt's default coarse timer may
// fire up to 5 % early, and a pause the program promises must not be shorter.
// With `owner`, the wait ends at once when the owner is destroyed (the caller
// then finds it gone and ends): a wait no timer will end any more, as at exit,
// would keep its coroutine frame for good.
QCoro::Task<void> sleep(std::chrono::milliseconds real, const QObject *owner = nullptr);
}  // namespace Timing
