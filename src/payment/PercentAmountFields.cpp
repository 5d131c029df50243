#include "payment/PercentAmountFields.h"

#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "payment/PaymentTexts.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "shell/TypedNumber.h"
#include "shell/dialogs.h"

#include <QDebug>

namespace {
PercentAmountPair::Rules rulesFor(PercentAmountFields::BadAmount bad)
{
    if (bad == PercentAmountFields::BadAmount::Silent) return {};
    return {.badAmount = [] {
        spawn(utils::alertAlert(paymenttexts::invalidSurcharge), QStringLiteral("SurchargeDialog.amount"));
    }};
}
}  // namespace

PercentAmountFields::PercentAmountFields(double subtotal, double percent, BadAmount bad, QObject *parent)
    : PercentAmountPair(subtotal, percent, rulesFor(bad), parent)
{
}

std::optional<double> PercentAmountFields::percentValue() const
{
    if (percent()->text().isEmpty()) return 0.0;
    return TypedNumber::read(percent()->text());
}

QString PercentAmountFields::percentText() const
{
    return percent()->text().isEmpty() ? QStringLiteral("0") : percent()->text();
}

namespace surchargechoices {
QString ruleLabel(const SurchargeObject &rule)
{
    return rule.label.value_or(QString()) + u'(' + ruleValue(rule) + u')';
}

QString ruleValue(const SurchargeObject &rule) { return QString::number(rule.value.value_or(0)); }

std::vector<SurchargeObject> offered()
{
    auto *db = Get::find<DatabaseController>();
    if (!db) {
        qWarning("SurchargeDialog: no store to read the surcharges from");
        return {};
    }
    return db->menu().getSurchargesOther();
}
}  // namespace surchargechoices
