#pragma once
// The till's way to the screens and dialogs beside it, opened over the page
// that holds the till (the move dialog closes that page itself).
#include "till/TillSeams.h"

#include <QPointer>
#include <QWidget>

class TillScreensOnPage : public TillScreens {
public:
    explicit TillScreensOnPage(QWidget *page) : m_page(page) {}

    bool hasRoute(const QString &route) const override;
    QCoro::Task<QVariant> push(QString route, QJsonObject arguments) override;
    QCoro::Task<std::optional<TableMoveChoice>> tableDialog(std::optional<qint64> tableId, std::optional<qint64> guest,
        bool mergeAllowed) override;
    QCoro::Task<void> orderMove(QList<OrderModel> lines, TicketsObject ticket) override;
    QCoro::Task<std::optional<OrderTypeChoice>> orderTypeChange() override;
    QCoro::Task<void> syncDialog() override;
    QCoro::Task<RecheckEntry> recheckEntry() override;

private:
    QPointer<QWidget> m_page;
};
