#include "cart/PercentAmountPair.h"

#include "platform/Get.h"
#include "sales/Totals.h"
#include "shell/ShellTexts.h"
#include "shell/TypedNumber.h"
#include "state/GlobalStateController.h"

PercentAmountPair::PercentAmountPair(double base, double percent, Rules rules, QObject *parent)
    : QObject(parent), m_base(base), m_rules(std::move(rules))
{
    if (percent > 0) {
        m_percent.setText(utils::fixed2(percent));
        m_amount.setText(utils::fixed2(base / 100 * percent));
    }
    setTarget(&m_percent);
    // Attached after the opening texts, so opening converts nothing.
    connect(&m_percent, &TextInputController::textChanged, this, &PercentAmountPair::percentEdited);
    connect(&m_amount, &TextInputController::textChanged, this, &PercentAmountPair::amountEdited);
}

void PercentAmountPair::setTarget(TextInputController *field)
{
    if (auto *state = Get::find<GlobalStateController>()) state->setActiveTextController(field);
}

bool PercentAmountPair::handleKey(const QString &label)
{
    if (label == ShellTexts::keySave) return true;
    auto *state = Get::find<GlobalStateController>();
    TextInputController *target = state ? state->activeTextController() : &m_percent;
    target->pressKey(label);
    return false;
}

void PercentAmountPair::percentEdited(const QString &text)
{
    if (m_writing || text.isEmpty()) return;
    std::optional<double> p = TypedNumber::read(text);
    if (!p) p = m_rules.unreadablePercent;
    if (!p) return;
    m_writing = true;
    m_amount.setText(utils::fixed2(m_base / 100 * *p));
    m_writing = false;
}

void PercentAmountPair::amountEdited(const QString &text)
{
    if (m_writing || text.isEmpty()) return;
    const std::optional<double> a = TypedNumber::read(text);
    // Without a base no percent is finite: none reaches the field or the ticket.
    if (!a || m_base == 0) {
        if (m_rules.badAmount) m_rules.badAmount();
        return;
    }
    m_writing = true;
    m_percent.setText(utils::fixed2(*a * 100 / m_base));
    m_writing = false;
}
