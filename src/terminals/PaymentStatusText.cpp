#include "terminals/PaymentStatusText.h"

#include <array>
#include <utility>

namespace {
// In the enumeration's order: callers rely on the positions.
constexpr std::array<const char *, 11> kNames = {"TERMINAL_BUSY", "PAYMENT_SUCCESS", "PAYMENT_FAILED",
    "TRANSACTION_CANCELLED", "TRANSACTION_DECLINED", "HOST_UNAVAILABLE", "NO_RESPONSE", "SYSTEM_ERROR",
    "UNKNOWN_ERROR", "APPROVED_WITH_SIGNATURE", "SETTLEMENT_OK"};
static_assert(int(PaymentStatus::SETTLEMENT_OK) + 1 == int(kNames.size()));

constexpr std::array<std::pair<const char *, PaymentStatus>, 8> kCodes = {{
    {"00", PaymentStatus::PAYMENT_SUCCESS},
    {"09", PaymentStatus::APPROVED_WITH_SIGNATURE},
    {"BB", PaymentStatus::TERMINAL_BUSY},
    {"CC", PaymentStatus::TRANSACTION_CANCELLED},
    {"55", PaymentStatus::TRANSACTION_DECLINED},
    {"91", PaymentStatus::HOST_UNAVAILABLE},
    {"99", PaymentStatus::SYSTEM_ERROR},
    {"90", PaymentStatus::SETTLEMENT_OK},
}};

const QString kPrefix = QStringLiteral("PaymentStatus.");
}  // namespace

QString paymentStatusName(PaymentStatus status)
{
    const auto i = std::size_t(status);
    return i < kNames.size() ? QString::fromLatin1(kNames[i]) : QString();
}

QString paymentStatusText(PaymentStatus status) { return kPrefix + paymentStatusName(status); }

std::optional<PaymentStatus> paymentStatusFromText(const QString &text)
{
    const QString name = text.startsWith(kPrefix) ? text.mid(kPrefix.size()) : text;
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name == QLatin1String(kNames[i])) return PaymentStatus(i);
    return std::nullopt;
}

PaymentStatus paymentStatusForCode(const QString &code)
{
    for (const auto &[c, status] : kCodes)
        if (code == QLatin1String(c)) return status;
    return PaymentStatus::PAYMENT_FAILED;
}
