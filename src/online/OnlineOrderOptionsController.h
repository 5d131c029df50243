#pragma once
// The Online Order Options page without its widgets: five terminal switches
// and the venue's link-generation switch at the back-end, each change
// confirmed first.
#include "settings/SettingsRow.h"

class OnlineOrderOptionsController : public SettingsRowsController {
    Q_OBJECT
public:
    enum Row { reminderRow = 1, pendingCheckRow = 2, linkGenerationRow = 3, statusControlRow = 4, tableButtonRow = 5, pushRow = 6 };

    explicit OnlineOrderOptionsController(QObject *parent = nullptr);
    static const QList<SettingsRow> &optionRows();

    bool isOn(const SettingsRow &row) const override;
    QCoro::Task<bool> toggle(int number, bool position) override;
    // Flips the link generation at the back-end; the switch goes back when it
    // does not take the change.
    QCoro::Task<bool> enableOnlineOrders();

private:
    QCoro::Task<bool> switchPushOff();
    // Never read from the back-end: off whenever the page opens.
    bool m_linkGeneration = false;
};
