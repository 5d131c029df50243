#include "cart/DiscountFields.h"

#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "platform/Get.h"
#include "sales/Totals.h"
#include "shell/ShellTexts.h"
#include "shell/TypedNumber.h"
#include "state/GlobalStateController.h"

#include <QDebug>
#include <QPointer>

DiscountFields::DiscountFields(double base, double percent, QObject *parent) : QObject(parent), m_base(base)
{
    if (percent > 0) {
        m_percent.setText(utils::fixed2(percent));
        m_amount.setText(utils::fixed2(base / 100 * percent));
    }
    setTarget(&m_percent);
    // Attached after the opening texts, so opening converts nothing.
    connect(&m_percent, &TextInputController::textChanged, this, &DiscountFields::percentEdited);
    connect(&m_amount, &TextInputController::textChanged, this, &DiscountFields::amountEdited);
}

QCoro::Task<void> DiscountFields::load()
{
    auto *db = Get::find<DatabaseController>();
    if (!db) {
        qWarning("DiscountDialog: no store to read the discounts from");
        co_return;
    }
    QPointer<DiscountFields> self(this);
    std::vector<DiscountObject> found = co_await db->menu().getDiscounts();
    if (!self) co_return;
    m_discounts = std::move(found);
    emit discountsChanged();
}

void DiscountFields::setTarget(TextInputController *field)
{
    if (auto *state = Get::find<GlobalStateController>()) state->setActiveTextController(field);
}

bool DiscountFields::handleKey(const QString &label)
{
    if (label == ShellTexts::keySave) return true;
    auto *state = Get::find<GlobalStateController>();
    TextInputController *target = state ? state->activeTextController() : &m_percent;
    target->pressKey(label);
    return false;
}

void DiscountFields::percentEdited(const QString &text)
{
    if (m_writing || text.isEmpty()) return;
    // A text that does not read counts as 1 % (a lone "." gives 1 % of the base).
    const double p = TypedNumber::read(text).value_or(1.0);
    m_writing = true;
    m_amount.setText(utils::fixed2(m_base / 100 * p));
    m_writing = false;
}

void DiscountFields::amountEdited(const QString &text)
{
    if (m_writing || text.isEmpty()) return;
    const std::optional<double> a = TypedNumber::read(text);
    // No base, no percent of it: the percent stays as it is.
    if (!a || m_base == 0) return;
    m_writing = true;
    m_percent.setText(utils::fixed2(*a * 100 / m_base));
    m_writing = false;
}

void DiscountFields::cancelDiscount() { m_percent.setText(QStringLiteral("0")); }

void DiscountFields::pick(const DiscountObject &discount)
{
    if (discount.meta_data && !discount.meta_data->isEmpty()) {
        const QByteArray text = discount.meta_data->toUtf8();
        nlohmann::ordered_json decoded = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
        if (!decoded.is_object()) {
            qWarning() << "DiscountDialog: the meta data of" << discount.discountName << "is not a JSON object";
            return;
        }
        m_metaData = std::move(decoded);
    }
    if (discount.percentage == 1) m_percent.setText(utils::fixed2(discount.value));
    else m_amount.setText(utils::fixed2(discount.value));
    m_reason.setText(discount.discountName);
}

DiscountAnswer DiscountFields::result() const
{
    const QString percent = m_percent.text();
    return DiscountAnswer{percent.isEmpty() ? QStringLiteral("0") : percent, m_reason.text(), m_metaData};
}
