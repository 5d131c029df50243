#pragma once
// The keypad dialog for a new unit price (ChangePriceAsk). The field
// starts empty whatever the line holds; the keys append without a check and
// "Ok" or the tick answer the text as typed, the close icon nothing. The
// callers parse the text.
#include "cart/CartAsks.h"
#include "shell/ui/DialogCard.h"

class QLineEdit;
struct RouteOptions;

class ChangePriceDialog : public DialogCard {
    Q_OBJECT
public:
    ChangePriceDialog();
    static CardDialog *build(const ChangePriceAsk &ask, RouteOptions *options);

    QLineEdit *field() const { return m_field; }
    // The labels of the key block, left block by rows, then the right column.
    static const QList<QStringList> &keyRows();
    static const QStringList &sideKeys();

protected:
    // `name` prefixes every object name ("<name>.key.7", "<name>.close").
    ChangePriceDialog(const QString &name, const QString &hint, bool outlined);

private:
    void press(const QString &label);

    QLineEdit *m_field = nullptr;
};
