#pragma once
// The output buffer of a streaming decoder: it grows by doubling, never past
// one byte over the caller's bound, so that passing the bound is seen without
// ever holding more than the bound.
#include <QByteArray>

#include <algorithm>

namespace compression {

class BoundedOutput {
public:
    BoundedOutput(qsizetype inputSize, qsizetype maxBytes)
        : m_max(std::max<qsizetype>(maxBytes, 0))
    {
        m_buffer.resize(std::min(m_max + 1, std::max<qsizetype>(4096, inputSize * 4)));
    }

    char *space() { return m_buffer.data() + m_used; }
    qsizetype room() const { return m_buffer.size() - m_used; }
    void advance(qsizetype n) { m_used += n; }
    bool exceeded() const { return m_used > m_max; }

    // Makes room for more; false once the bound is passed.
    bool grow()
    {
        if (exceeded()) return false;
        if (room() == 0) m_buffer.resize(std::min(m_max + 1, m_buffer.size() * 2));
        return true;
    }

    QByteArray take()
    {
        m_buffer.truncate(m_used);
        return std::move(m_buffer);
    }

private:
    QByteArray m_buffer;
    qsizetype m_used = 0;
    qsizetype m_max;
};

}  // namespace compression
