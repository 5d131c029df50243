#pragma once
// The event subsystem's own texts: keywords of the back office, setting keys,
// dialog messages and developer log lines, exactly as peers and users know them.
#include <QString>
#include <QStringList>

namespace EventTexts {
// Setting keys.
inline const QString userId = QStringLiteral("USER_ID");
inline const QString terminalId = QStringLiteral("TERMINAL_ID");
inline const QString selfKiosk = QStringLiteral("IS_SELF_KIOS");
inline const QString printerRelay = QStringLiteral("PRINTER_RELAY");
inline const QString localSync = QStringLiteral("LOCAL_SYNC");
inline const QString lastUpdated = QStringLiteral("LAST_UPDATED");
inline const QString clusterHead = QStringLiteral("CLUSTER_HEAD");
inline const QString localSyncEndpoint = QStringLiteral("local_sync_endpoint");
inline const QString customerDisplayId = QStringLiteral("CUS_DIS_ID");
inline const QString mainTerminal = QStringLiteral("MAIN_TERMINAL");
inline const QString printerRelayMaster = QStringLiteral("MASTER");
inline const QString printerRelayNone = QStringLiteral("NONE");

// Channel words.
inline const QString waiterAction = QStringLiteral("_waiter_action");
inline const QString ktoDisplay = QStringLiteral("_kto_display");
inline const QString orderEmitted = QStringLiteral("ORDER_EMITTED");
inline const QString permissionChanged = QStringLiteral("_PERMISSION_CHANGED");
inline const QString tableReserved = QStringLiteral("TABLE_RESERVED");
inline const QString relayedOrders = QStringLiteral("RO");
inline const QString kioskOrder = QStringLiteral("KIOSK_ORDER");
inline const QString totalRefresh = QStringLiteral("TOTAL_REFRESH");
inline const QString diagnosis = QStringLiteral("DIAGANOSIS");
inline const QString diagnosisResponse = QStringLiteral("DIAGANOSIS_RESPONSE");
inline const QString shift = QStringLiteral("_shift_");
inline const QString shiftUpdate = QStringLiteral("SHIFT_UPDATE");
inline const QString updateApp = QStringLiteral("update_app");
inline const QString fileExport = QStringLiteral("file_export");
inline const QString clusterHeadChannel = QStringLiteral("CLUSTER_HEAD");
inline const QString cashup = QStringLiteral("Cashup");
inline const QString cashupResponse = QStringLiteral("CashupResponse");
inline const QString prefRefresh = QStringLiteral("PREF_REFRESH");
inline const QString printTerminal = QStringLiteral("print_terminal_");
inline const QString newOrder = QStringLiteral("NEW_ORDER");

// The lifecycle events of the client that startListing logs.
inline const QStringList lifecycle = {QStringLiteral("connect_error"), QStringLiteral("disconnect"),
    QStringLiteral("connect")};

// Sync announcements (channel A): the first keyword found wins.
inline const QString ticketUpdate = QStringLiteral("TICKETUPDATE");
inline const QString forcePush = QStringLiteral("FORCEPUSH");
inline const QString tickets = QStringLiteral("TICKETS");
inline const QString orders = QStringLiteral("ORDERS");
inline const QString modifiers = QStringLiteral("MODIFIERS");
inline const QString customers = QStringLiteral("CUSTOMERS");
inline const QString payments = QStringLiteral("PAYMENTS");
inline const QString attendance = QStringLiteral("ATTENDANCE");
inline const QString prefix = QStringLiteral("PREFIX");
inline const QString ticketIdQuery = QStringLiteral("ticket_id");

// Remote commands.
inline const QString noPrompt = QStringLiteral("NO_PROMPT");
inline const QString killApp = QStringLiteral("KILL_APP");
inline const QString logOut = QStringLiteral("LOG_OUT");
inline const QString refreshPrompt = QStringLiteral("Force refresh is triggered in 3 sec would you to cancel ?");
inline const QString closePrompt = QStringLiteral("Force close is triggered in 3 sec would you to cancel ?");
inline const QString logoutPrompt = QStringLiteral("Force logout is triggered in 3 sec would you to cancel ?");
inline const QString loginRoute = QStringLiteral("/login");

// Settings push: keys the back office never overwrites (compared exactly).
inline const QStringList protectedKeys = {QStringLiteral("token"), QStringLiteral("TOKEN"), QStringLiteral("USER_ID"),
    QStringLiteral("USER_LOGGED"), QStringLiteral("last_refresh")};
inline const QStringList protectedPrefixes = {QStringLiteral("cache"), QStringLiteral("TABLE")};

// LAN relay.
inline const QString nowIAmAwake = QStringLiteral("NOW_I_AM_AWAKE");
inline constexpr int relayPort = 3456;

// Customer display.
inline const QString paymentFailed = QStringLiteral("Payment failed");
inline const QString paymentSuccess = QStringLiteral("Payment success");
inline const QString paymentSuccessful = QStringLiteral("Payment successful");
inline const QString paymentStatusTitle = QStringLiteral("Payment Status....");

// Connectivity watch.
inline const QString noNetwork = QStringLiteral("Can't see a network \n Please check Wifi or Internet");

// Developer log lines.
inline const char *const timerStarted = "Timer Started";
inline const char *const pendingOrderCheck = "Pending order check triggered";
}  // namespace EventTexts
