#pragma once
// The account's sales summary for a period, as the back-end computes it:
// sales, receivables and general counts, and its printout.
#include "reports/ui/CloudReportPage.h"

#include <QJsonObject>

class SalesSummaryController;

class SalesSummary : public CloudReportPage {
    Q_OBJECT
public:
    // {"from": an optional start in epoch microseconds}
    explicit SalesSummary(const QJsonObject &arguments = {}, QWidget *parent = nullptr);
    SalesSummaryController *controller() const;

protected:
    void report(QVBoxLayout *column) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QVBoxLayout *m_column = nullptr;
};
