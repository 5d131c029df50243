#pragma once
// The support staff's read-only page: version, event-server and network
// state, reachability of the back-end and the internet, the remote-diagnosis
// channel, the records still to upload, the card terminal's type and test, and
// the support links. It shows DiaganosisState. Names: "diagnosis.<element>":
// "version", "socket", "network", "ip", "gateway", "server", "internet",
// "channel", "card.<n>" (0-4), "paymentType", "paymentStatus", "test", "data",
// "anydesk", "tools", "windcave".
#include "shell/ui/Page.h"

#include <QList>

class DiaganosisState;
class QLabel;
class TouchButton;

class Diaganosis : public Page {
    Q_OBJECT
public:
    // Takes `state`; none: the machine's own lookups and watch.
    explicit Diaganosis(DiaganosisState *state = nullptr, QWidget *parent = nullptr);
    DiaganosisState *state() const { return m_state; }

private:
    QLabel *infoRow(class QVBoxLayout *column, const QString &title, const QString &element, QWidget *value = nullptr);
    void render();

    DiaganosisState *m_state;
    QLabel *m_version = nullptr;
    QLabel *m_network = nullptr;
    QLabel *m_ip = nullptr;
    QLabel *m_gateway = nullptr;
    QLabel *m_server = nullptr;
    QLabel *m_internet = nullptr;
    QList<QLabel *> m_cards;
    QLabel *m_paymentStatus = nullptr;
};
