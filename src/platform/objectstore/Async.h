#pragma once
// Internal helpers for the store's asynchronous operations: a one-shot result
// that a task awaits (completed on the store's thread), and a non-owning
// callable reference for row callbacks.
#include <QCoro/QCoroTask>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace objectstore::detail {

template <class R>
struct AsyncState {
    std::optional<R> value;
    std::exception_ptr error;
    std::coroutine_handle<> waiter;
    bool done = false;

    void succeed(R v)
    {
        value = std::move(v);
        finish();
    }
    void fail(std::exception_ptr e)
    {
        error = std::move(e);
        finish();
    }
    // Records the result without resuming the waiter (the store is closing).
    void settle(R v)
    {
        value = std::move(v);
        done = true;
        waiter = {};
    }

private:
    void finish()
    {
        done = true;
        if (auto h = std::exchange(waiter, {}))
            h.resume();
    }
};

template <class R>
struct AsyncAwaiter {
    std::shared_ptr<AsyncState<R>> state;
    bool await_ready() const noexcept { return state->done; }
    void await_suspend(std::coroutine_handle<> h) noexcept { state->waiter = h; }
    R await_resume()
    {
        if (state->error)
            std::rethrow_exception(state->error);
        return std::move(*state->value);
    }
};

// The awaiter is a named local on purpose: GCC 12 destroys a braced temporary
// inside a co_await expression twice, which released the state's shared
// pointer once too often and freed it while the reader's callback still held it.
template <class R>
QCoro::Task<R> awaitState(std::shared_ptr<AsyncState<R>> state)
{
    AsyncAwaiter<R> awaiter{std::move(state)};
    co_return co_await awaiter;
}

template <class Signature>
class FunctionRef;

template <class R, class... Args>
class FunctionRef<R(Args...)> {
public:
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef>)
        FunctionRef(F &&f)  // implicit on purpose, like a function pointer
        : m_object(const_cast<void *>(static_cast<const void *>(std::addressof(f)))), m_call([](void *o, Args... args) -> R {
              return (*static_cast<std::remove_reference_t<F> *>(o))(std::forward<Args>(args)...);
          })
    {
    }
    R operator()(Args... args) const { return m_call(m_object, std::forward<Args>(args)...); }

private:
    void *m_object;
    R (*m_call)
    (void *, Args...);
};

}  // namespace objectstore::detail
