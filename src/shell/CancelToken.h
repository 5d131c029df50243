#pragma once
// The cancel token of the back-end client's requests.
#include <memory>

// The token the back-end client keeps for each request. Copies share one state.
class CancelToken {
public:
    CancelToken() : m_cancelled(std::make_shared<bool>(false)) {}
    void cancel() { *m_cancelled = true; }
    bool isCancelled() const { return *m_cancelled; }
    bool sameAs(const CancelToken &other) const { return m_cancelled == other.m_cancelled; }

private:
    std::shared_ptr<bool> m_cancelled;
};

namespace UiUtil {
// A fresh token for the next request; the one passed in is left as it is.
CancelToken tokenCheck(const CancelToken &token = CancelToken());
}  // namespace UiUtil
