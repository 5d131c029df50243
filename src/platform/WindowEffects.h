#pragma once
// The window's effects layer (translucent backgrounds), made ready before the
// window is shown, and the system's own overlays (status and navigation
// bars), which a customer-facing screen asks to hide.
#include <QCoro/QCoroTask>

class WindowEffects {
public:
    virtual ~WindowEffects() = default;
    virtual QCoro::Task<void> initialise() = 0;
    virtual void hideSystemOverlays() = 0;

    // The registered layer, else this machine's.
    static WindowEffects &current();
};

// Qt draws the window as it is: nothing to prepare, and a desktop has no
// system bars over a full-screen window.
class PlainWindowEffects final : public WindowEffects {
public:
    QCoro::Task<void> initialise() override;
    void hideSystemOverlays() override {}
};
