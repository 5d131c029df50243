#pragma once
// The Windcave cloud terminal service on a free loopback port (127.0.0.1
// only), speaking its SOAP-wrapped `Scr` messages: a Purchase is acknowledged
// (or its answer lost on demand), each Status is answered from the sequence
// the test set for its `TxnRef` (the last one repeats), Button requests are
// kept. With `Tls::SelfSigned` it serves https with the certificate of
// tests/support/fixtures/windcave, which nothing on this machine trusts.
//
//     FakeWindcave service;
//     runTask(service.configure());   // HOST_WINDCAVE and the credential point here
//     service.setStatuses("17000000000003", {FakeWindcave::unfinished("INSERT CARD"), FakeWindcave::approved()});
#include <QAbstractHttpServer>
#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

class FakeWindcave : public QAbstractHttpServer {
public:
    enum class Tls { None, SelfSigned };
    using Fields = QList<QPair<QString, QString>>;  // "Result.AP" names a child of "Result"

    struct Received {
        QList<QPair<QByteArray, QByteArray>> headers;
        QString path;
        QByteArray body;
        QList<QPair<QString, QString>> children;  // of `Scr`, in order
        QHash<QString, QString> attributes;       // of `Scr`
        QString value(const QString &child) const;
        QByteArray header(const QByteArray &name) const;
    };

    inline static const QString credential = QStringLiteral("a292cmE6c2VjcmV0");

    explicit FakeWindcave(Tls tls = Tls::None, QObject *parent = nullptr);

    QString baseUrl() const;
    // HOST_WINDCAVE, WINDCAVE_AUTHORIZATION, USER, KEY, STATION and DEVICE_ID.
    QCoro::Task<void> configure() const;

    // A reply body: the fields as the children of `Scr` in a SOAP envelope.
    static QByteArray scr(const Fields &fields);
    // Common replies: an unfinished one with the terminal's lines and buttons,
    // and finished ones.
    static QByteArray unfinished(const QString &dl1, const QString &dl2 = QString(), const QString &b1 = QString(),
        const QString &b2 = QString());
    static QByteArray approved(const Fields &extra = {});
    static QByteArray declined(const QString &rt = QStringLiteral("DECLINED"));

    // The Status replies for `txnRef` in turn; an empty `txnRef` sets them for
    // every reference without its own (the tender makes its own references).
    // None at all: "UNKNOWN TXN", unfinished.
    void setStatuses(const QString &txnRef, QList<QByteArray> replies);
    // Once a Button request for `txnRef` arrives, its statuses become these.
    void setStatusesAfterButton(const QString &txnRef, QList<QByteArray> replies) { m_afterButton.insert(txnRef, std::move(replies)); }
    // Purchases are read but their connections closed without an answer.
    void losePurchaseAnswer(bool lose = true) { m_losePurchase = lose; }
    // The same for refunds.
    void loseRefundAnswer(bool lose = true) { m_loseRefund = lose; }
    // The same for Button requests, which take effect all the same.
    void loseButtonAnswer(bool lose = true) { m_loseButton = lose; }

    const QList<Received> &received() const { return m_received; }
    QList<Received> receivedOf(const QString &txnType) const;

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    quint16 m_port = 0;
    bool m_tls = false;
    bool m_losePurchase = false;
    bool m_loseRefund = false;
    bool m_loseButton = false;
    QHash<QString, QList<QByteArray>> m_statuses;
    QHash<QString, QList<QByteArray>> m_afterButton;
    QHash<QString, int> m_served;
    QList<Received> m_received;
};
