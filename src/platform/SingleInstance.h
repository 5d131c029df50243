#pragma once
// Only one terminal process per user session. The first process listens on a
// local socket ("KOVRA"; a named pipe on Windows); a later start hands its
// argument list to it as JSON text and must then exit with code 0.
//
// The listening side runs on the main event loop: QLocalServer never blocks
// it, and messages arrive there already, which is where the window is raised.
#include "platform/JsonMetaType.h"

#include <QHash>
#include <QLocalServer>
#include <QObject>
#include <QString>

class QLocalSocket;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role {
        Primary,
        Secondary
    };

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // Asks a running instance on `name` to take over, sending `message` (the
    // JSON text of the argument list). Secondary: it answered, the message is
    // sent, and the caller ends the process with code 0. Primary: nobody
    // answered and this object now listens on `name` (also when listening
    // failed: a broken guard must not stop the terminal from starting).
    Role tryBecomePrimary(const QString &name = defaultName(), const QByteArray &message = QByteArrayLiteral("[]"));

    // "KOVRA"; a test that starts terminals beside other tests gives its own
    // name in the environment variable KOVRA_INSTANCE_NAME so they never meet.
    static QString defaultName();

    bool isListening() const;
    QString serverName() const;
    // Stops listening, so that the next start becomes the primary instance
    // instead of handing over to this one (a restart starts its own copy).
    void release();

signals:
    // One JSON value per message received; a list means "come to the front".
    void messageReceived(const nlohmann::ordered_json &message);

private:
    void onNewConnection();
    void onReadable(QLocalSocket *socket);
    void onFinished(QLocalSocket *socket);

    QLocalServer m_server;
    // What each open connection has sent so far.
    QHash<QLocalSocket *, QByteArray> m_pending;
};
