#include "platform/AsyncLock.h"

#include <QMetaObject>

struct AsyncLock::State {
    struct Waiter {
        std::coroutine_handle<> handle;
        bool granted = false;
        bool resumed = false;
    };

    bool locked = false;
    std::list<std::shared_ptr<Waiter>> queue;
    // Resumptions are posted to this object so they run from the event loop,
    // never inside the previous holder's guard destructor; if the lock itself
    // is destroyed first, pending resumptions are dropped with it.
    std::unique_ptr<QObject> context = std::make_unique<QObject>();

    void release()
    {
        if (queue.empty()) {
            locked = false;
            return;
        }
        // Ownership passes straight to the first waiter: nobody can barge in
        // between (locked stays true).
        std::shared_ptr<Waiter> next = queue.front();
        queue.pop_front();
        next->granted = true;
        QMetaObject::invokeMethod(
            context.get(),
            [next] {
                if (next->resumed || !next->handle) return;
                next->resumed = true;
                next->handle.resume();
            },
            Qt::QueuedConnection);
    }
};

class AsyncLock::Awaiter {
public:
    explicit Awaiter(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    // Moved only before it suspends (the coroutine machinery may do so).
    Awaiter(Awaiter &&) noexcept = default;
    Awaiter &operator=(Awaiter &&) = delete;

    ~Awaiter()
    {
        if (!m_waiter) return;
        // The waiting coroutine was destroyed before it got to run.
        if (!m_waiter->granted) {
            m_state->queue.remove(m_waiter);
        } else if (!m_waiter->resumed) {
            m_waiter->resumed = true;  // the posted resumption must not touch the dead frame
            m_state->release();
        }
    }

    bool await_ready()
    {
        if (m_state->locked) return false;
        m_state->locked = true;
        return true;
    }

    void await_suspend(std::coroutine_handle<> handle)
    {
        m_waiter = std::make_shared<State::Waiter>();
        m_waiter->handle = handle;
        m_state->queue.push_back(m_waiter);
    }

    void await_resume()
    {
        // Resumed normally: the lock is ours now, and the guard will release it.
        if (m_waiter) m_waiter.reset();
    }

private:
    std::shared_ptr<State> m_state;
    std::shared_ptr<State::Waiter> m_waiter;
};

AsyncLock::Guard::Guard(std::shared_ptr<State> state) : m_state(std::move(state)) {}

AsyncLock::Guard::Guard(Guard &&other) noexcept : m_state(std::move(other.m_state)) {}

AsyncLock::Guard &AsyncLock::Guard::operator=(Guard &&other) noexcept
{
    if (this != &other) {
        unlock();
        m_state = std::move(other.m_state);
    }
    return *this;
}

AsyncLock::Guard::~Guard() { unlock(); }

void AsyncLock::Guard::unlock()
{
    if (!m_state) return;
    auto state = std::move(m_state);
    m_state.reset();
    state->release();
}

AsyncLock::AsyncLock() : m_state(std::make_shared<State>()) {}

AsyncLock::~AsyncLock() = default;

QCoro::Task<AsyncLock::Guard> AsyncLock::lock()
{
    auto state = m_state;  // the frame must not depend on `this` after suspension
    co_await Awaiter(state);
    co_return Guard(state);
}

std::optional<AsyncLock::Guard> AsyncLock::tryLock()
{
    if (m_state->locked) return std::nullopt;
    m_state->locked = true;
    return Guard(m_state);
}

bool AsyncLock::isLocked() const { return m_state->locked; }

int AsyncLock::waiting() const { return static_cast<int>(m_state->queue.size()); }
