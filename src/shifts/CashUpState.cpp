#include "shifts/CashUpState.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/MenuStore.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "platform/Timing.h"
#include "reports/Report.h"
#include "shell/DialogHost.h"
#include "shell/Pref.h"
#include "shell/TextInputController.h"
#include "shell/dialogs.h"
#include "shifts/CashUpSeams.h"
#include "shifts/CashUpStartState.h"
#include "shifts/CashUpTexts.h"
#include "shifts/ShiftController.h"
#include "state/GlobalStateController.h"

#include <QCoro/QCoroSignal>
#include <QDebug>
#include <cmath>

namespace {
const QString kEftpos = QStringLiteral("EFTPOS");
QDateTime fromUs(qint64 us) { return QDateTime::fromMSecsSinceEpoch(us / 1000); }
}  // namespace

CashUpState::CashUpState(CashCountParams params, QObject *parent) : CashCountPage(std::move(params), parent)
{
    const QString key = CashUpStartState::floatKey(m_params.terminalId);
    if (Pref::getPreferenceValues().contains(key)) m_float->setText(Pref::getPref(key));
    for (TextInputController *field : m_counts)
        connect(field, &TextInputController::textChanged, this, [this] { notifyChanged(); });
    connect(m_float, &TextInputController::textChanged, this, [this] { notifyChanged(); });
    spawn(load(), QStringLiteral("load"));
}

QString CashUpState::totalText() const { return CashCount::endTotalText(countTexts()); }

QString CashUpState::actualText() const
{
    return Money::text(CashCount::endFigures(countTexts(), m_float->text(), m_expected).actual());
}

QString CashUpState::varianceText() const
{
    return Money::text(CashCount::endFigures(countTexts(), m_float->text(), m_expected).variance());
}

void CashUpState::tapPaymentType(int index)
{
    if (index < 0 || index >= int(m_types.size())) return;
    if (auto *state = Get::find<GlobalStateController>()) state->setActiveTextController(m_types[std::size_t(index)].field);
}

QCoro::Task<void> CashUpState::load()
{
    const Alive alive = this->alive();
    auto *db = Get::find<DatabaseController>();
    const QDateTime from = fromUs(m_params.shiftStartUs);
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(Clock::nowMs());
    if (!db) {
        m_reportFailed = true;
    } else {
        // The counted terminal's own figures, from this terminal's store.
        const ReportResult report = co_await Report(db).getRecords(from, now, m_params.terminalId);
        if (!alive) co_return;
        if (report.ok()) {
            m_expected = report.figures->terminalCash;
            m_totalTickets = report.figures->ticketCount;
            m_totalVoids = report.figures->terminalVoidCount;
        } else {
            m_reportFailed = true;
        }
        std::vector<PaymentTypeObject> types = co_await db->menu().getAllPaymentType();
        if (!alive) co_return;
        // The card terminal's tender always has its field, once.
        if (std::none_of(types.begin(), types.end(), [](const PaymentTypeObject &t) { return t.name == kEftpos; })) {
            PaymentTypeObject eftpos;
            eftpos.name = kEftpos;
            types.push_back(eftpos);
        }
        const std::vector<PaymentRecordObject> records = co_await db->tickets().getPaymentRecords(now, from);
        if (!alive) co_return;
        for (PaymentTypeObject &t : types) {
            ExtendedData d;
            d.field = new TextInputController(this);
            for (const PaymentRecordObject &r : records)
                if (r.terminalId == m_params.terminalId && r.name == t.name) d.actual += r.amount;
            d.field->setText(Money::text(d.actual));
            d.paymentType = std::move(t);
            m_types.push_back(std::move(d));
        }
    }
    m_loaded = true;
    notifyChanged();
    emit loadFinished();
}

QCoro::Task<void> CashUpState::figuresReady()
{
    if (!m_loaded) co_await qCoro(this, &CashUpState::loadFinished);
}

void CashUpState::opened()
{
    const QString key = CashUpStartState::floatKey(m_params.terminalId);
    if (Pref::getPreferenceValues().contains(key)) {
        m_float->setText(Pref::getPref(key));
        spawn(Pref::removePref(key), QStringLiteral("floatSetting"));
    }
    if (skipped()) {
        showSkipDialog();
        spawn([](CashUpState *self, Alive alive) -> QCoro::Task<void> {
            co_await Timing::sleep(kSkipPause);
            if (!alive) co_return;
            self->closeSkipDialog();
            co_await self->save();
        }(this, alive()),
            QStringLiteral("skippedSave"));
    }
    nlohmann::ordered_json request = nlohmann::ordered_json::object();
    request["from"] = m_params.terminalId;
    request["cashUpType"] = m_params.cashUpType.toStdString();
    request["ShiftStartedTime"] = m_params.shiftStartUs;
    request["shiftEntedTime"] = m_params.shiftEndUs;
    request["terminalName"] = m_params.terminalName.toStdString();
    request["terminalID"] = m_params.terminalId;
    startExchange(request);
}

