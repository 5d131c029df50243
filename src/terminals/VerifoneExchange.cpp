#include "terminals/VerifoneExchange.h"

#include "platform/CrashReporter.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "shell/UtilDialogAsks.h"
#include "terminals/PaymentStatusText.h"
#include "terminals/PaymentWaitingView.h"
#include "terminals/TerminalReceipt.h"
#include "terminals/TerminalTexts.h"

#include <QColor>
#include <QCoro/QCoroSignal>
#include <QDebug>
#include <QTcpSocket>
#include <QTimer>

using namespace VerifoneTimings;
using VerifoneFrame::Reply;

namespace {
const QString kLog = QStringLiteral("Verifone-type terminal:");

QByteArray request(const QString &command, const QString &reference, const QString &amount = {},
    const QString &cashOut = {})
{
    return VerifoneFrame::makeTransactionRequest(amount, reference, command, cashOut).value_or(QByteArray());
}

QString centsOf(double amount) { return QString::number(Money::toCents(amount)); }
}  // namespace

VerifoneExchange::VerifoneExchange(Request request)
    : m_request(std::move(request)),
      m_tick(new QTimer(this)),
      m_guard(new QTimer(this)),
      m_connectTimeout(new QTimer(this)),
      m_reader(QStringLiteral("Verifone-type terminal reply"))
{
    m_request.host = m_request.host.trimmed();
    m_request.port = m_request.port.trimmed();
    m_request.reference = m_request.reference.trimmed();
    m_request.cents = m_request.cents.trimmed();
    for (QTimer *t : {m_tick, m_guard, m_connectTimeout}) t->setTimerType(Qt::PreciseTimer);
    m_tick->setInterval(Timing::scaled(kTick));
    m_guard->setSingleShot(true);
    m_guard->setInterval(Timing::scaled(kGuard));
    m_connectTimeout->setSingleShot(true);
    m_connectTimeout->setInterval(Timing::scaled(kConnectTimeout));
    connect(m_tick, &QTimer::timeout, this, &VerifoneExchange::onTick);
    connect(m_guard, &QTimer::timeout, this, [this] { finish(PaymentStatus::NO_RESPONSE, QStringLiteral("no outcome in time")); });
    connect(m_connectTimeout, &QTimer::timeout, this,
        [this] { finish(silentOutcome(PaymentStatus::HOST_UNAVAILABLE), QStringLiteral("connection timed out")); });
}

VerifoneExchange::~VerifoneExchange()
{
    if (m_dialog) m_dialog->close();
}

QCoro::Task<PaymentStatus> VerifoneExchange::run()
{
    // A recheck asks about a transaction that began before this call.
    m_transactionBegun = m_request.mode == Mode::Recheck || m_request.statusOnly;
    if (m_request.mode == Mode::Sale) showDialog();
    bool whole = false;
    const int port = m_request.port.toInt(&whole);
    if (!whole || port < 1 || port > 65535) {
        finish(silentOutcome(PaymentStatus::HOST_UNAVAILABLE), QStringLiteral("the port is not a port number"));
        co_return *m_outcome;
    }
    m_socket = new QTcpSocket(this);
    connect(m_socket, &QTcpSocket::connected, this, &VerifoneExchange::onConnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &VerifoneExchange::onReadyRead);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &VerifoneExchange::onSocketError);
    m_connectTimeout->start();
    m_socket->connectToHost(m_request.host, quint16(port));
    if (!m_outcome) co_await qCoro(this, &VerifoneExchange::ended);
    co_return *m_outcome;
}

void VerifoneExchange::showDialog()
{
    m_dialog = std::make_shared<DialogLink>();
    const DialogPlace place(m_request.context, m_dialog);
    const QString spawned = QStringLiteral("Verifone-type terminal dialog");
    auto *view = Get::find<PaymentWaitingView>();
    if (m_request.mode == Mode::Sale && m_request.customerFacing && view) {
        const CustomLoadingAsk ask{.content = view->customerFacingContent()};
        spawn(DialogHost::current().ask(ask, place), spawned);
        return;
    }
    LoadingDialogAsk ask;
    if (m_request.mode == Mode::Recheck)
        ask.loadingText = DisplayText(TerminalTexts::processingPayment);
    else if (m_request.customerFacing)
        ask.loadingText = DisplayText(TerminalTexts::customerFacingWait, 25, QColor(Qt::white), true);
    else
        ask.loadingText = DisplayText(TerminalTexts::staffWait, 24);
    spawn(DialogHost::current().ask(ask, place), spawned);
}

void VerifoneExchange::onConnected()
{
    if (m_outcome) return;
    m_connected = true;
    m_connectTimeout->stop();
    if (m_request.mode == Mode::Recheck) showDialog();
    m_guard->start();
    m_statusRequest = request(QStringLiteral("RS?"), m_request.reference);
    if (m_request.mode == Mode::Sale && !m_request.statusOnly) {
        QByteArray start;
        if (m_request.cashOut && !m_request.cashOutOnly)
            start = request(QStringLiteral("PC"), m_request.reference, m_request.cents, centsOf(*m_request.cashOut));
        else if (m_request.cashOut)
            start = request(QStringLiteral("CO"), m_request.reference, {}, centsOf(*m_request.cashOut));
        else
            start = request(QStringLiteral("PR"), m_request.reference, m_request.cents);
        if (!send(start)) {
            CrashReporter::captureMessage(QStringLiteral("the start request could not be sent"),
                QStringLiteral("Payment Util"), {{QStringLiteral("PLace"), QStringLiteral("Payment Util")}});
            finish(PaymentStatus::PAYMENT_FAILED, QStringLiteral("the start request could not be sent"));
            return;
        }
        m_transactionBegun = true;
    }
    if (!send(m_statusRequest)) {
        if (m_request.mode == Mode::Sale)
            CrashReporter::captureMessage(QStringLiteral("the status request could not be sent"),
                QStringLiteral("Payment Util"), {{QStringLiteral("PLace"), QStringLiteral("Payment Util")}});
        finish(silentOutcome(PaymentStatus::PAYMENT_FAILED), QStringLiteral("the status request could not be sent"));
        return;
    }
    m_tick->start();
}

