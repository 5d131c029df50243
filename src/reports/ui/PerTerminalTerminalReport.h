#pragma once
// One terminal's panel of the terminal report: what it has outstanding, its
// payments by tender, its income and its customer-account transactions, from
// the figures the screen computed for it. Nothing on it can be tapped.
#include "reports/Report.h"
#include "shell/ui/UiUtil.h"
#include "store/TerminalObject.h"

#include <QWidget>

class QVBoxLayout;

class PerTerminalTerminalReport : public QWidget {
    Q_OBJECT
public:
    PerTerminalTerminalReport(const TerminalObject &terminal, const ReportFigures &figures,
        const UiUtil::ThemeColors &colors, QWidget *parent = nullptr);

    // "terminalReport.panel.<id>"
    static QString nameFor(qint64 terminalId);

private:
    void heading(const QString &text, int size = 18, bool bold = false);
    void row(const QString &label, double amount, int labelSize = 18, bool bold = false);
    void customerRow(const std::optional<QString> &customerId, double amount, int size, int weight);
    void divider();

    const UiUtil::ThemeColors &m_colors;
    QString m_name;
    QVBoxLayout *m_column = nullptr;
};
