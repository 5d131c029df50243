#pragma once
// The cluster head's information page: the address members reach it at
// (selectable, to copy into their "Local Sync Url"), "0" while no member is
// connected, the key members must present in groups of four, and the switch
// of the unpaid-tickets service. It shows ClusterHeadController.
#include "shell/ui/Page.h"

#include <QPointer>

class ClusterHeadController;
class ClusterHeadServer;
class QCheckBox;
class QLabel;

class ClusterHead : public Page {
    Q_OBJECT
public:
    // Shows the given head, else the locator's; starts the address lookup.
    explicit ClusterHead(ClusterHeadServer *server = nullptr, QWidget *parent = nullptr);

    ClusterHeadController *controller() const { return m_controller; }

private:
    void render();

    ClusterHeadController *m_controller = nullptr;
    QLabel *m_address = nullptr;
    QLabel *m_members = nullptr;
    QLabel *m_key = nullptr;
    QCheckBox *m_http = nullptr;
};