bool VerifoneExchange::send(const QByteArray &frame)
{
    if (frame.isEmpty() || !m_socket || m_socket->state() != QAbstractSocket::ConnectedState) return false;
    return m_socket->write(frame) == frame.size();
}

void VerifoneExchange::onReadyRead()
{
    const QStringList payloads = m_reader.feed(m_socket->readAll());
    for (const QString &payload : payloads) {
        if (m_outcome) return;
        // The next tick comes a whole period after the latest reply.
        m_repliedSinceTick = true;
        m_tick->start();
        handle(payload);
    }
}

void VerifoneExchange::handle(const QString &payload)
{
    if (m_request.mode == Mode::Recheck)
        handleRecheck(VerifoneFrame::classifyByCode(payload));
    else
        handleSale(VerifoneFrame::classify(payload));
}

void VerifoneExchange::handleSale(const Reply &reply)
{
    switch (reply.kind) {
    case Reply::Kind::AskAck:
        sendAfterPause({request(QStringLiteral("RP"), {}), m_statusRequest});
        break;
    case Reply::Kind::Print:
        TerminalReceipt::logReceived(reply.receiptText);
        spawn(printReceipt(reply.receiptText), QStringLiteral("Verifone-type terminal receipt"));
        break;
    case Reply::Kind::InProgress: sendAfterPause({m_statusRequest}); break;
    case Reply::Kind::Result:
        finish(paymentStatusForCode(reply.code), QStringLiteral("result code %1").arg(reply.code));
        break;
    case Reply::Kind::Ignored: break;
    }
}

void VerifoneExchange::handleRecheck(const Reply &reply)
{
    if (reply.kind == Reply::Kind::InProgress)
        sendAfterPause({m_statusRequest});
    else if (reply.kind == Reply::Kind::Result)
        finish(paymentStatusForCode(reply.code), QStringLiteral("result code %1").arg(reply.code));
}

QCoro::Task<void> VerifoneExchange::printReceipt(QString text)
{
    QPointer<VerifoneExchange> self(this);
    if (Pref::getPrefBool(QStringLiteral("smart_pay_receipt"), false)) {
        const bool printed = co_await TerminalReceipt::print(std::move(text));
        // Without a receipt printer the terminal is not told it has the text.
        if (!self || !printed) co_return;
    }
    if (m_outcome) co_return;
    sendAfterPause({request(QStringLiteral("PT"), {}), m_statusRequest});
}

void VerifoneExchange::sendAfterPause(QList<QByteArray> frames)
{
    QTimer::singleShot(Timing::scaled(kPause), Qt::PreciseTimer, this, [this, frames] {
        if (m_outcome) return;
        for (const QByteArray &f : frames) send(f);
    });
}

void VerifoneExchange::onTick()
{
    if (m_outcome) return;
    const bool sent = send(m_statusRequest);
    // A sale's tick that could not leave does nothing more; the socket's
    // error ends the sale. A recheck counts it.
    if (!sent && m_request.mode == Mode::Sale) return;
    if (!m_repliedSinceTick) ++m_silentTicks;
    m_repliedSinceTick = false;
    if (m_silentTicks >= kSilentTicks)
        finish(silentOutcome(PaymentStatus::HOST_UNAVAILABLE), QStringLiteral("no reply to the status requests"));
}

void VerifoneExchange::onSocketError()
{
    if (m_outcome) return;
    const QString error = m_socket->errorString();
    if (!m_connected) {
        finish(silentOutcome(PaymentStatus::HOST_UNAVAILABLE), QStringLiteral("no connection: ") + error);
        return;
    }
    // The recheck leaves a broken link to its ticks and guard.
    if (m_request.mode == Mode::Recheck) return;
    CrashReporter::captureMessage(error, QStringLiteral("Payment Util Socket"),
        {{QStringLiteral("place"), QStringLiteral("Payment Util Socket")}});
    finish(silentOutcome(PaymentStatus::PAYMENT_FAILED), QStringLiteral("socket error: ") + error);
}

PaymentStatus VerifoneExchange::silentOutcome(PaymentStatus otherwise) const
{
    return m_transactionBegun ? PaymentStatus::NO_RESPONSE : otherwise;
}

void VerifoneExchange::finish(PaymentStatus status, const QString &why)
{
    if (m_outcome) return;
    m_outcome = status;
    m_tick->stop();
    m_guard->stop();
    m_connectTimeout->stop();
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
    if (m_dialog) m_dialog->close();
    qInfo().noquote() << kLog << "transaction" << m_request.reference << "ended" << paymentStatusText(status) << "("
                      << why << ")";
    emit ended();
}
