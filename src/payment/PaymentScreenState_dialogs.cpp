// The payment screen's taps that ask a dialog first: the keypad's split key,
// the tendered amount and the totals block.
#include "payment/PaymentScreenState.h"

#include "payment/PaymentDialogs.h"
#include "sales/Totals.h"

QCoro::Task<void> PaymentScreenState::splitKey()
{
    if (rememberedSplitAmount != u"0") {
        amountEntry = rememberedSplitAmount;
        notifyChanged();
        co_return;
    }
    const auto alive = this->alive();
    const std::optional<QString> text = co_await PaymentDialogs::splitCount();
    if (!alive) co_return;
    bool whole = false;
    const int n = text ? text->trimmed().toInt(&whole) : 0;
    if (!whole) {
        amountEntry = QStringLiteral("0");
    } else if (n > 0) {
        // From the amount due as it stands, never cash-rounded.
        rememberedSplitAmount = utils::fixed2(amountDue() / n);
        amountEntry = rememberedSplitAmount;
    }
    notifyChanged();
}

void PaymentScreenState::splitKeyLongPress()
{
    rememberedSplitAmount = QStringLiteral("0");
    notifyChanged();
}

QCoro::Task<void> PaymentScreenState::tenderedAmountTapped()
{
    const auto alive = this->alive();
    QStringList names;
    for (const PaymentTypeObject &type : paymentTypes) names << type.name;
    const std::optional<QString> chosen = co_await PaymentDialogs::tenderPicker(names);
    if (!alive || !chosen) co_return;
    if (*chosen == u"Cash" && splitPartsWaitForChoice()) {
        co_await sorryChooseSplitPart();
        co_return;
    }
    openKeypad(*chosen);
}

QCoro::Task<void> PaymentScreenState::totalsTapped()
{
    const QList<PaymentRecordObject> records(paymentRecords.begin(), paymentRecords.end());
    co_await PaymentDialogs::paymentRecords(records);
}
