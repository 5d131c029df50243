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

std::optional<int> SettingsRowsController::stepValue(const SettingsRow &row) const
{
    bool ok = false;
    const int value = Pref::getPref(row.key, row.defaultText).trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return value;
}

QString SettingsRowsController::stepText(const SettingsRow &row) const
{
    const std::optional<int> value = stepValue(row);
    if (!value || row.showStored) return Pref::getPref(row.key, row.defaultText);
    return QString::number(*value);
}

bool SettingsRowsController::canStep(const SettingsRow &row, int delta) const
{
    const std::optional<int> value = stepValue(row);
    if (!value) return false;
    // A value pushed from elsewhere past a bound can still be brought back.
    return delta < 0 ? *value > row.min : *value < row.max;
}

bool SettingsRowsController::shown(const SettingsRow &row) const
{
    return row.shownWhen.isEmpty() || Pref::getPrefBool(row.shownWhen, false);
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
    if (stored.isEmpty() && found->removeWhenEmpty)
        co_await Pref::removePref(key);
    else
        co_await Pref::setPref(key, stored);
    co_return true;
}

QCoro::Task<void> SettingsRowsController::step(int number, int delta)
{
    const SettingsRow *found = row(number);
    if (!found || found->kind != SettingsRow::Kind::Stepper || !canStep(*found, delta)) co_return;
    const qint64 moved = qint64(*stepValue(*found)) + (delta < 0 ? -found->step : found->step);
    const qint64 next = delta < 0 ? std::max<qint64>(moved, found->min) : std::min<qint64>(moved, found->max);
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

QCoro::Task<void> SettingsRowsController::act(int) { co_return; }

QString SettingsRowsController::wholeCheck(const QString &text)
{
    static const QRegularExpression whole(QStringLiteral("^[0-9]{1,9}$"));
    if (text.isEmpty() || whole.match(text).hasMatch()) return QString();
    return SettingsTexts::wholeNumber;
}

QString SettingsRowsController::percentCheck(const QString &text)
{
    if (text.isEmpty()) return QString();
    static const QRegularExpression decimal(QStringLiteral("^[0-9]{1,3}(\\.[0-9]+)?$"));
    if (decimal.match(text).hasMatch() && text.toDouble() <= 100.0) return QString();
    return SettingsTexts::percentRange;
}
