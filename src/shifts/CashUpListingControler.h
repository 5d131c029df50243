#pragma once
// The cash-up history: the cash-ups the back-end holds for the account (float
// counts and end-of-shift counts of every terminal), fetched once per opening
// of the screen, reprinted as slips and opened in the preview. Made by the
// history screen and dropped with it.
#include "shell/ScreenController.h"
#include "store/RecordJson.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <optional>
#include <vector>

class SyncController;

class CashUpListingControler : public ScreenController {
    Q_OBJECT
public:
    // One card of the list, as shown.
    struct Row {
        QString kind;  // "END SHIFT", "Start Shift"; empty when the record names none
        QString terminalName;
        QString staffName;
        QString date;  // "dd-MMM-yy , hh:mm:aa"; empty when "date" is no date-time
        bool viewable = false;
    };

    // A null argument is looked up in the locator.
    explicit CashUpListingControler(SyncController *sync = nullptr, QObject *parent = nullptr);

    // Asks the back-end for the history; the list keeps the back-end's order.
    // A failed request or an answer without a "data" list leaves it empty
    // (reported, no message).
    QCoro::Task<void> onInit();

    const std::vector<Json> &cashups() const { return m_cashups; }
    static Row rowOf(const Json &entry);

    // The entry's record for the preview; nothing for a float count, whose
    // view button opens nothing.
    std::optional<Json> view(int index) const;
    // CashUpListing.printCashUp: the entry as a slip with money to the cent,
    // without waiting for the printer.
    void printCashUp(int index) const;

private:
    QPointer<SyncController> m_sync;
    std::vector<Json> m_cashups;
};
