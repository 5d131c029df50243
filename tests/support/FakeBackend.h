#pragma once
// The cloud back-end as the terminal meets it, on a free loopback port
// (127.0.0.1 only): answers from JSON fixtures or from what a test sets,
// records every request, and fails per path on demand. Paths are the URL
// paths the terminal requests; api("product") and node("x") turn an
// endpoint path into one for the current flavour.
//
//     FakeBackend backend;
//     runTask(backend.configureTerminal());      // the host settings point here
//     backend.serveEnvelope(FakeBackend::api("category"), Json::array());
//     backend.fail(FakeBackend::api("product"), FakeBackend::Failure::NoAnswer);
#include "store/RecordJson.h"

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrlQuery>
#include <functional>
#include <optional>

class QTcpSocket;

class FakeBackend : public QAbstractHttpServer {
public:
    struct Request {
        QString method;  // "GET", "POST", "DELETE", ...
        QString path;
        QUrlQuery query;
        QList<QPair<QByteArray, QByteArray>> headers;  // as received
        QByteArray body;

        // Every value of a header, the name matched without regard to case.
        QList<QByteArray> headerValues(const QByteArray &name) const;
        QByteArray header(const QByteArray &name) const;  // the first value, or empty
        Json json() const;                                // the body as JSON (discarded when it is not)
        QString queryValue(const QString &name) const;    // fully decoded
        // The token of "Authorization: Bearer <token>"; empty without one.
        QByteArray bearerToken() const;
    };

    // NoAnswer keeps the connection open; DropAfterRequest reads the request
    // and closes the connection without an answer.
    enum class Failure { Status500, Html, NoAnswer, DropAfterRequest };

    explicit FakeBackend(QObject *parent = nullptr);
    ~FakeBackend() override;

    quint16 port() const { return m_port; }
    QString baseUrl() const;  // "http://127.0.0.1:<port>"

    // Every host setting of the deployment (Config::hostSettingKeys) and the
    // payment check service's host point at this server.
    QCoro::Task<void> configureTerminal() const;

    // The URL path of an endpoint on the current flavour's API base or second service base.
    static QString api(const QString &endpointPath);
    static QString node(const QString &endpointPath);

    // Answers for a path (any method).
    void serve(const QString &path, const Json &body, int status = 200);
    void serveRaw(const QString &path, const QByteArray &body, const QByteArray &mimeType, int status = 200);
    // {"status": true, "data": rows, "lastUpdatedTime": time}.
    void serveEnvelope(const QString &path, const Json &rows, const QString &lastUpdatedTime = QStringLiteral("2024-06-01 10:00:00"));
    // The per-entity download paths of the catalogue, each serving its fixture
    // of tests/support/fixtures/catalogue in an envelope, and the token paths
    // from tests/support/fixtures/backend.
    void serveDefaults();
    // Every catalogue download answered with no rows: a menu of the test's own
    // served over it.
    void serveEmptyCatalogue();
    // An empty envelope for every other download of the full sync that has
    // no answer yet (the settings: an empty settings object), so that a full
    // sync can end with every step done.
    void serveEveryDownload();
    // Answers for a path made from each request (after failures, before the
    // fixed answers of serve()); an empty responder removes the path's.
    struct Reply {
        Json body;
        int status = 200;
        bool drop = false;  // no answer: the request is read, its connection closed
    };
    using Responder = std::function<Reply(const Request &)>;
    void answerWith(const QString &path, Responder responder);

    // "login" answers the login data of an account added here when "email"
    // and "password" of the posted body match it, and
    // {"status": false, "message": ...} otherwise.
    void addAccount(const QString &email, const QString &password, const Json &loginData);
    // Login data that the terminal accepts: "status" true, a token and a user
    // with every key; "main_terminal" null when none is given.
    static Json loginData(qint64 userId, const QString &name, std::optional<qint64> mainTerminal,
        const QString &token = QStringLiteral("account-token"));

    // The account's terminals behind "getallterminal" and "terminal". A
    // registration binds the sent device id to the listed terminal of the
    // sent name (adding one when none has it), so the next list shows it.
    struct TerminalRecord {
        qint64 id = 0;
        QString name;
        std::optional<QString> deviceId;  // none: free
    };
    void serveTerminals(qint64 userId, QList<TerminalRecord> terminals);
    const QList<TerminalRecord> &terminals() const { return m_terminals; }
    // One terminal list record as the back-end sends it.
    static Json terminalJson(qint64 userId, const TerminalRecord &terminal);

    // The customer display's pictures of account `userId` on the second
    // service: the list, the file upload ({"path"}), the record (its picture
    // joins the list) and the delete by id (it leaves the list).
    void serveDisplayPictures(qint64 userId, QList<Json> records);
    const QList<Json> &displayPictures() const { return m_pictures; }

    // The other answers of a first and a later start: the staff and role of
    // fixtures/backend (PIN 4321), the module permissions, the ping and the
    // master-account lookup (no master account).
    void serveStartUp();
    // The tokens this fake handed out: the accounts' login tokens and the
    // renewal's ("store_token").
    QStringList issuedTokens() const;

    void fail(const QString &path, Failure failure);
    void clearFailure(const QString &path);

    // A fixture file as JSON (relative to tests/support/fixtures/).
    static Json fixture(const QString &relativePath);
    // A catalogue of products 1..count made from the product fixture's first row.
    static Json productRows(int count);

    const QList<Request> &requests() const { return m_requests; }
    QList<Request> requestsTo(const QString &path) const;
    void clearRequests() { m_requests.clear(); }
    // Connections kept open without an answer (Failure::NoAnswer).
    int heldConnections() const;

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct Answer {
        QByteArray body;
        QByteArray mimeType;
        int status = 200;
    };
    quint16 m_port = 0;
    QHash<QString, Answer> m_answers;
    QHash<QString, Failure> m_failures;
    QHash<QString, Responder> m_responders;
    struct Account {
        QString email;
        QString password;
        Json data;
    };
    QList<Account> m_accounts;
    QList<TerminalRecord> m_terminals;
    qint64 m_terminalUser = 0;
    QList<Request> m_requests;
    QList<Json> m_pictures;
    qint64 m_nextPicture = 1;
    void servePictureDelete(qint64 id);
    QList<QPointer<QTcpSocket>> m_held;
};
