#pragma once
// The pending online-orders screen without its widgets: the back-end's online
// orders of one status between two date texts, converted as everywhere else
// and never stored, the selected one, and what staff may do with it: accept
// or reject a pending order, re-check the card payment of one in processing,
// reprint an accepted one. Accepting, rejecting and the re-check end the
// screen (closeRequested).
#include "sales/TicketsObject.h"
#include "shell/ScreenController.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

class OnlineOrderTabController : public ScreenController {
    Q_OBJECT
public:
    struct Buttons {
        bool accept = false;
        bool reject = false;
        bool stripe = false;
        bool reprintKitchen = false;
        bool reprintBill = false;
        friend bool operator==(const Buttons &, const Buttons &) = default;
    };
    // From the order's status at the back-end.
    static Buttons buttonsFor(const TicketsObject &ticket);
    static const QStringList &statuses();  // in the order of the choices
    // A picked day as the back-end takes it: its start, on the 24-hour clock.
    static QString dayText(const QDate &day);

    explicit OnlineOrderTabController(QObject *parent = nullptr);

    const QString &status() const { return m_status; }
    const QString &fromText() const { return m_from; }
    const QString &toText() const { return m_to; }
    bool datesShown() const { return m_status != QStringLiteral("PENDING"); }
    const QList<TicketsObject> &tickets() const { return m_tickets; }
    // None, or an index into tickets().
    std::optional<int> selected() const { return m_selected; }
    const TicketsObject *selectedTicket() const;
    // "You have no <status in lower case> Orders".
    QString emptyText() const;

    QCoro::Task<void> loadData();
    QCoro::Task<void> setStatus(QString status);
    QCoro::Task<void> setFrom(QDate day);
    QCoro::Task<void> setTo(QDate day);
    void ticketClicked(int index);

    // Act on the selected order. A second "Accept" while the first runs does nothing.
    QCoro::Task<void> accept();
    bool accepting() const { return !m_accepting.isEmpty(); }
    QCoro::Task<void> reject();
    QCoro::Task<void> checkStripe();
    void reprintKitchen();
    QCoro::Task<void> reprintBill();
    QCoro::Task<void> onlineOrderSettings();

Q_SIGNALS:
    void closeRequested();

private:
    QString m_status = QStringLiteral("PENDING");
    QString m_from;
    QString m_to;
    QList<TicketsObject> m_tickets;
    std::optional<int> m_selected;
    QSet<QString> m_accepting;
    int m_load = 0;  // the newest load; an older one that ends later is dropped
};
