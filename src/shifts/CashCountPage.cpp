#include "shifts/CashCountPage.h"

#include "events/EventController.h"
#include "platform/Get.h"
#include "platform/socketio/Client.h"
#include "shell/ChoiceAsks.h"
#include "shell/Config.h"
#include "shell/Constants.h"
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"
#include "shell/TerminalFlags.h"
#include "shell/TerminalHelpers.h"
#include "shell/TextInputController.h"
#include "shell/dialogs.h"
#include "shifts/CashUpTexts.h"
#include "state/GlobalStateController.h"
#include "sync/NetworkUtil.h"

#include <QDebug>

CashCountPage::CashCountPage(CashCountParams params, QObject *parent)
    : ScreenController(parent), m_params(std::move(params)), m_currency(Config::currency())
{
    for (auto &field : m_counts) field = new TextInputController(this);
    m_float = new TextInputController(this);
}

CashCountPage::~CashCountPage() { stopListening(); }

CashCount::Counts CashCountPage::countTexts() const
{
    CashCount::Counts texts;
    for (int i = 0; i < CashCount::kRows; ++i) texts[std::size_t(i)] = m_counts[std::size_t(i)]->text();
    return texts;
}

bool CashCountPage::skipped() const { return utils::getSkippingTerminals().contains(m_params.terminalId); }

QString CashCountPage::rowAmountText(int row) const { return CashCount::rowAmount(row, count(row)->text()); }

void CashCountPage::tapCount(int row)
{
    if (auto *state = Get::find<GlobalStateController>()) state->setActiveTextController(count(row));
}

void CashCountPage::tapFloat()
{
    if (auto *state = Get::find<GlobalStateController>()) state->setActiveTextController(m_float);
}

void CashCountPage::handleKey(const QString &key)
{
    if (key == QLatin1String("Save")) {
        spawn(save(), QStringLiteral("save"));
        return;
    }
    if (auto *state = Get::find<GlobalStateController>()) state->activeTextController()->pressKey(key);
}

void CashCountPage::emptyKeypadTarget()
{
    if (auto *state = Get::find<GlobalStateController>()) state->activeTextController()->setText(QString());
}

void CashCountPage::nextTerminal()
{
    if (m_finished) return;
    emptyKeypadTarget();
    done();
    if (m_params.onDone) m_params.onDone();
}

void CashCountPage::openDrawer()
{
    if (auto *print = Get::find<PrintService>())
        spawn(print->openDrawer(false), QStringLiteral("openDrawer"));
    else
        qWarning("CashUp: no printing on this terminal to open the drawer with");
}

void CashCountPage::done()
{
    m_finished = true;
    stopListening();
}

// --- the counted terminal's own count ---------------------------------------------

void CashCountPage::startExchange(const nlohmann::ordered_json &request)
{
    if (m_params.remote) return;
    auto *events = Get::find<EventController>();
    if (!events) return;
    if (Pref::getPrefBool(QStringLiteral("CASHUP_FROM_SUB_TERMINALS"), false)
        && m_params.terminalId != utils::getCurrentTerminal())
        events->emitCashup(QString::number(m_params.terminalId), request);
    const QString channel =
        QString::number(UiUtil::getUser()) + QStringLiteral("CashupResponse") + QString::number(m_params.terminalId);
    QPointer<CashCountPage> self(this);
    // One handler per name: a page of an earlier walk that never heard back
    // gives the channel up to this one.
    events->socket().off(channel);
    events->socket().on(channel, [self, channel](const nlohmann::ordered_json &args) {
        if (!self || self->m_finished) {
            qInfo().noquote() << "A cash-up answer on" << channel << "came after its page finished; ignored";
            return;
        }
        if (!self->takeRemoteAnswer(socketio::firstArg(args)))
            qWarning().noquote() << "A cash-up answer on" << channel << "did not match the count it waits for; ignored";
    });
    m_listeningOn = channel;
}

void CashCountPage::stopListening()
{
    if (m_listeningOn.isEmpty()) return;
    if (auto *events = Get::find<EventController>()) events->socket().off(m_listeningOn);
    m_listeningOn.clear();
}

// --- the skipped terminal's wait ----------------------------------------------------

void CashCountPage::showSkipDialog()
{
    m_skipDialog = std::make_shared<DialogLink>();
    const MessageAsk ask{.message = CashUpTexts::skipping};
    spawn(DialogHost::current().ask(ask, DialogPlace(nullptr, m_skipDialog)), QStringLiteral("skipDialog"));
}

void CashCountPage::closeSkipDialog()
{
    if (m_skipDialog) m_skipDialog->close();
    m_skipDialog.reset();
}

// --- upload ---------------------------------------------------------------------------

QCoro::Task<CashCount::UploadAnswer> CashCountPage::upload(Json envelope, bool withLoadingMark)
{
    const Alive alive = this->alive();
    if (withLoadingMark) {
        m_loading = true;
        notifyChanged();
    }
    const ApiResult<Json> answer = co_await NetworkUtil::post(Constants::CASH_UP(), std::move(envelope));
    const CashCount::UploadAnswer read = CashCount::readUploadAnswer(answer);
    if (!answer.ok()) qWarning().noquote() << "The cash-up upload failed:" << answer.error().message;
    if (alive) {
        m_loading = false;
        notifyChanged();
    }
    co_return read;
}

QCoro::Task<void> CashCountPage::finishUpload(CashCount::UploadAnswer answer)
{
    if (answer == CashCount::UploadAnswer::Unusable) {
        // Nothing reached the back-end: the count stays on the screen for another "Save".
        co_await utils::alertAlert(CashUpTexts::uploadFailed);
        co_return;
    }
    const bool wasSkipped = skipped();
    const std::function<void()> onDone = m_params.onDone;
    done();
    if (answer == CashCount::UploadAnswer::Done && !wasSkipped) {
        const ChoiceAsk ask{.message = CashUpTexts::cashUpDone, .buttons = QStringList{CashUpTexts::ok}};
        co_await DialogHost::current().ask(ask);
    } else if (answer == CashCount::UploadAnswer::AlreadyDone) {
        co_await utils::alertAlert(CashUpTexts::alreadyCashedUp);
    }
    // The pager moves on even when this page has gone meanwhile.
    if (onDone) onDone();
}
