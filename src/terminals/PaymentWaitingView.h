#pragma once
// What a card sale shows the customer while the terminal works. The screens
// register the real one at start-up; without it the sale shows the plain
// waiting dialog.
class QObject;

class PaymentWaitingView {
public:
    virtual ~PaymentWaitingView() = default;
    // A new element (a widget) for the transparent waiting dialog, which takes it.
    virtual QObject *customerFacingContent() = 0;
};
