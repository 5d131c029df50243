#pragma once
// The account login page's state and actions, without widgets.
//
// Two ways in: a four-digit code shown on the page, whose event on the event
// server carries the account's login data, and an e-mail and password posted
// to the back-end. Both end the same way, once: the first login that arrives
// wins and every later message or answer is ignored.
//
// Each code has its own event-server connection. The current code and the one
// before it keep listening (an operator may still be reading the old one off
// the screen); older ones are closed, and all are closed once a login is
// accepted or the page goes.
#include "shell/ScreenController.h"
#include "store/RecordJson.h"

#include <QJsonObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <deque>
#include <functional>

namespace socketio {
class Client;
}

class LoginController : public ScreenController {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kCodeLifetime{30'000};
    static constexpr std::chrono::milliseconds kExitWindow{2'000};
    static constexpr int kDemoTaps = 4;  // the multi-tap threshold on the countdown
    static constexpr int kListeningCodes = 2;

    explicit LoginController(QObject *parent = nullptr);
    ~LoginController() override;

    // Draws the first code and starts listening: the page calls it once shown.
    void start();

    QString code() const { return m_code; }  // empty while the e-mail way shows
    bool codeWay() const { return !m_code.isEmpty(); }
    bool running() const { return m_running; }
    bool passwordHidden() const { return m_passwordHidden; }
    // Whole seconds left on the countdown, 0 when it is not running.
    int secondsLeft() const;
    // The codes whose events are still listened for, oldest first.
    QStringList listeningCodes() const;
    // The code's connection has reached the event server.
    bool isListening(const QString &code) const;
    bool accepted() const { return m_accepted; }
    // The terminal registration screen's route arguments: {"terminal": what
    // the login handed on}, null when the login carried none.
    QJsonObject terminalArguments() const;

    void togglePasswordHidden();
    void showEmailWay();
    void showCodeWay();
    // Posts the login by e-mail; the texts are trimmed.
    QCoro::Task<void> loginByEmail(QString email, QString password);
    // The demo account of the deployment ("DEMO_LOGIN_EMAIL", "DEMO_LOGIN_PASSWORD"),
    // when one is set; otherwise nothing.
    QCoro::Task<void> demoLogin();
    // The login data from a code's event (the code way does not look at "status").
    void receiveCodeMessage(const QString &code, const Json &payload);
    // Back or Escape: the first press shows the toast, a second within 2 s ends
    // the application through AppExit.
    void backPressed();


Q_SIGNALS:
    // The settings are written: the page makes way for the terminal registration.
    void loggedIn();

private:
    void newCode();
    void closeConnections();
    QCoro::Task<void> commonEnd(Json data);

    QString m_code;
    bool m_running = false;
    bool m_passwordHidden = true;
    bool m_accepted = false;
    qint64 m_lastBackPress = 0;  // 0: none yet
    Json m_terminal;
    QTimer m_countdown;
    std::deque<std::pair<QString, socketio::Client *>> m_connections;
};
