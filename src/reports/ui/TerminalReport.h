#pragma once
// The terminal report screen: the period bar, the totals of all terminals,
// the payments, a panel per terminal, the general counts and the sections
// switched on. It shows TerminalReportController and forwards the taps.
#include "shell/ui/Page.h"

#include <QJsonObject>
#include <QPointer>

class BusyIndicator;
class QLabel;
class QVBoxLayout;
class TerminalReportController;

class TerminalReport : public Page {
    Q_OBJECT
public:
    explicit TerminalReport(const QJsonObject &arguments = {}, QWidget *parent = nullptr);
    ~TerminalReport() override;

    TerminalReportController *controller() const { return m_controller; }

    static QString periodText(const QDateTime &when);

private:
    void render();
    void pickBound(bool start);
    void openAdvanced();
    void addHeading(const QString &text);
    void addRow(const QString &label, const QString &value);
    void addSections();

    TerminalReportController *m_controller = nullptr;
    QWidget *m_loading = nullptr;
    QWidget *m_body = nullptr;
    TouchButton *m_start = nullptr;
    TouchButton *m_end = nullptr;
    QWidget *m_report = nullptr;
    QVBoxLayout *m_column = nullptr;
};
