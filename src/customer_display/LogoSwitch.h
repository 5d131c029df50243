#pragma once
// The hidden switch on the logo: a third tap within 300 ms of the second
// (each within 300 ms of the one before) hides or shows the logo, and each
// further quick tap flips it again.
#include <QtGlobal>

namespace customer_display {

class LogoSwitch {
public:
    static constexpr qint64 kQuickTapMs = 299;

    explicit LogoSwitch(qint64 createdAtMs) : m_lastTap(createdAtMs) {}

    // A tap at `nowMs`; true when it flipped the logo.
    bool tap(qint64 nowMs)
    {
        bool flipped = false;
        if (nowMs - m_lastTap > kQuickTapMs) {
            m_count = 0;
        } else if (++m_count > 1) {
            m_visible = !m_visible;
            flipped = true;
        }
        m_lastTap = nowMs;
        return flipped;
    }
    bool visible() const { return m_visible; }

private:
    int m_count = 0;
    qint64 m_lastTap;
    bool m_visible = true;
};

}  // namespace customer_display
