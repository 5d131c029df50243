#pragma once
// The diagnosis page's state: the back-end's and the internet's reachability
// (host-name lookups), the address and gateway, the connection kind as the
// watch reports it, the counts of records still to upload (asked again at
// every redraw, the last count kept meanwhile), and the card terminal's test.
// Lookups and the watch are injectable; every failure reads as not reachable.
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "events/ConnectivitySource.h"
#include "shell/ScreenController.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class DiaganosisState : public ScreenController {
    Q_OBJECT
public:
    // Resolves a host name: true when it gave at least one address.
    using Lookup = std::function<QCoro::Task<bool>(QString host)>;
    static constexpr std::chrono::milliseconds kTestTimeout{3000};

    // Null arguments take the machine's own lookup and watch.
    explicit DiaganosisState(Lookup lookup = {}, std::unique_ptr<ConnectivitySource> watch = {}, QObject *parent = nullptr);

    // Starts the four checks and the watch; each result redraws.
    void start();

    bool serverReachable() const { return m_server; }
    bool internetReachable() const { return m_internet; }
    QString ipAddress() const { return m_ip; }
    QString gateway() const { return m_gateway; }
    // The latest kind's name ("wifi", "ethernet", "none", ...), empty until the watch reports.
    QString connectionKind() const { return m_kind; }
    static QString kindName(ConnectionKind kind);

    // The event-server channel of remote diagnosis requests.
    static QString channel();

    // One card's text: " " + label + " " + count, "Loading tickets..." before
    // the first count, "Error: " + why when counting failed.
    enum class Card { Tickets, Orders, Modifiers, Customers, PaymentRecords };
    QString cardText(Card card) const;
    static QString cardLabel(Card card);

    QString paymentType() const;
    bool paymentTestable() const;
    bool paymentWorking() const { return m_payment; }
    // A TCP connection to the card terminal's stored IP and PORT within 3 s.
    QCoro::Task<bool> testPayment();

    // "REMOTE_SUPPORT_URL", "SUPPORT_TOOLS_URL": an http or https address, else empty.
    static QUrl supportUrl(const QString &key);
    // The back-end's domain: the host of the API base.
    static QString serverHost();
    static QString internetHost();
    static QCoro::Task<bool> systemLookup(QString host);

private:
    QCoro::Task<void> checkServer();
    QCoro::Task<void> checkInternet();
    QCoro::Task<void> readAddresses();
    // Counts again, then redraws.
    void redraw();

    Lookup m_lookup;
    std::unique_ptr<ConnectivitySource> m_watch;
    bool m_server = false;
    bool m_internet = false;
    bool m_payment = false;
    QString m_ip;
    QString m_gateway;
    QString m_kind;
    std::optional<TicketStore::UnsentCounts> m_counts;
    QString m_countError;
};
