#pragma once
// Asking the Windcave service for a transaction's status until it is
// finished, for the three callers that do it: the sale, the start-up recovery
// and the card refund. They differ only in what their policy says (the
// defaults of missing settings, logging, the dialogs), so they share this one
// routine. While the transaction is unfinished the progress dialog shows the
// terminal's lines and buttons; a button tap is sent while polling goes on.
#include "store/RecordJson.h"
#include "terminals/WindcaveMessages.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

class DialogLink;
class WindcaveProgress;

struct WindcavePollPolicy {
    enum class Final {
        Sale,      // "Status..": the response text (the terminal's lines when customer-facing)
        Recovery,  // "Alert..": DL1, or a line break and DL2 without it
        Refund,    // "Alert..": DL1 + " " + DL2
    };
    QString missingSetting = QStringLiteral("0");  // what an unset USER, KEY, STATION, DEVICE_ID read as
    bool logged = true;                            // requests and replies go to the exchange log
    bool failSound = true;                         // the error sound when the lines say "fail"
    bool dismissible = false;                      // a tap outside closes the progress dialog
    bool userErrorSilent = false;                  // "User Error" ends without the final dialog
    bool errorDialog = true;                       // a failed request leaves its text shown
    Final final = Final::Sale;

    static WindcavePollPolicy sale();
    static WindcavePollPolicy recovery();
    static WindcavePollPolicy refund();
};

class WindcavePolling {
public:
    // `waiting`: the dialog open before the first status (closed once, when
    // the progress dialog or the end comes).
    WindcavePolling(WindcavePollPolicy policy, std::shared_ptr<DialogLink> waiting = {});
    ~WindcavePolling();

    // Polls `reference` to its end: the converted final status, or none when
    // a request failed or a reply was not XML.
    QCoro::Task<std::optional<Json>> pollPayment(QString reference, bool customerFacing = false);
    // Sends the Button request; its reply is not read.
    QCoro::Task<void> buttonResponse(QString name, QString label, QString reference);
    // Closes the dialogs this polling opened that are still open.
    void closeDialogs();

    // One exchange-log entry when the policy logs.
    void log(const QString &text) const;
    const WindcavePollPolicy &policy() const { return m_policy; }

    // What staff are shown at the end: RT, else DL1 + " " + DL2 (a missing line as " ").
    static QString getResponse(const Json &status);
    // The receipt in lines of 27 characters, each ended by "\n"; a shorter last
    // piece is kept as its own line.
    static QString formatPrint(const QString &receipt);
    // "1" in Complete.
    static bool finished(const Json &status);
    // A sale's approval; a recheck needs only Complete and AP.
    static bool saleApproved(const Json &status, bool recheck);
    // The recovery's approval: the sale's rule and RT "APPROVED".
    static bool recoveryApproved(const Json &status);
    // The ticket's new surcharge percent for a terminal surcharge of `cents`;
    // none when the subtotal is 0 (nothing to spread it over).
    static std::optional<double> surchargePercent(double cents, double storedPercent, double subtotal);

private:
    QCoro::Task<void> finalDialog(const Json &status, bool customerFacing);
    void showProgress(const Json &status, const QString &reference);
    void printReceipt(const Json &status) const;
    void fail(const QString &error);

    WindcavePollPolicy m_policy;
    std::shared_ptr<DialogLink> m_waiting;
    std::shared_ptr<DialogLink> m_progressLink;
    QPointer<WindcaveProgress> m_progress;
};
