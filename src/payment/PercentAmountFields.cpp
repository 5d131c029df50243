#include "payment/PercentAmountFields.h"

#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "payment/PaymentTexts.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "sales/Totals.h"
#include "shell/ShellTexts.h"
#include "shell/TypedNumber.h"
#include "shell/dialogs.h"
#include "state/GlobalStateController.h"

#include <QDebug>

PercentAmountFields::PercentAmountFields(double subtotal, double percent, BadAmount bad, QObject *parent)
    : QObject(parent), m_subtotal(subtotal), m_bad(bad)
{
    if (percent > 0) {
        m_percent.setText(utils::fixed2(percent));
        m_amount.setText(utils::fixed2(subtotal / 100 * percent));
    }
    setTarget(&m_percent);
    connect(&m_percent, &TextInputController::textChanged, this, &PercentAmountFields::percentEdited);
    connect(&m_amount, &TextInputController::textChanged, this, &PercentAmountFields::amountEdited);
}

void PercentAmountFields::setTarget(TextInputController *field)
{
    if (auto *state = Get::find<GlobalStateController>()) state->setActiveTextController(field);
}

bool PercentAmountFields::handleKey(const QString &label)
{
    if (label == ShellTexts::keySave) return true;
    auto *state = Get::find<GlobalStateController>();
    TextInputController *target = state ? state->activeTextController() : &m_percent;
    target->pressKey(label);
    return false;
}

std::optional<double> PercentAmountFields::percentValue() const
{
    if (m_percent.text().isEmpty()) return 0.0;
    return TypedNumber::read(m_percent.text());
}

QString PercentAmountFields::percentText() const
{
    return m_percent.text().isEmpty() ? QStringLiteral("0") : m_percent.text();
}

void PercentAmountFields::percentEdited(const QString &text)
{
    if (m_writing || text.isEmpty()) return;
    // A percent that does not read leaves the amount at its last value.
    const std::optional<double> p = TypedNumber::read(text);
    if (!p) return;
    m_writing = true;
    m_amount.setText(utils::fixed2(m_subtotal / 100 * *p));
    m_writing = false;
}

void PercentAmountFields::amountEdited(const QString &text)
{
    if (m_writing || text.isEmpty()) return;
    const std::optional<double> a = TypedNumber::read(text);
    // Without a subtotal no percent is finite: none reaches the field or the ticket.
    if (!a || m_subtotal == 0) {
        if (m_bad == BadAmount::Alert) spawn(utils::alertAlert(paymenttexts::invalidSurcharge), QStringLiteral("SurchargeDialog.amount"));
        return;
    }
    m_writing = true;
    m_percent.setText(utils::fixed2(*a * 100 / m_subtotal));
    m_writing = false;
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
