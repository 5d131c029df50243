#pragma once
// The outcome of one back-end exchange: the answer, or an error that says
// what went wrong in words a support engineer can act on. Every back-end
// operation returns one; none throws. "No answer" in the sync code is an
// ApiResult holding an error.
#include <QString>
#include <utility>
#include <variant>

struct ApiError {
    enum class Kind {
        NotConfigured,   // the terminal has no back-end address (a host setting is empty)
        InvalidRequest,  // the request could not be built (URL, body)
        Transport,       // connection refused, reset, DNS, TLS ...
        TimedOut,        // no connection, or no bytes, within the time-out
        HttpStatus,      // an answer outside 200-299 where the operation needs a success
        NotJson,         // the answer's body is not JSON (an HTML error page, nothing)
        BadAnswer,       // JSON, but not of the shape the operation reads
    };
    Kind kind = Kind::Transport;
    int status = 0;   // the HTTP status when an answer came, else 0
    QString message;  // never holds a token, a secret query value or a body
};

QString apiErrorKindName(ApiError::Kind kind);

template <class T>
class ApiResult {
public:
    // An empty result (awaiting code needs one); it reads as an error.
    ApiResult() : m_state(ApiError{ApiError::Kind::Transport, 0, QStringLiteral("no result")}) {}
    ApiResult(T value, int status = 200) : m_state(std::move(value)), m_status(status) {}
    ApiResult(ApiError error) : m_state(std::move(error)) { m_status = std::get<ApiError>(m_state).status; }

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }
    // Only on ok().
    const T &value() const & { return std::get<T>(m_state); }
    T &&value() && { return std::get<T>(std::move(m_state)); }
    const T *operator->() const { return &value(); }
    T valueOr(T fallback) const { return ok() ? value() : std::move(fallback); }
    // Only on !ok().
    const ApiError &error() const { return std::get<ApiError>(m_state); }
    // The HTTP status of the answer (also for a post's error status), 0 when none came.
    int status() const { return m_status; }

private:
    std::variant<T, ApiError> m_state;
    int m_status = 0;
};
