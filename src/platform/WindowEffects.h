#pragma once
// The window's effects layer (translucent backgrounds), made ready before the
// window is shown.
#include <QCoro/QCoroTask>

class WindowEffects {
public:
    virtual ~WindowEffects() = default;
    virtual QCoro::Task<void> initialise() = 0;

    // The registered layer, else this machine's.
    static WindowEffects &current();
};

// Qt draws the window as it is: nothing to prepare.
class PlainWindowEffects final : public WindowEffects {
public:
    QCoro::Task<void> initialise() override;
};
