#pragma once
// The one-operation guard of the payment screen's discount and loyalty
// operations: taken when made (refused, and logged, while another runs),
// given back when the operation's coroutine ends, unless the screen is gone.
#include "payment/PaymentScreenState.h"

class PaymentScreenState::Operation {
public:
    Operation(PaymentScreenState *state, const char *what)
        : m_state(state), m_alive(state->alive()), m_held(state->startMoneyOperation(what))
    {
    }
    ~Operation()
    {
        if (m_held && m_alive) m_state->m_moneyBusy = false;
    }
    Operation(const Operation &) = delete;
    Operation &operator=(const Operation &) = delete;
    explicit operator bool() const { return m_held; }

private:
    PaymentScreenState *m_state;
    ScreenController::Alive m_alive;
    bool m_held;
};
