#pragma once
// The fast-cash pad (FastCashAsk): a card with "Cash", the amount
// and a number pad. "Ok" answers the amount's text unchanged; the close icon
// or a tap beside the card answer nothing. The entry rules are FastCashPad's.
#include "payment/FastCashPad.h"
#include "payment/PaymentAsks.h"
#include "shell/ui/DialogCard.h"

class QLabel;
struct RouteOptions;

class PaymentButtons : public DialogCard {
    Q_OBJECT
public:
    // `paymentType` is what the openers pass ("Cash"); the header always reads "Cash".
    PaymentButtons(const QString &paymentType, const QString &initialAmount, QWidget *parent = nullptr);
    static CardDialog *build(const FastCashAsk &ask, RouteOptions *options);

    // The last part of a key's object name ("dlg.fastCash.<id>").
    static QString keyId(const QString &label);
    const FastCashPad &pad() const { return m_pad; }

private:
    void press(const QString &key);
    void redraw();

    QString m_paymentType;
    FastCashPad m_pad;
    QLabel *m_amount = nullptr;
};
