#pragma once
// The Admin Tools page's rows and tools: the confirmed switches and their
// follow-ups (restart notice, relay connect, cluster-head announcement and
// start), the relay address and the head scan, the two steppers, the flavour,
// and the data tools (logout, wipe, export, token). The page shows it and
// forwards taps; the kitchen clear and the pages it opens are the page's.
#include "settings/SettingsRow.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The wipe dialog: the question over a text field, "Cancel" and "Ok"; a tap
// beside it closes it. Answers the typed text from "Ok", none otherwise.
struct WipeAsk {
    static constexpr const char *name = "AdminTools.wipe";
    using Answer = QString;
};
// The kitchen-clear question, "Cancel" and "Ok"; a tap beside it closes it.
// Answers true from "Ok", false from "Cancel".
struct KitchenClearAsk {
    static constexpr const char *name = "AdminTools.kitchenClear";
    using Answer = bool;
};

struct AdminToolsRow {
    enum class Control { Tap, Switch, Field, Stepper, Choice, Button };
    int number = 0;
    QString label;
    Control control = Control::Tap;
};

class AdminToolsController : public SettingsRowsController {
    Q_OBJECT
public:
    enum Row {
        ForceLogout = 1, AutoClosePaid, OverrideTax, OldBooking, LocalSync, MakeClusterHead, MarkUnsynced, LocalSyncUrl,
        SyncInterval, DataKeep, ExportRawData, CheckSyncStatus, ForceSync, ClearData, ReinitToken, Flavour,
        ClearKds, VoidUnpaid, SyncTableMapping, SerialScale, A1SerialScale, CasScale
    };
    static constexpr quint16 kHeadPort = 3456;

    explicit AdminToolsController(QObject *parent = nullptr);

    // The 22 rows, in order.
    static const QList<AdminToolsRow> &table();
    // Every flavour name but FENDO, in flavour order; shown with "_" as blanks.
    static QStringList flavourChoices();
    static QString flavourLabel(const QString &name);
    // A relay address the relay client connects to: ws:// or wss://, a host, at
    // most a port 1-65535, nothing else. The empty text clears the address.
    static QString urlCheck(const QString &text);

    bool localSyncShown() const;
    // What a stepper row shows: the stored text, as it is.
    QString stepText(int number) const;
    // +1 or -1 from the stored whole number, row 9 not under 1, row 10 not
    // under 0; a stored value that is no whole number steps nothing.
    QCoro::Task<void> stepRow(int number, int delta);

    // The switch, then its follow-up.
    QCoro::Task<bool> toggle(int number, bool position) override;

    // Row 1: true when the logout went through (the page then opens "/login").
    QCoro::Task<bool> forceLogout();
    // Row 14: true when the store was emptied (the page then opens the start-up
    // dispatcher). Asks first; unsent records are uploaded, then asked about.
    QCoro::Task<bool> clearData();
    // Row 11: the store copy into a chosen folder; the snack bar says how it went.
    // The written file's path, or none.
    QCoro::Task<std::optional<QString>> exportRawData();
    // The copy itself, owner-only, at `folder`/"kovra-export-<stamp>.db".
    static QString writeExport(const QString &folder, const QString &stamp);
    // Row 8's refresh: the lowest host of this network that listens on the
    // head's port, stored as the relay address. True when one was found.
    QCoro::Task<bool> headScan();
    // Row 15.
    QCoro::Task<void> reinitToken();
    // Row 17: asks, then `kitchenClear` (the page's: reload, then clear).
    QCoro::Task<bool> clearKds();
    // Row 19.
    void syncTableMapping();

    // Seams the page and tests set.
    std::function<QCoro::Task<QString>()> localAddress;  // Utils::printIps
    std::function<QCoro::Task<void>()> kitchenClear;
    quint16 scanPort = kHeadPort;

private:
    QCoro::Task<void> announceHead();
};
