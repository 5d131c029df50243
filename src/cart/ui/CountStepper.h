#pragma once
// Minus, the count and plus on a half-dark strip, for the tiles of combo
// customisation. It shows nothing at a count of 0 or less. Each step reports
// the new count; the owner sets it back (setInitialCount) and that count is
// the one shown. The stepper owns its controller from construction on: each
// notification is one press of plus.
#include "cart/StepperController.h"

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class TouchButton;

class CountStepper : public QWidget {
    Q_OBJECT
public:
    // Child names are "<name>.minus", "<name>.count" and "<name>.plus".
    CountStepper(int initialCount, StepperController *controller, std::function<void(int)> onChange,
        const QFont &countStyle, const QString &name = QStringLiteral("stepper"), QWidget *parent = nullptr);
    ~CountStepper() override;

    // The owner's count, as at a rebuild.
    void setInitialCount(int count);
    int count() const { return m_count; }

    void onincrement();
    void ondecrement();

private:
    void render();

    int m_count = 0;
    QPointer<StepperController> m_controller;
    std::function<void(int)> m_onChange;
    QWidget *m_strip = nullptr;
    QLabel *m_label = nullptr;
};
