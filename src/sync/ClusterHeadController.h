#pragma once
// What the cluster head's information page shows: the address members reach
// the head at, whether any member is connected, the key they must present,
// and the switch of the unpaid-tickets service. Observes the head's member
// list, so the page follows members as they come and go.
#include "shell/ScreenController.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

class ClusterHeadServer;

namespace ClusterHeadTexts {
inline const QString title = QStringLiteral("Kovra Cluster Head");
inline const QString noMembers = QStringLiteral("0");
inline const QString keyTitle = QStringLiteral("Local Sync Key");
inline const QString http = QStringLiteral("Serve unpaid tickets on port 8181 (from the next start)");
}  // namespace ClusterHeadTexts

class ClusterHeadController : public ScreenController {
    Q_OBJECT
public:
    // Shows the given head, else the locator's.
    explicit ClusterHeadController(ClusterHeadServer *server = nullptr, QObject *parent = nullptr);

    // The address lookup; the address stays "" until it answers.
    QCoro::Task<void> load();

    QString address() const { return m_address; }
    bool addressLoaded() const { return m_loaded; }
    int memberCount() const;
    // "0" while no member is connected, "" once one is.
    QString memberLine() const;
    // The stored key in groups of four; "" while there is none.
    QString groupedKey() const;

    // Read by the head's HTTP worker when it starts, so it takes effect then.
    bool httpOn() const;
    QCoro::Task<void> setHttpOn(bool on);

    static inline const QString kHttpKey = QStringLiteral("CLUSTER_HEAD_HTTP");

private:
    QPointer<ClusterHeadServer> m_server;
    QString m_address;
    bool m_loaded = false;
};
