#include "settings/SettingsRow.h"

#include "settings/SettingsTexts.h"
#include "shell/Pref.h"
#include "shell/dialogs.h"

#include <QRegularExpression>
#include <algorithm>

SettingsRow SettingsRow::switchRow(int number, const char *label, const char *key, bool on)
{
    SettingsRow r;
    r.number = number;
    r.label = QString::fromUtf8(label);
    r.key = QString::fromUtf8(key);
    r.defaultOn = on;
    return r;
}

SettingsRowsController::SettingsRowsController(QList<SettingsRow> rows, QObject *parent)
    : SettingsPageController(parent), m_rows(std::move(rows))
{
}

const SettingsRow *SettingsRowsController::row(int number) const
{
    for (const SettingsRow &r : m_rows)
        if (r.number == number) return &r;
    return nullptr;
}

bool SettingsRowsController::isOn(const SettingsRow &row) const
{
    const bool stored = Pref::getPrefBool(row.key, row.inverted ? !row.defaultOn : row.defaultOn);
    return row.inverted ? !stored : stored;
}

QString SettingsRowsController::text(const SettingsRow &row) const { return Pref::getPref(row.key, row.defaultText); }

int SettingsRowsController::stepValue(const SettingsRow &row) const
{
    bool ok = false;
    const int fallback = row.defaultText.toInt();
    const int value = Pref::getPref(row.key, row.defaultText).trimmed().toInt(&ok);
    // Whatever was pushed, the stepper shows a value it can step from.
    return ok ? std::clamp(value, row.min, row.max) : std::clamp(fallback, row.min, row.max);
}

QString SettingsRowsController::choice(const SettingsRow &row) const
{
    const QString stored = Pref::getPref(row.key, row.defaultText);
    if (row.choices.contains(stored)) return stored;
    if (row.choices.contains(row.defaultText)) return row.defaultText;
    return row.choices.value(0);
}

QCoro::Task<bool> SettingsRowsController::toggle(int number, bool position)
{
    const SettingsRow *found = row(number);
    if (!found || found->kind != SettingsRow::Kind::Switch) co_return false;
    const SettingsRow chosen = *found;
    const auto alive = this->alive();
    const QString name = chosen.confirmation.isEmpty() ? chosen.label : chosen.confirmation;
    const bool confirmed = co_await utils::validateClick(name);
    if (!confirmed || !alive) {
        if (alive) notifyChanged();  // the switch goes back to what is stored
        co_return false;
    }
    if (position && !chosen.needs.isEmpty() && !Pref::getPrefBool(chosen.needs, false)) {
        notifyChanged();
        co_await utils::alertAlert(chosen.needsMessage);
        co_return false;
    }
    const bool stored = chosen.inverted ? !position : position;
    co_await Pref::setPrefBool(chosen.key, stored);
    if (alive) notifyChanged();
    co_return true;
}

QCoro::Task<bool> SettingsRowsController::setText(int number, QString text)
{
    const SettingsRow *found = row(number);
    if (!found || found->kind != SettingsRow::Kind::Text) co_return false;
    const QString refused = found->check ? found->check(text) : QString();
    if (m_messages.value(number) != refused) {
        if (refused.isEmpty())
            m_messages.remove(number);
        else
            m_messages.insert(number, refused);
        notifyChanged();
    }
    if (!refused.isEmpty()) co_return false;
    // Kept out of the awaited call: the compiler mishandles a temporary made
    // by a conditional inside co_await.
    const QString stored = found->lowerCase ? text.toLower() : text;
    const QString key = found->key;
    co_await Pref::setPref(key, stored);
    co_return true;
}

QCoro::Task<void> SettingsRowsController::step(int number, int delta)
{
    const SettingsRow *found = row(number);
    if (!found || found->kind != SettingsRow::Kind::Stepper) co_return;
    const int next = std::clamp(stepValue(*found) + delta, found->min, found->max);
    const auto alive = this->alive();
    const QString key = found->key;
    const QString value = QString::number(next);
    co_await Pref::setPref(key, value);
    if (alive) notifyChanged();
}

QCoro::Task<void> SettingsRowsController::choose(int number, QString choice)
{
    const SettingsRow *found = row(number);
    if (!found || found->kind != SettingsRow::Kind::List || !found->choices.contains(choice)) co_return;
    const auto alive = this->alive();
    co_await Pref::setPref(found->key, choice);
    if (alive) notifyChanged();
}

QString SettingsRowsController::percentCheck(const QString &text)
{
    if (text.isEmpty()) return QString();
    static const QRegularExpression decimal(QStringLiteral("^[0-9]{1,3}(\\.[0-9]+)?$"));
    if (decimal.match(text).hasMatch() && text.toDouble() <= 100.0) return QString();
    return SettingsTexts::percentRange;
}
