#include "terminals/RefundTender.h"

#include "platform/Money.h"
#include "shell/Config.h"
#include "terminals/TerminalTexts.h"

#include <QVariantMap>

RefundTender::RefundTender(double amount, QStringList paymentTypes, QObject *parent)
    : QObject(parent), m_amount(amount), m_types(std::move(paymentTypes))
{
}

QString RefundTender::totalText() const { return TerminalTexts::totalRefundAmount + Config::currency() + Money::text(m_amount); }

QVariant RefundTender::answer(const Pick &pick)
{
    return QVariantMap{{QStringLiteral("tender"), pick.tender}, {QStringLiteral("other"), pick.other}};
}

std::optional<RefundTender::Pick> RefundTender::read(const QVariant &answer)
{
    const QVariantMap map = answer.toMap();
    const QString tender = map.value(QStringLiteral("tender")).toString();
    if (tender.isEmpty()) return std::nullopt;
    return Pick{tender, map.value(QStringLiteral("other")).toBool()};
}
