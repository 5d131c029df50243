#include "terminals/VerifoneAdmin.h"

#include "platform/Timing.h"
#include "shell/AlertBox.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "sync/NetworkUtil.h"
#include "terminals/PaymentUtil.h"
#include "terminals/TerminalReceipt.h"
#include "terminals/VerifoneFrame.h"

#include <QCoro/QCoroAbstractSocket>
#include <QCoro/QCoroTimer>
#include <QDeadlineTimer>
#include <QDebug>
#include <QTcpSocket>
#include <QTimer>
#include <optional>

namespace {
const QString kLogon = QStringLiteral("LO?");
const QString kStatus = QStringLiteral("RS?");

std::chrono::milliseconds scaled(std::chrono::milliseconds real) { return std::chrono::milliseconds(Timing::scaled(real)); }

// A connected socket to the terminal, or false (logged under `what`).
QCoro::Task<bool> connectTo(QTcpSocket &socket, const QString &address, const QString &port, const char *what)
{
    bool ok = false;
    const uint number = port.trimmed().toUInt(&ok);
    if (!ok || number == 0 || number > 65535) {
        qWarning() << what << ": the terminal's port is not a port number";
        co_return false;
    }
    const QString host = address.trimmed();
    const std::chrono::milliseconds within = scaled(VerifoneTimings::kConnectTimeout);
    const bool connected = co_await qCoro(socket).connectToHost(host, quint16(number), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol, within);
    if (!connected) qWarning() << what << ": no connection to the terminal:" << socket.errorString();
    co_return connected;
}

// Until bytes come, the connection ends or `within` passes.
QCoro::Task<void> nextEvent(QTcpSocket &socket, std::chrono::milliseconds within)
{
    if (socket.bytesAvailable() > 0 || socket.state() != QAbstractSocket::ConnectedState) co_return;
    // One timer: an event restarts it at 0. Awaited as a timer, not through its
    // timeout signal, whose private tag a signal awaiter would bind to nothing.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    const auto go = [&wake] { wake.start(0); };
    QObject::connect(&socket, &QIODevice::readyRead, &wake, go);
    QObject::connect(&socket, &QAbstractSocket::disconnected, &wake, go);
    QObject::connect(&socket, &QAbstractSocket::errorOccurred, &wake, go);
    wake.start(within);
    co_await wake;
}

void sendRequest(QTcpSocket &socket, const QString &reference, const QString &command)
{
    const std::optional<QByteArray> frame = VerifoneFrame::makeTransactionRequest(QString(), reference, command);
    if (frame) socket.write(*frame);
}
}  // namespace

QCoro::Task<void> VerifoneAdmin::verifoneLogon(QString address, QString port, QString reference)
{
    QTcpSocket socket;
    if (!co_await connectTo(socket, address, port, "log-on")) co_return;
    const QDeadlineTimer deadline(Timing::scaled(kLogonLimit), Qt::PreciseTimer);
    sendRequest(socket, reference, kLogon);
    sendRequest(socket, reference, kStatus);
    VerifoneFrame::FrameReader reader(QStringLiteral("log-on"));
    bool done = false;
    while (!done && socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        const std::chrono::milliseconds left(qMax<qint64>(1, deadline.remainingTime()));
        co_await nextEvent(socket, left);
        for (const QString &payload : reader.feed(socket.readAll())) {
            const VerifoneFrame::Reply reply = VerifoneFrame::classify(payload);
            if (reply.kind == VerifoneFrame::Reply::Kind::AskAck) {
                co_await Timing::sleep(VerifoneTimings::kPause);
                sendRequest(socket, QString(), QStringLiteral("RP"));
                sendRequest(socket, reference, kStatus);
            } else if (reply.kind == VerifoneFrame::Reply::Kind::Print) {
                // The log-on's receipt prints whatever "smart_pay_receipt" says.
                TerminalReceipt::logReceived(reply.receiptText);
                const bool printed = co_await TerminalReceipt::print(reply.receiptText);
                if (!printed) continue;
                co_await Timing::sleep(VerifoneTimings::kPause);
                sendRequest(socket, QString(), QStringLiteral("PT"));
                // The receipt is no result: the status tells whether the log-on went through.
                sendRequest(socket, reference, kStatus);
            } else if (reply.fields.contains(QStringLiteral("RS")) && reply.fields.size() >= 4) {
                const QString code = reply.fields.at(3);
                if (code == u"??") {
                    co_await Timing::sleep(VerifoneTimings::kPause);
                    sendRequest(socket, reference, kStatus);
                    continue;
                }
                done = true;
                socket.close();
                if (code == u"00") {
                    qInfo() << "Approved";
                    const DisplayText message(QStringLiteral("Logon Success"));
                    const DisplayText title(QStringLiteral("Success"));
                    co_await AlertBox::showAlert(message, title);
                } else {
                    qWarning().noquote() << "log-on: the terminal answered" << code;
                }
                break;
            }
        }
    }
    if (!done) qWarning() << "log-on: no result from the terminal; the connection is closed";
}

QCoro::Task<void> VerifoneAdmin::printStatusChange(QString address, QString port, QString on, QString reference)
{
    Q_UNUSED(reference);  // the switch's frame carries none
    QTcpSocket socket;
    if (!co_await connectTo(socket, address, port, "receipt switch")) co_return;
    const std::optional<QByteArray> frame = VerifoneFrame::makeTransactionRequest(QString(), QString(), QStringLiteral("CP"), QString(), on);
    if (!frame) {
        qWarning() << "receipt switch: no frame for" << on.trimmed();
        co_return;
    }
    socket.write(*frame);
    co_await nextEvent(socket, scaled(kSwitchLimit));
    socket.close();
}

QCoro::Task<PaymentStatus> VerifoneAdmin::printSettlement()
{
    const QString address = Pref::getPref(QStringLiteral("IP"), QStringLiteral("192.168.1.200"));
    const QString port = Pref::getPref(QStringLiteral("PORT"), QStringLiteral("20001"));
    const std::optional<QByteArray> frame = VerifoneFrame::makeTransactionRequest(QString(), terminals::PaymentUtil::newReference(), QStringLiteral("SC"));
    if (!frame) co_return PaymentStatus::PAYMENT_FAILED;
    Json request = Json::array();
    for (const char byte : *frame) request.push_back(int(quint8(byte)));
    Json body = Json::object();
    body["ip"] = address.toStdString();
    body["port"] = port.toStdString();
    body["request"] = std::move(request);
    const QString url = Config::paymentDriverUrl();
    const std::optional<std::chrono::milliseconds> wait = kDriverWait;
    const ApiResult<DriverReply> answer = co_await NetworkUtil::sendToDriver(url, std::move(body), wait);
    if (answer.ok() && answer.status() >= 200 && answer.status() <= 299) co_return PaymentStatus::PAYMENT_SUCCESS;
    const QString why = answer.ok() ? QStringLiteral("HTTP %1").arg(answer.status()) : answer.error().message;
    qWarning().noquote() << " payment failed msgg" << why;
    co_return PaymentStatus::PAYMENT_FAILED;
}
