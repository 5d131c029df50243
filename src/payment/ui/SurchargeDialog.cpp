#include "payment/ui/SurchargeDialog.h"

#include "payment/PaymentTexts.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"

#include <QTimer>

namespace pt = paymenttexts;

SurchargeDialog::SurchargeDialog(double subtotal, double surcharge, const QSize &screen)
    : PercentAmountDialog(QStringLiteral("surcharge"), pt::surcharge, pt::surcharge, pt::amountHint, subtotal, surcharge,
        PercentAmountFields::BadAmount::Alert, screen)
{
    // The rules are read afresh at every opening, once the dialog stands.
    QTimer::singleShot(0, this, &SurchargeDialog::fillButtons);
}

CardDialog *SurchargeDialog::build(const SurchargeAsk &ask, const QSize &screen, RouteOptions *options)
{
    options->barrierDismissible = true;
    return new SurchargeDialog(ask.subtotal, ask.surcharge, screen);
}

void SurchargeDialog::save()
{
    const std::optional<double> percent = fields()->percentValue();
    if (!percent) return;
    answer(QVariant::fromValue(*percent));
}

void SurchargeDialog::fillButtons()
{
    clearButtons();
    PercentAmountFields *f = fields();
    const std::vector<SurchargeObject> rules = surchargechoices::offered();
    for (const SurchargeObject &rule : rules) {
        const QString value = surchargechoices::ruleValue(rule);
        connect(addButton(QString::number(rule.id), surchargechoices::ruleLabel(rule)), &QPushButton::clicked, f,
            [f, value] { f->percent()->setText(value); });
    }
    connect(addButton(QStringLiteral("none"), pt::noSurcharge), &QPushButton::clicked, this,
        [this] { answer(QVariant::fromValue(0.0)); });
    connect(addButton(QStringLiteral("fee"), pt::additionalFee), &QPushButton::clicked, f,
        [f] { f->amount()->setText(QStringLiteral("2")); });
    connect(addButton(QStringLiteral("service"), pt::serviceCharge), &QPushButton::clicked, f,
        [f] { f->percent()->setText(QStringLiteral("10")); });
}
