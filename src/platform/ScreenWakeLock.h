#pragma once
// Keeps the screen from blanking while the terminal runs: switched on once and
// never off, as a till must stay readable.
#include <QString>
#include <memory>

class ScreenWakeLock {
public:
    virtual ~ScreenWakeLock() = default;
    // Asks once; a second call changes nothing.
    virtual void keepAwake() = 0;

    // The registered lock, else this machine's.
    static ScreenWakeLock &current();
};

// The desktop's screensaver inhibit (org.freedesktop.ScreenSaver) on the
// session bus, where the desktop offers it; elsewhere nothing, said once in the
// log. The inhibit lasts while this process's bus connection does.
class DesktopWakeLock final : public ScreenWakeLock {
public:
    // `busAddress`: a bus other than the session bus (tests run their own).
    explicit DesktopWakeLock(QString busAddress = {});
    ~DesktopWakeLock() override;
    void keepAwake() override;

    bool isHeld() const { return m_held; }

private:
    struct Bus;
    std::unique_ptr<Bus> m_bus;
    bool m_asked = false;
    bool m_held = false;
    quint32 m_cookie = 0;  // what would release it; it is never released
};
