#pragma once
// The combo upgrade (ComboUpgradeAsk): "Would you like to upgrade to
// combo?", a grid of the product's combos (picture, name, " + " and the
// combo's price; "Combo Deleted" for one no longer stored) and "No Thanks".
// A combo opens the combo builder over it; when the builder closes the
// dialog closes with the combo and the builder's groups, or as "No Thanks"
// when the builder was left without a result. Its close acts on itself
// only: after the kiosk's return to its landing it closes nothing.
#include "kiosk/KioskAsks.h"
#include "shell/ui/DialogCard.h"

struct RouteOptions;

class ComboDialog : public DialogCard {
    Q_OBJECT
public:
    explicit ComboDialog(const ComboUpgradeAsk &ask, QWidget *parent = nullptr);
    static CardDialog *build(const ComboUpgradeAsk &ask, const QSize &screen, RouteOptions *options);

    // " + 5.00": what the combo adds, without a currency.
    static QString plusPrice(double price);

private:
    QCoro::Task<void> choose(ComboObject combo);

    ComboUpgradeAsk m_ask;
    bool m_choosing = false;
};
