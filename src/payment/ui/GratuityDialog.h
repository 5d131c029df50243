#pragma once
// The gratuity dialog (GratuityAsk): the percent and amount kept in step, a
// note, and the presets "No Tip", "10%", "15%" and "20%", none of which
// closes it. It asks the PIN gate once more as it opens and closes without an
// answer when refused. Answers a GratuityAnswer.
#include "payment/PaymentAsks.h"
#include "payment/ui/PercentAmountDialog.h"

#include <QCoro/QCoroTask>

struct RouteOptions;

class GratuityDialog : public PercentAmountDialog {
    Q_OBJECT
public:
    GratuityDialog(double subtotal, double gratuity, const QSize &screen);
    // `screen`: the size of the navigator it opens on.
    static CardDialog *build(const GratuityAsk &ask, const QSize &screen, RouteOptions *options);

protected:
    void save() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QCoro::Task<void> showPin();

    class QLineEdit *m_note = nullptr;
    bool m_pinAsked = false;
};
