#pragma once
// The surcharge dialog (SurchargeAsk): the percent and amount kept
// in step, one button per surcharge rule staff may pick, then "No
// Surcharge(0)", "Additional Fee(2)" and "Service Charge(10%)". It answers
// the percent field as a double; while the field is no number, "Save" keeps
// it open.
#include "payment/PaymentAsks.h"
#include "payment/ui/PercentAmountDialog.h"

struct RouteOptions;

class SurchargeDialog : public PercentAmountDialog {
    Q_OBJECT
public:
    SurchargeDialog(double subtotal, double surcharge, const QSize &screen);
    // `screen`: the size of the navigator it opens on.
    static CardDialog *build(const SurchargeAsk &ask, const QSize &screen, RouteOptions *options);

protected:
    void save() override;

private:
    void fillButtons();
};
