#pragma once
// The owner's handle on a CountStepper: each notify() counts as one press of
// plus. The stepper takes it over and deletes it when it goes; its rules for
// a step are here, so they hold whatever draws the stepper.
#include <QObject>
#include <optional>

class StepperController : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static constexpr int kMaxCount = 999;

    void notify() { emit notified(); }

    // The count after one press, or none when the press does nothing: plus
    // stops at 999, minus at 0.
    static std::optional<int> increment(int count);
    static std::optional<int> decrement(int count);

Q_SIGNALS:
    void notified();
};
