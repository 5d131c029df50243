#include "shifts/LoginController.h"

#include "platform/AppExit.h"
#include "platform/Clock.h"
#include "platform/Timing.h"
#include "platform/socketio/Client.h"
#include "shell/AlertBox.h"
#include "shell/Config.h"
#include "shell/Constants.h"
#include "shell/Pref.h"
#include "shell/Toast.h"
#include "shell/dialogs.h"
#include "shifts/Login.h"
#include "shifts/ShiftTexts.h"
#include "sync/NetworkUtil.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QUrl>
#include <cmath>
#include <vector>

Q_LOGGING_CATEGORY(lcLogin, "kovra.shifts.login")

LoginController::LoginController(QObject *parent) : ScreenController(parent)
{
    m_countdown.setSingleShot(true);
    m_countdown.setTimerType(Qt::PreciseTimer);
    connect(&m_countdown, &QTimer::timeout, this, [this] {
        if (codeWay() && !m_accepted) newCode();
    });
}

LoginController::~LoginController() { closeConnections(); }

void LoginController::start()
{
    if (m_code.isEmpty() && !m_accepted) newCode();
}

int LoginController::secondsLeft() const
{
    if (!m_countdown.isActive()) return 0;
    const double realMs = m_countdown.remainingTime() / std::max(Timing::scale(), 1e-9);
    return static_cast<int>(std::ceil(realMs / 1000.0 - 1e-9));
}

QStringList LoginController::listeningCodes() const
{
    QStringList codes;
    for (const auto &entry : m_connections) codes << entry.first;
    return codes;
}

bool LoginController::isListening(const QString &code) const
{
    for (const auto &entry : m_connections)
        if (entry.first == code) return entry.second->isConnected();
    return false;
}

void LoginController::newCode()
{
    // The code is the only check on who sends the login data: draw it from the
    // system's source, and never reuse one that still listens.
    QString code;
    do {
        code = QString::number(QRandomGenerator::system()->bounded(1000, 10000));
    } while (listeningCodes().contains(code));
    m_code = code;

    socketio::Options options;
    options.reconnectionAttempts = 10;
    options.reconnectionDelay = std::chrono::milliseconds(100);
    auto *client = new socketio::Client(QUrl(Config::eventServer()), options, this);
    // Connection errors are ignored: the client retries by itself.
    client->on(code, [this, code](const nlohmann::ordered_json &args) { receiveCodeMessage(code, socketio::firstArg(args)); });
    m_connections.emplace_back(code, client);
    while (static_cast<int>(m_connections.size()) > kListeningCodes) {
        m_connections.front().second->close();
        m_connections.front().second->deleteLater();
        m_connections.pop_front();
    }
    m_countdown.start(Timing::scaled(kCodeLifetime));
    notifyChanged();
}

void LoginController::closeConnections()
{
    for (auto &entry : m_connections) {
        entry.second->off(entry.first);
        entry.second->close();
        entry.second->deleteLater();
    }
    m_connections.clear();
}

void LoginController::togglePasswordHidden()
{
    m_passwordHidden = !m_passwordHidden;
    notifyChanged();
}

void LoginController::showEmailWay()
{
    m_code.clear();
    m_countdown.stop();
    notifyChanged();
}

void LoginController::showCodeWay()
{
    if (m_accepted) return;
    newCode();
}

void LoginController::receiveCodeMessage(const QString &code, const Json &payload)
{
    if (m_accepted || payload.is_null()) return;
    if (!listeningCodes().contains(code)) return;
    try {
        (void)Login::fromMap(payload);
    } catch (const std::exception &e) {
        // Nothing shows: anyone on the event server can send under a code.
        qCInfo(lcLogin).noquote() << "a login message for a code was not login data:" << e.what();
        return;
    }
    spawn(commonEnd(payload), QStringLiteral("codeLogin"));
}

