#pragma once
// An asynchronous mutex for coroutines on the event loop: `co_await lock.lock()`
// suspends until the lock is free and returns a guard that releases it when it
// goes out of scope. Waiters get the lock strictly in the order they asked for
// it; the thread is never blocked. Not for use across threads.
#include <QCoro/QCoroTask>
#include <QObject>
#include <coroutine>
#include <list>
#include <memory>
#include <optional>

class AsyncLock {
    struct State;

public:
    class Guard {
    public:
        Guard(Guard &&other) noexcept;
        Guard &operator=(Guard &&other) noexcept;
        Guard(const Guard &) = delete;
        Guard &operator=(const Guard &) = delete;
        ~Guard();
        // Releases early; the destructor then does nothing.
        void unlock();

    private:
        friend class AsyncLock;
        explicit Guard(std::shared_ptr<State> state);
        std::shared_ptr<State> m_state;
    };

    AsyncLock();
    ~AsyncLock();
    AsyncLock(const AsyncLock &) = delete;
    AsyncLock &operator=(const AsyncLock &) = delete;

    QCoro::Task<Guard> lock();
    std::optional<Guard> tryLock();
    bool isLocked() const;
    int waiting() const;

private:
    class Awaiter;
    std::shared_ptr<State> m_state;
};
