#pragma once
// The surcharge dialog (DialogKind::Surcharge): the percent and amount kept
// in step, one button per surcharge rule staff may pick, then "No
// Surcharge(0)", "Additional Fee(2)" and "Service Charge(10%)". It answers
// the percent field as a double; while the field is no number, "Save" keeps
// it open.
#include "payment/ui/PercentAmountDialog.h"
#include "shell/DialogHost.h"

struct RouteOptions;

class SurchargeDialog : public PercentAmountDialog {
    Q_OBJECT
public:
    SurchargeDialog(double subtotal, double surcharge, const QSize &screen);
    static CardDialog *build(const DialogRequest &request, RouteOptions *options);

protected:
    void save() override;

private:
    void fillButtons();
};