QCoro::Task<void> LoginController::loginByEmail(QString email, QString password)
{
    if (m_running || m_accepted) co_return;
    const Alive alive = this->alive();
    m_running = true;
    notifyChanged();
    Json body = Json::object();
    body["email"] = email.trimmed().toStdString();
    body["password"] = password.trimmed().toStdString();
    const ApiResult<Json> answer = co_await NetworkUtil::post(Constants::LOGIN_API(), std::move(body));
    if (!alive || m_accepted) co_return;
    QString failure;
    if (!answer.ok()) {
        failure = answer.error().message;
    } else {
        try {
            // "status" decides first: a refusal carries no login data.
            if (JsonReader(answer.value()).reqBool("status")) {
                (void)Login::fromMap(answer.value());
                co_await commonEnd(answer.value());
                co_return;
            }
        } catch (const std::exception &e) {
            failure = QString::fromUtf8(e.what());
        }
        if (failure.isEmpty()) {
            co_await AlertBox::showAlert(DisplayText(ShiftTexts::incorrectCredentials, 20), ShiftTexts::warningDots);
            if (!alive) co_return;
            m_running = false;
            notifyChanged();
            co_return;
        }
    }
    co_await AlertBox::showAlert(ShiftTexts::systemError + failure, ShiftTexts::alertDots);
    if (!alive) co_return;
    m_running = false;
    notifyChanged();
}

QCoro::Task<void> LoginController::demoLogin()
{
    const QString email = Pref::getPref(QStringLiteral("DEMO_LOGIN_EMAIL"));
    const QString password = Pref::getPref(QStringLiteral("DEMO_LOGIN_PASSWORD"));
    if (email.isEmpty() || password.isEmpty()) co_return;
    co_await loginByEmail(email, password);
}

QCoro::Task<void> LoginController::commonEnd(Json data)
{
    if (m_accepted) co_return;
    const Login login = Login::fromMap(data);  // checked by the caller
    m_accepted = true;
    m_countdown.stop();
    closeConnections();
    const auto terminal = data.find("terminal");
    m_terminal = terminal != data.end() ? *terminal : Json(nullptr);
    const Alive alive = this->alive();
    if (!login.user.mainTerminal) co_await utils::alertAlert(ShiftTexts::setMainTerminal);
    const User &user = login.user;
    const QString userId = QString::number(user.id);
    const QString mainTerminal = user.mainTerminal ? QString::number(*user.mainTerminal) : QStringLiteral("null");
    // Every value is in memory before the first disk wait: a watcher of USER_ID
    // (the permission poll) must never see the account without its token.
    std::vector<QCoro::Task<void>> writes;
    writes.push_back(Pref::setPrefBool(QStringLiteral("USER_LOGGED"), true));
    writes.push_back(Pref::setPref(QStringLiteral("USER_DATA"), QString::fromStdString(user.toJson().dump())));
    writes.push_back(Pref::setPref(QStringLiteral("MAIN_TERMINAL"), mainTerminal));
    writes.push_back(Pref::setPref(QStringLiteral("USER_NAME"), user.name));
    writes.push_back(Pref::setPref(QStringLiteral("USER_ID"), userId));
    writes.push_back(Pref::setPref(QStringLiteral("TOKEN"), login.token));
    writes.push_back(Pref::setPrefBool(QStringLiteral("COMPLETE_DATA_DOWNSYNC"), true));
    writes.push_back(Pref::setPref(QStringLiteral("terminal_short_code"), userId.right(1)));
    writes.push_back(Pref::setPrefBool(QStringLiteral("FIRST_LOGIN"), true));
    for (QCoro::Task<void> &write : writes) co_await std::move(write);
    qCInfo(lcLogin) << "logged in to account" << user.id;
    if (alive) Q_EMIT loggedIn();
}

QJsonObject LoginController::terminalArguments() const
{
    Json arguments = Json::object();
    arguments["terminal"] = m_terminal;
    return QJsonDocument::fromJson(QByteArray::fromStdString(arguments.dump())).object();
}

void LoginController::backPressed()
{
    const qint64 now = Clock::nowMs();
    const bool second = m_lastBackPress != 0 && now - m_lastBackPress < kExitWindow.count();
    m_lastBackPress = now;
    if (second) {
        AppExit::current().exit(0);
        return;
    }
    Toast::show(ShiftTexts::pressAgainToExit);
}
