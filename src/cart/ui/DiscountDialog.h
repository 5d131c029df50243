#pragma once
// The discount dialog (DiscountAsk): the percent and amount fields
// kept in step (cart/DiscountFields), a chip per stored discount and the
// shared keypad, which writes into whichever field was tapped last. With
// "PREVENT_MANUAL_DISCOUNT" on, only the chips and the header's icons act.
#include "cart/CartAsks.h"
#include "shell/ui/DialogCard.h"

class DiscountFields;
class QGridLayout;
class QLineEdit;
class QWidget;
struct RouteOptions;

class DiscountDialog : public DialogCard {
    Q_OBJECT
public:
    DiscountDialog(double base, double percent, const QSize &screen);
    // On a screen of `screen`'s size (the navigator it opens on).
    static CardDialog *build(const DiscountAsk &ask, const QSize &screen, RouteOptions *options);

    DiscountFields *fields() const { return m_fields; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void save();
    void fillChips();

    DiscountFields *m_fields = nullptr;
    QLineEdit *m_percent = nullptr;
    QLineEdit *m_amount = nullptr;
    QWidget *m_chips = nullptr;
    QGridLayout *m_chipGrid = nullptr;
    int m_chipColumns = 1;
};
