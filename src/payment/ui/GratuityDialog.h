#pragma once
// The gratuity dialog (DialogKind::Gratuity): the percent and amount kept in
// step, a note, and the presets "No Tip", "10%", "15%" and "20%", none of
// which closes it. It asks the PIN gate once more as it opens and closes
// without an answer when refused. Answers {"gratuity", "note"}.
#include "payment/ui/PercentAmountDialog.h"
#include "shell/DialogHost.h"

struct RouteOptions;

class GratuityDialog : public PercentAmountDialog {
    Q_OBJECT
public:
    GratuityDialog(double subtotal, double gratuity, const QSize &screen);
    static CardDialog *build(const DialogRequest &request, RouteOptions *options);

protected:
    void save() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QCoro::Task<void> showPin();

    class QLineEdit *m_note = nullptr;
    bool m_pinAsked = false;
};
