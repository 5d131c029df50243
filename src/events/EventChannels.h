#pragma once
// The event-server channel names. Each is a plain concatenation of the
// account id (A, setting "USER_ID"), the terminal id (T, "TERMINAL_ID"), their
// integer forms (a, t) and a fixed word; no other separator.
#include <QList>
#include <QString>
#include <optional>

// The channels the terminal listens on, in the order it subscribes them.
enum class Channel {
    Announcement,       // A
    WaiterAction,       // A + "_waiter_action"      (not on a self kiosk)
    KtoDisplay,         // A + "_kto_display"
    OrderEmitted,       // A + "_" + T + "ORDER_EMITTED"
    PermissionChanged,  // A + "_PERMISSION_CHANGED"
    TableReserved,      // A + "_" + T + "TABLE_RESERVED"
    RelayedOrders,      // a + "RO" + t               (only when A is an integer)
    KioskOrder,         // A + "_" + t + "KIOSK_ORDER"
    TotalRefresh,       // A + t + "TOTAL_REFRESH"
    Diagnosis,          // A + t + "DIAGANOSIS"
    Shift,              // A + "_shift_"
    UpdateApp,          // "update_app"
    UpdateAppForMe,     // "update_app" + A
    FileExport,         // "file_export" + A
    ClusterHead,        // A + "CLUSTER_HEAD"
    Cashup,             // A + "Cashup" + t
    PrefRefresh,        // T + "PREF_REFRESH"
    PrintTerminal,      // "print_terminal_" + T      (only when PRINTER_RELAY is "MASTER")
};

// The ids the names are built from, as the settings hold them at one moment.
struct ChannelIds {
    QString account;                      // A: "USER_ID" as stored, default "0"
    QString terminal;                     // T: "TERMINAL_ID" as stored, default "0"
    qint64 terminalNumber = 1;            // t: T as an integer, 1 when it is none
    std::optional<qint64> accountNumber;  // a: A as an integer, none when it is none

    static ChannelIds fromSettings();
    // Built from the given texts, with the same rules.
    static ChannelIds of(const QString &account, const QString &terminal);
    bool operator==(const ChannelIds &) const = default;
};

struct ChannelName {
    Channel channel;
    QString name;
};

class EventChannels {
public:
    // What startListing subscribes, in its order, given the conditions of the moment.
    static QList<ChannelName> listening(const ChannelIds &ids, bool selfKiosk, bool printRelayMaster);
    // The name of one channel for these ids; empty when it cannot be formed
    // (RelayedOrders without an integer account).
    static QString name(Channel channel, const ChannelIds &ids);

    // Names this terminal sends on.
    static QString clusterHeadAnnouncement();                     // A (default "") + "CLUSTER_HEAD"
    static QString cashupRequest(const QString &targetTerminal);  // A (default "") + "Cashup" + target
    static QString cashupResponse();                              // A (default "") + "CashupResponse" + t
    static QString diagnosisResponse();                           // A + t + "DIAGANOSIS_RESPONSE"
    static QString kioskOrderForMainTerminal();                   // A + "_" + main terminal + "KIOSK_ORDER"

    // The integer value of a text, as the channel rules read one.
    static std::optional<qint64> integerOf(const QString &text);
};
