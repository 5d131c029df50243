#pragma once
// The settings hub's page of the reports the back-end computes: a tile for
// the sales summary and one for the terminal report. Names:
// "cloudReports.tile.salesSummary", "cloudReports.tile.terminalReport".
#include "shell/ui/Page.h"

class CloudReports : public Page {
    Q_OBJECT
public:
    explicit CloudReports(QWidget *parent = nullptr);
};
