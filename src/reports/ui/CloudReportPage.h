#pragma once
// The page both cloud report screens stand on: the title with the Day, Week
// and Month switches and "Print"; until the first report the waiting text,
// then the period bar ("Prev", the two date buttons, "Next") over the
// report's own rows, which the screen draws in report(). The first read
// starts once the page is first drawn. Names: "<screen>.switch.Day" (".Week",
// ".Month"), "<screen>.prev", ".next", ".from", ".to", ".print", ".waiting".
#include "reports/ReportPeriod.h"
#include "shell/ui/Page.h"

class CloudReportController;
class QLabel;
class QVBoxLayout;
class SettingsSwitch;

class CloudReportPage : public Page {
    Q_OBJECT
public:
    // The date form of the period bar, e.g. "13 Dec 26 03:00 AM".
    static QString periodText(const QDateTime &when);

protected:
    // Takes `controller`.
    CloudReportPage(const QString &screen, const QString &title, CloudReportController *controller, QWidget *parent);
    CloudReportController *cloudController() const { return m_controller; }
    // Draws the report's rows afresh into `column`, once a report is in.
    virtual void report(QVBoxLayout *column) = 0;
    // Redraws from the controller's state.
    void render();

private:
    void pickBound(bool from);

    CloudReportController *m_controller;
    SettingsSwitch *m_switches[3] = {};
    QLabel *m_waiting = nullptr;
    QWidget *m_body = nullptr;
    TouchButton *m_from = nullptr;
    TouchButton *m_to = nullptr;
    QWidget *m_report = nullptr;
};
