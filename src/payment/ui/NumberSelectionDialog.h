#pragma once
// "Please select the split count" (NumberSelectionAsk): the digits
// typed so far over a 4 x 3 pad of round keys. "OK" answers the count (an
// int), or nothing while no digit is typed; a tap beside it answers nothing.
#include "payment/PaymentAsks.h"
#include "shell/ui/DialogCard.h"

class QLabel;
struct RouteOptions;

class NumberSelectionDialog : public DialogCard {
    Q_OBJECT
public:
    explicit NumberSelectionDialog(QWidget *parent = nullptr);
    static CardDialog *build(const NumberSelectionAsk &ask, RouteOptions *options);
    // The object name of a key: its digit, "back" for "<", "ok" for "OK".
    static QString keyId(const QString &label);

private:
    void press(const QString &key);

    QString m_text;
    QLabel *m_typed = nullptr;
};
