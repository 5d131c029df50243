#pragma once
// Terminal registration, without widgets: lists the account's terminals,
// finds the one that already belongs to this computer or lets the operator
// pick a free one, binds it with the back-end, stores it, runs the first full
// download and hands over to the staff PIN and the flavour's first screen.
//
// One registration at a time: from the countdown's yes to the hand-over (or
// to a failure, which frees the screen again) further registrations do
// nothing, so a second tap cannot bind a second terminal to this computer.
#include "shell/ScreenController.h"
#include "store/TerminalObject.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

// The one rule behind the tiles, the no-terminals texts and "Register": in
// normal mode the free terminals and this computer's own, in manual mode the
// ones some computer has taken.
std::vector<TerminalObject> shownTerminals(const std::vector<TerminalObject> &terminals, bool manualMode,
    const std::optional<QString> &deviceId);

class TerminalScreenController : public ScreenController {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kCountdown{5'000};

    // arguments: the route's, {"terminal": a name or null} from the login.
    explicit TerminalScreenController(QJsonObject arguments = {}, QObject *parent = nullptr);

    // After the first frame: registers the login's name at once, or loads
    // the list and registers the terminal that carries this computer's id.
    QCoro::Task<void> start();

    QCoro::Task<void> loadData();
    // The countdown, then the registration; nothing while one runs.
    QCoro::Task<void> registerTerminal(QString name);
    // The suggestions of the manual name search (case-sensitive).
    std::vector<TerminalObject> filterData(const QString &text) const;
    static void showToast(const QString &text);
    // The PIN lock until a staff member unlocks, then the first screen.
    QCoro::Task<void> requestPermission();

    // --- what the page shows ---
    bool loading() const { return m_loading; }
    bool manualMode() const { return m_manualMode; }
    QString nameEntry() const { return m_name; }
    std::optional<QString> deviceId() const { return m_deviceId; }
    bool hasList() const { return m_list.has_value(); }
    std::vector<TerminalObject> shown() const;
    bool showsNoTerminals() const { return !m_manualMode && shown().empty(); }
    bool showsRegister() const { return m_manualMode || !shown().empty(); }
    // The name the countdown asks about while it runs.
    std::optional<QString> countdownName() const { return m_countdownName; }
    bool registering() const { return m_registering; }
    // The web administration's host name (Config::webAdminUrl) followed by
    // "."; empty without an address.
    QString webAdminText() const;

    // --- what the operator does ---
    void toggleManualMode();
    void selectName(const QString &name);  // a tile or a picked suggestion
    void pressRegister();
    // "Cancel" (false) or the timer (true); only the first answer counts.
    void answerCountdown(bool yes);
    void openWebAdmin();

    // How the web administration opens; tests replace it.
    std::function<bool(const QUrl &)> openUrl;
    // The full-sync dialog, awaited until it closes; the page sets it. Without
    // one the full sync runs without a dialog.
    std::function<QCoro::Task<void>()> showSyncUI;

Q_SIGNALS:
    void countdownAnswered(bool yes);

private:
    QCoro::Task<bool> askCountdown(QString name);
    // The request and what follows it; false when it went wrong.
    QCoro::Task<bool> bind(QString name);

    QJsonObject m_arguments;
    QString m_name;
    std::optional<TerminalList> m_list;
    bool m_loading = false;
    bool m_manualMode = false;
    std::optional<QString> m_deviceId;
    std::optional<QString> m_countdownName;
    bool m_registering = false;
    QTimer m_countdown;
};
