#pragma once
// One exchange with the Verifone-type terminal: a sale (purchase, purchase
// with cash-out, cash-out alone) or a status recheck of an earlier
// transaction. Each call makes its own; nothing is shared between calls, and
// the outcome is settled once: late replies, ticks and the guard do nothing.
#include "payment/PaymentProviders.h"
#include "terminals/VerifoneFrame.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

class DialogLink;
class QTcpSocket;
class QTimer;

namespace VerifoneTimings {
using namespace std::chrono_literals;
inline constexpr std::chrono::milliseconds kConnectTimeout = 30s;
// Status requests while no outcome has come.
inline constexpr std::chrono::milliseconds kTick = 2s;
// Ticks without a reply since the tick before, after which the terminal is given up.
inline constexpr int kSilentTicks = 10;
// From the connection on, whatever the terminal answers.
inline constexpr std::chrono::milliseconds kGuard = 120s;
// Before an acknowledgement or a repeated status request.
inline constexpr std::chrono::milliseconds kPause = 1s;
}  // namespace VerifoneTimings

class VerifoneExchange : public QObject {
    Q_OBJECT
public:
    enum class Mode {
        Sale,     // the reply table in full, receipts printed
        Recheck,  // field 4 alone; socket errors left to the ticks
    };

    struct Request {
        Mode mode = Mode::Sale;
        QString host;
        QString port;
        QString reference;
        QString cents;                  // the purchase amount in cents
        std::optional<double> cashOut;  // currency units
        bool cashOutOnly = false;
        bool statusOnly = false;  // a sale with recheck: no start request
        bool customerFacing = false;
        QPointer<QObject> context;  // Recheck: where its dialog opens
    };

    explicit VerifoneExchange(Request request);
    ~VerifoneExchange() override;

    QCoro::Task<PaymentStatus> run();

Q_SIGNALS:
    void ended();

private:
    void showDialog();
    void onConnected();
    void onReadyRead();
    void onSocketError();
    void onTick();
    void handle(const QString &payload);
    void handleSale(const VerifoneFrame::Reply &reply);
    void handleRecheck(const VerifoneFrame::Reply &reply);
    QCoro::Task<void> printReceipt(QString text);
    // After the pause: `frames` unless the exchange ended meanwhile.
    void sendAfterPause(QList<QByteArray> frames);
    bool send(const QByteArray &frame);
    // The outcome when nothing more can be learnt: NO_RESPONSE once the
    // terminal may have begun the transaction, `otherwise` before.
    PaymentStatus silentOutcome(PaymentStatus otherwise) const;
    void finish(PaymentStatus status, const QString &why);

    Request m_request;
    QTcpSocket *m_socket = nullptr;
    QTimer *m_tick = nullptr;
    QTimer *m_guard = nullptr;
    QTimer *m_connectTimeout = nullptr;
    VerifoneFrame::FrameReader m_reader;
    QByteArray m_statusRequest;
    std::shared_ptr<DialogLink> m_dialog;
    int m_silentTicks = 0;
    bool m_repliedSinceTick = false;
    bool m_connected = false;
    // A start request has left, or (recheck) the transaction began earlier.
    bool m_transactionBegun = false;
    std::optional<PaymentStatus> m_outcome;
};
