#include "tables/OrdersScreenController.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "platform/Get.h"
#include "shell/Config.h"

#include <QtDebug>

OrdersScreenController::OrdersScreenController(OrdersScreenKind screen, int initialIndex, QObject *parent)
    : ScreenController(parent), m_screen(screen), m_tabs(tabsOf(screen, Config::isRetail()))
{
    // The till's "Receipts" asks for the paid tab by its index among seven.
    m_initialIndex = initialIndex >= 0 && initialIndex < m_tabs.size() ? initialIndex : 0;
}

QList<OrdersTab> OrdersScreenController::tabsOf(OrdersScreenKind screen, bool retail)
{
    const QString paid = QStringLiteral("PAID");
    if (screen == OrdersScreenKind::Unpaid) {
        if (retail) return {{QStringLiteral("ALL"), QStringLiteral("ALL")}, {paid, QString()}};
        return {{QStringLiteral("ALL-UNPAID"), QStringLiteral("ALL")},
            {QStringLiteral("DINE IN"), QStringLiteral("dining")},
            {QStringLiteral("DELIVERY"), QStringLiteral("delivery")},
            {QStringLiteral("PICKUP"), QStringLiteral("takeout")},
            {QStringLiteral("BAR"), QStringLiteral("bar")},
            {QStringLiteral("ONLINE ORDER"), QStringLiteral("ONLINE_ORDER")},
            {paid, QString()}};
    }
    if (retail) return {{paid, QString()}};
    return {{QStringLiteral("UNPAID"), QStringLiteral("ALL")},
        {QStringLiteral("DINE IN"), QStringLiteral("dining")},
        {QStringLiteral("DELIVERY"), QStringLiteral("delivery")},
        {QStringLiteral("PICKUP"), QStringLiteral("takeout")},
        {QStringLiteral("BAR"), QStringLiteral("bar")},
        {QStringLiteral("ONLINE DELIVERY"), QStringLiteral("ONLINE_ORDER")},
        {paid, QString()}};
}

void OrdersScreenController::refresh()
{
    auto *db = Get::find<DatabaseController>();
    if (!db) return;
    spawn(db->tickets().settleTickets(), QStringLiteral("settleTickets"));
}