QCoro::Task<void> CashUpState::save()
{
    if (m_saving || m_finished) co_return;
    m_saving = true;
    const Alive alive = this->alive();
    // A save before the figures arrive would upload an expected cash of 0.
    co_await figuresReady();
    if (!alive) co_return;
    if (m_reportFailed) {
        m_saving = false;
        co_await utils::alertAlert(CashUpTexts::reportFailed);
        co_return;
    }
    const CashCount::EndFigures figures = CashCount::endFigures(countTexts(), m_float->text(), m_expected);
    QString reason;
    if (CashCount::varianceNeedsReason(figures.variance())) {
        auto *prompt = Get::find<CashVariancePrompt>();
        if (!prompt) {
            qWarning("CashUp: no variance question on this terminal; nothing saved");
            m_saving = false;
            co_return;
        }
        QString question = CashCount::varianceQuestion(figures.variance(), m_currency);
        const std::optional<QString> answer = co_await prompt->askReason(std::move(question));
        if (!alive) co_return;
        if (!answer) {
            m_saving = false;
            co_return;
        }
        reason = *answer;
    }
    CashCount::EndInputs in;
    in.counts = countTexts();
    in.floatText = m_float->text();
    in.expected = m_expected;
    in.cashUpType = m_params.cashUpType;
    in.varianceReason = reason;
    in.startUs = m_params.shiftStartUs;
    in.endUs = m_params.shiftEndUs;
    in.terminalId = m_params.terminalId;
    in.terminalName = m_params.terminalName;
    in.totalTickets = m_totalTickets;
    in.totalVoids = m_totalVoids;
    if (auto *db = Get::find<DatabaseController>()) {
        for (const PaymentRecordObject &c : db->tickets().withdrawCashRecord(fromUs(in.startUs), fromUs(in.endUs))) {
            if (c.amount >= 0)
                in.cashIn += c.amount;
            else
                in.cashOut += std::abs(c.amount);
        }
    }
    for (const ExtendedData &d : m_types) in.paymentTypes.push_back({d.paymentType.name, d.field->text(), d.actual});
    in.staffId = Pref::getPref(QStringLiteral("STAFF_ID"), QStringLiteral("0"));
    if (auto *shift = Get::find<ShiftController>()) in.shiftId = shift->shiftId();
    in.nowUs = Clock::nowUs();
    std::optional<Json> envelope = CashCount::endEnvelope(in);
    if (!envelope) {
        // An entered amount that is not a number: nothing is sent.
        m_saving = false;
        co_return;
    }
    if (m_params.remote) {
        done();
        if (m_params.sendAnswer) m_params.sendAnswer(std::move(*envelope));
        emit closeRequested();
        co_return;
    }
    co_await saveCall(std::move(*envelope));
}

void CashUpState::emptyFields()
{
    for (TextInputController *field : m_counts) field->setText(QString());
    m_float->setText(QString());
    emptyKeypadTarget();
}

QCoro::Task<void> CashUpState::saveCall(Json envelope, bool withLoadingMark)
{
    const Alive alive = this->alive();
    m_saving = true;
    const CashCount::UploadAnswer answer = co_await upload(std::move(envelope), withLoadingMark);
    if (!alive) co_return;
    m_saving = false;
    if (answer != CashCount::UploadAnswer::Unusable) emptyFields();
    co_await finishUpload(answer);
}

bool CashUpState::takeRemoteAnswer(const nlohmann::ordered_json &payload)
{
    if (payload.is_null()) {
        nextTerminal();
        return true;
    }
    // Any event-server client can send here: only this count's own record is uploaded.
    if (!payload.is_object()) return false;
    const auto terminal = payload.find("terminal_id");
    const auto type = payload.find("cash_up_type");
    const auto data = payload.find("data");
    if (terminal == payload.end() || !terminal->is_number_integer() || terminal->get<qint64>() != m_params.terminalId)
        return false;
    if (type == payload.end() || !type->is_string() || type->get<std::string>() != m_params.cashUpType.toStdString())
        return false;
    if (data == payload.end() || !data->is_object()) return false;
    const auto start = data->find("start_time");
    const auto end = data->find("end_time");
    if (start == data->end() || !start->is_number_integer() || start->get<qint64>() != m_params.shiftStartUs) return false;
    if (end == data->end() || !end->is_number_integer() || end->get<qint64>() != m_params.shiftEndUs) return false;
    stopListening();
    spawn(saveCall(payload, false), QStringLiteral("remoteAnswer"));
    return true;
}
