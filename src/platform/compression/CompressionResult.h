#pragma once
// What a codec gives back: its output, or the reason it has none. Decoders
// take an output bound so that a hostile frame cannot exhaust memory.
#include <QString>

#include <optional>
#include <utility>

namespace compression {

// Far above any real payload (a day of tickets is a few MB).
inline constexpr qsizetype kDefaultMaxOutput = qsizetype(256) * 1024 * 1024;

struct Error {
    QString message;
};

template <class T>
class Result {
public:
    Result(T value) : m_value(std::move(value)) {}  // implicit, as are both: `return value;`, `return Error{...};`
    Result(Error error) : m_error(std::move(error.message)) {}
    Result() : m_error(QStringLiteral("no result")) {}  // awaiting helpers need one

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T &value() const & { return *m_value; }
    T &value() & { return *m_value; }
    T &&value() && { return std::move(*m_value); }
    const QString &error() const { return m_error; }

private:
    std::optional<T> m_value;
    QString m_error;
};

}  // namespace compression
