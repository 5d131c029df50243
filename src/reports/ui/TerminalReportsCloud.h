#pragma once
// The back-end's report per terminal for a period: a tab per terminal, the
// chosen terminal's rows under it, and the printout of every terminal.
#include "reports/ui/CloudReportPage.h"

class TerminalReportsCloudController;

class TerminalReportsCloud : public CloudReportPage {
    Q_OBJECT
public:
    explicit TerminalReportsCloud(QWidget *parent = nullptr);
    TerminalReportsCloudController *controller() const;

protected:
    void report(QVBoxLayout *column) override;
};
