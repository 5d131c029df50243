#include "shifts/CashUpStartState.h"

#include "platform/Clock.h"
#include "platform/Money.h"
#include "shell/ChoiceAsks.h"
#include "shell/DialogHost.h"
#include "shell/Pref.h"
#include "shell/TerminalHelpers.h"
#include "shell/TextInputController.h"
#include "shifts/CashUpSlip.h"
#include "shifts/CashUpTexts.h"

#include <QDebug>

CashUpStartState::CashUpStartState(CashCountParams params, QObject *parent) : CashCountPage(std::move(params), parent)
{
    for (int i = 0; i < CashCount::kRows; ++i) {
        const QString key = CashCount::rawKey(i, m_currency);
        connect(count(i), &TextInputController::textChanged, this, [this, key](const QString &text) {
            fieldChanged(key, text);
            followTotal();
        });
    }
    connect(m_float, &TextInputController::textChanged, this,
        [this](const QString &text) { fieldChanged(QStringLiteral("Float"), text); });
    followTotal();
}

QString CashUpStartState::totalText() const { return Money::text(CashCount::startTotal(countTexts())); }

void CashUpStartState::setManualFloat(bool on)
{
    m_manualFloat = on;
    followTotal();
    notifyChanged();
}

void CashUpStartState::followTotal()
{
    if (!m_manualFloat) m_float->setText(totalText());
}

void CashUpStartState::fieldChanged(const QString &key, const QString &text)
{
    if (m_tracking) m_rawCash[key.toStdString()] = text.toStdString();
    notifyChanged();
}

void CashUpStartState::tapFloat()
{
    if (m_manualFloat) CashCountPage::tapFloat();
}

void CashUpStartState::opened()
{
    m_tracking = true;
    if (skipped()) {
        showSkipDialog();
        spawn(save(), QStringLiteral("skippedSave"));
    }
    nlohmann::ordered_json request = nlohmann::ordered_json::object();
    request["from"] = utils::getCurrentTerminal();
    request["cashUpType"] = m_params.cashUpType.toStdString();
    request["note"] = m_params.note ? nlohmann::ordered_json(m_params.note->toStdString()) : nlohmann::ordered_json();
    request["ShiftStartedTime"] = m_params.shiftStartText.toStdString();
    request["terminalName"] = m_params.terminalName.toStdString();
    request["terminalID"] = m_params.terminalId;
    startExchange(request);
}

QCoro::Task<void> CashUpStartState::save()
{
    if (m_saving || m_finished) co_return;
    m_saving = true;
    const Alive alive = this->alive();
    if (!skipped()) {
        const ChoiceAsk ask{.title = CashUpTexts::alert,
            .message = CashUpTexts::saveFloat,
            .buttons = QStringList{CashUpTexts::cancel, CashUpTexts::confirm}};
        const std::optional<int> answer = co_await DialogHost::current().ask(ask);
        if (!alive) co_return;
        if (answer != 1) {
            m_saving = false;
            co_return;
        }
    }
    CashCount::StartInputs in;
    in.counts = countTexts();
    in.rawCash = m_rawCash;
    in.cashUpType = m_params.cashUpType;
    in.terminalId = m_params.terminalId;
    in.terminalName = m_params.terminalName;
    in.staffId = Pref::getPref(QStringLiteral("STAFF_ID"), QStringLiteral("0"));
    in.nowUs = Clock::nowUs();
    Json envelope = CashCount::startEnvelope(in, m_currency);
    Json print = CashCount::startPrintRecord(in, m_currency);
    co_await Pref::setPref(floatKey(m_params.terminalId), m_float->text());
    if (!alive) co_return;
    if (m_params.remote) {
        done();
        if (m_params.sendAnswer) m_params.sendAnswer(Json{{"data", std::move(envelope)}, {"printVariable", std::move(print)}});
        emit closeRequested();
        co_return;
    }
    co_await saveCall(std::move(envelope), std::move(print));
}

QCoro::Task<void> CashUpStartState::saveCall(Json envelope, Json printRecord, bool withLoadingMark)
{
    const Alive alive = this->alive();
    m_saving = true;
    if (Pref::getPrefBool(QStringLiteral("PRINT_CASHUP_ON_START_SHIFT"), false))
        CashUpSlip::printCashUp(printRecord, CashUpSlip::Values::Plain);
    const CashCount::UploadAnswer answer = co_await upload(std::move(envelope), withLoadingMark);
    if (!alive) co_return;
    closeSkipDialog();
    m_saving = false;
    if (answer != CashCount::UploadAnswer::Unusable) emptyKeypadTarget();
    co_await finishUpload(answer);
}

bool CashUpStartState::takeRemoteAnswer(const nlohmann::ordered_json &payload)
{
    if (payload.is_null()) {
        nextTerminal();
        return true;
    }
    // Any event-server client can send here: only this count's own record is uploaded.
    if (!payload.is_object() || !payload.contains("data") || !payload.contains("printVariable")) return false;
    const Json &data = payload["data"];
    const Json &print = payload["printVariable"];
    if (!print.is_object() || !data.is_object()) return false;
    const auto terminal = data.find("terminal_id");
    const auto type = data.find("cash_up_type");
    if (terminal == data.end() || !terminal->is_number_integer() || terminal->get<qint64>() != m_params.terminalId)
        return false;
    if (type == data.end() || !type->is_string() || type->get<std::string>() != "START_SHIFT") return false;
    stopListening();
    spawn(saveCall(data, print, false), QStringLiteral("remoteAnswer"));
    return true;
}
