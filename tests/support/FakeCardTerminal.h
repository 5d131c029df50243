#pragma once
// A Verifone-type card terminal on a free loopback port (127.0.0.1 only). It
// speaks "V2" frames, answers each request kind from a script and records the
// frames it received.
//
//     FakeCardTerminal terminal;
//     terminal.setOutcome("1234567", {Reply::pending(), Reply::code("00")});
//     ... triggerPayment(..., terminal.host(), QString::number(terminal.port()), "1234567") ...
//     QCOMPARE(terminal.commands(), QStringList({"PR", "RS?", "RS?"}));
//
// A script is a list of replies, one per request of its kind; the last one
// repeats. Status requests ("RS?") are answered from the reference's own
// outcome when one is set; that outcome goes on where it stopped on a later
// connection, so a recheck after a restart sees what a sale left. Requests
// with no script are not answered.
//
// The fake builds and parses frames on its own, so it does not share the
// till's faults.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

class FakeCardTerminal : public QObject {
public:
    // How a reply leaves: whole, or with a fault of the link.
    enum class Fault {
        None,
        Split,      // in two chunks, 50 ms apart
        WithNext,   // kept back and sent in one chunk with the next reply
        Garbage,    // a few bytes that are no frame first
        WrongLrc,   // the LRC off by one
        Truncated,  // the last bytes never sent
    };

    struct Reply {
        enum class Kind { Code, Pending, AskAck, Print, Raw, Silence };
        Kind kind = Kind::Silence;
        QString text;  // Code: the code; Print: the receipt text; Raw: the payload
        Fault fault = Fault::None;
        int delayMs = 0;  // real milliseconds before it leaves

        static Reply code(const QString &c) { return {Kind::Code, c}; }
        static Reply pending() { return {Kind::Pending, {}}; }
        static Reply askAck() { return {Kind::AskAck, {}}; }
        static Reply print(const QString &receipt) { return {Kind::Print, receipt}; }
        static Reply raw(const QString &payload) { return {Kind::Raw, payload}; }
        static Reply silence() { return {Kind::Silence, {}}; }
        Reply with(Fault f) const { Reply r = *this; r.fault = f; return r; }
        Reply after(int ms) const { Reply r = *this; r.delayMs = ms; return r; }
        // The payload it sends for a request under `reference`; empty for silence.
        QString payload(const QString &reference) const;
    };

    struct Received {
        QByteArray bytes;  // the whole frame
        QString payload;
        int connection = 0;  // from 1
    };

    explicit FakeCardTerminal(QObject *parent = nullptr);
    ~FakeCardTerminal() override;

    static QString host() { return QStringLiteral("127.0.0.1"); }
    quint16 port() const { return m_port; }

    // The replies to requests whose first field is `kind` ("PR", "RS?", "RP", ...).
    void script(const QString &kind, const QList<Reply> &replies);
    // The replies to status requests for `reference`, kept across connections.
    void setOutcome(const QString &reference, const QList<Reply> &replies);
    // Closes the connection as soon as a purchase or cash-out arrives.
    void setDropAfterPurchase(bool drop) { m_dropAfterPurchase = drop; }

    const QList<Received> &received() const { return m_received; }
    // The first field of each frame received, in order.
    QStringList commands() const;
    // Whole frames the fake could not read (wrong start, LRC or length).
    int unreadable() const { return m_unreadable; }
    int connectionCount() const { return m_connections; }
    int openConnections() const;
    // Runs the event loop until `count` frames have come; false on time-out.
    bool waitForFrames(int count, int timeoutMs = 10000);

private:
    struct Script {
        QList<Reply> replies;
        int next = 0;
        Reply take();
    };
    void accept();
    void read(QTcpSocket *socket, int connection);
    void answer(QTcpSocket *socket, const QString &payload);
    void send(QTcpSocket *socket, const Reply &reply, const QString &reference);

    QTcpServer *m_server = nullptr;
    quint16 m_port = 0;
    QHash<QString, Script> m_scripts;
    QHash<QString, Script> m_outcomes;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QHash<QTcpSocket *, QByteArray> m_heldBack;
    QList<Received> m_received;
    bool m_dropAfterPurchase = false;
    int m_unreadable = 0;
    int m_connections = 0;
};
