#include "shifts/ShiftOptionsState.h"

#include "platform/Get.h"
#include "shell/Constants.h"
#include "shell/Pref.h"
#include "shell/TerminalHelpers.h"
#include "shell/dialogs.h"
#include "state/GlobalStateController.h"
#include "sync/NetworkUtil.h"

#include <QLoggingCategory>

const QList<ShiftOptionsState::Row> &ShiftOptionsState::rows()
{
    static const QList<Row> table{
        {1, QStringLiteral("Make This main Terminal for Shift Start & Close"), QStringLiteral("MARK_AS_MAIN_TERMINAL"), Control::Switch},
        {2, QStringLiteral("Enable Shift Start & Cash Up"), QStringLiteral("SHIFT_OPTION"), Control::Switch},
        {3, QStringLiteral("Print CashUp on Start Shift"), QStringLiteral("PRINT_CASHUP_ON_START_SHIFT"), Control::CheckBox},
        {4, QStringLiteral("Select Terminals To Skip Cash up"), QStringLiteral("CASHUP_SKIP_TERMINALS"), Control::Picker},
        {5, QStringLiteral("Cashup from Sub Terminals"), QStringLiteral("CASHUP_FROM_SUB_TERMINALS"), Control::Switch},
        {6, QStringLiteral("Report Print on shift end"), QStringLiteral("Auto_Report_Print_On_Shift_End"), Control::Switch},
    };
    return table;
}

bool ShiftOptionsState::isOn(const Row &row) const { return Pref::getPrefBool(row.key, false); }

void ShiftOptionsState::setSearchText(const QString &text)
{
    if (m_searchText == text) return;
    m_searchText = text;
    notifyChanged();
}

bool ShiftOptionsState::visible(const Row &row) const
{
    return m_searchText.isEmpty() || row.title.toLower().contains(m_searchText.toLower());
}

QCoro::Task<void> ShiftOptionsState::opened()
{
    if (auto *state = Get::find<GlobalStateController>(); state && !state->settingsSearchText().isEmpty()) {
        setSearchText(state->settingsSearchText());
        state->setSettingsSearchText(QString());
    }
    co_await loadTerminals();
}

QCoro::Task<void> ShiftOptionsState::loadTerminals()
{
    const auto alive = this->alive();
    Json body = Json::object();
    body["data"] = "";
    const ApiResult<Json> answer = co_await NetworkUtil::post(Constants::ALL_TERMINAL(), std::move(body));
    if (!alive) co_return;
    m_terminals.clear();
    try {
        const bool listed = answer.ok() && answer->is_object() && answer->contains("status") && answer.value()["status"] == true;
        if (listed) m_terminals = TerminalList::fromJson(answer.value()).data;
    } catch (const std::exception &e) {
        qWarning().noquote() << "the terminal list did not read:" << e.what();
    }
    notifyChanged();
}

QCoro::Task<bool> ShiftOptionsState::toggle(int rowNumber, bool position)
{
    const Row *row = nullptr;
    for (const Row &r : rows())
        if (r.number == rowNumber && r.control != Control::Picker) row = &r;
    if (!row) co_return false;
    const Row chosen = *row;
    const auto alive = this->alive();
    if (!co_await utils::validateClick(chosen.title)) {
        if (alive) notifyChanged();
        co_return false;
    }
    co_await Pref::setPrefBool(chosen.key, position);
    if (alive) notifyChanged();
    co_return true;
}

QCoro::Task<void> ShiftOptionsState::chooseSkipTerminals()
{
    auto *prompt = Get::find<MultiSelectPrompt>();
    if (!prompt) co_return;
    QList<MultiSelectPrompt::Choice> choices;
    for (const TerminalObject &t : m_terminals) choices.append({t.id, t.name});
    const auto chosen = co_await prompt->select(pickerTitle, std::move(choices), utils::getSkippingTerminals());
    // Cancelling keeps the list: emptying it would make every terminal count again.
    if (!chosen) co_return;
    QStringList ids;
    for (qint64 id : *chosen) ids << QString::number(id);
    co_await Pref::setPref(QStringLiteral("CASHUP_SKIP_TERMINALS"), ids.join(u','));
}
