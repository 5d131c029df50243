#pragma once
// Starts a coroutine without waiting for it. The task keeps running on its own;
// an exception that escapes it goes to the crash reporter with the place named,
// never to std::terminate.
#include <QCoro/QCoroTask>
#include <QString>

void spawn(QCoro::Task<void> task, const QString &place);

template <class T>
void spawn(QCoro::Task<T> task, const QString &place)
{
    spawn([](QCoro::Task<T> t) -> QCoro::Task<void> { co_await std::move(t); }(std::move(task)), place);
}
