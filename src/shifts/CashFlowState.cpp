#include "shifts/CashFlowState.h"

#include "shell/dialogs.h"
#include "shifts/CashUpTexts.h"

#include <cmath>

CashFlowState::CashFlowState(QString type, QObject *parent) : ScreenController(parent), m_type(std::move(type)) {}

QString CashFlowState::title() const
{
    if (m_type.isEmpty()) return m_type;
    return m_type.left(1).toUpper() + m_type.mid(1).toLower();
}

void CashFlowState::setType(const QString &type)
{
    if (type == m_type) return;
    m_type = type;
    notifyChanged();
}

void CashFlowState::typeKey(const QString &key)
{
    if (key == QStringLiteral("Clear"))
        m_amount.clear();
    else if (key == QStringLiteral("<"))
        m_amount.chop(1);
    else
        m_amount += key;
    notifyChanged();
}

QCoro::Task<std::optional<CashFlowResult>> CashFlowState::save()
{
    if (m_amount.isEmpty()) {
        co_await utils::alertAlert(CashUpTexts::enterValue);
        co_return std::nullopt;
    }
    bool ok = false;
    const double amount = m_amount.toDouble(&ok);
    if (!ok || !std::isfinite(amount)) {
        co_await utils::alertAlert(CashUpTexts::enterValidValue);
        co_return std::nullopt;
    }
    CashFlowResult result{amount, m_reason, m_type};
    co_return result;
}
