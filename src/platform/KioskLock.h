#pragma once
// The operating system's kiosk lock: the terminal keeps the screen to itself.

class KioskLock {
public:
    virtual ~KioskLock() = default;
    virtual void setLocked(bool on) = 0;

    // The registered lock, else this machine's.
    static KioskLock &current();
};

// A Linux desktop offers no such lock to an application: nothing happens.
class NoKioskLock final : public KioskLock {
public:
    void setLocked(bool on) override;
};
