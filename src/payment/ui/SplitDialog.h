#pragma once
// "Enter Splt count" (SplitCountAsk): a text with a green tick and
// the numeric keypad under it. The tick (or the keypad's "Save") answers the
// text exactly as typed, maybe empty; the caller reads it. A tap beside it
// answers nothing.
#include "payment/PaymentAsks.h"
#include "shell/ui/DialogCard.h"

class QLineEdit;
struct RouteOptions;

class SplitDialog : public DialogCard {
    Q_OBJECT
public:
    explicit SplitDialog(QWidget *parent = nullptr);
    static CardDialog *build(const SplitCountAsk &ask, RouteOptions *options);

    QLineEdit *field() const { return m_field; }

private:
    void press(const QString &key);

    QLineEdit *m_field = nullptr;
};
