#pragma once
// The till's screens and dialogs for controller tests: which routes the
// terminal has, every push with its arguments, and scripted answers for the
// table, move, order-type and sync dialogs.
#include "TillTestSupport.h"
#include "data/MenuStore.h"
#include "support/AskedTexts.h"
#include "till/TillSeams.h"

#include <QJsonDocument>
#include <QSet>
#include <QStringList>
#include <deque>
#include <functional>

struct TillScreensRecorder : TillScreens {
    QSet<QString> routes;
    // "<route> <arguments as compact JSON>", in order.
    QStringList pushed;
    std::deque<QVariant> pushResults;
    std::optional<TableMoveChoice> table;
    struct TableAsked {
        std::optional<qint64> tableId;
        std::optional<qint64> guest;
        bool mergeAllowed = false;
    };
    QList<TableAsked> tableAsked;
    std::optional<OrderTypeChoice> orderType;
    int orderTypeAsked = 0;
    QList<QList<OrderModel>> moves;
    QStringList movedFrom;
    int syncs = 0;
    std::function<void()> onSync;  // called as the sync dialog opens

    bool hasRoute(const QString &route) const override { return routes.contains(route); }
    QCoro::Task<QVariant> push(QString route, QJsonObject arguments) override
    {
        pushed << route + " " + QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact));
        if (pushResults.empty()) co_return QVariant();
        QVariant out = pushResults.front();
        pushResults.pop_front();
        co_return out;
    }
    QCoro::Task<std::optional<TableMoveChoice>> tableDialog(std::optional<qint64> tableId, std::optional<qint64> guest,
        bool mergeAllowed) override
    {
        tableAsked.append({tableId, guest, mergeAllowed});
        co_return table;
    }
    QCoro::Task<void> orderMove(QList<OrderModel> lines, TicketsObject ticket) override
    {
        moves.append(lines);
        movedFrom << ticket.ticketId;
        co_return;
    }
    QCoro::Task<std::optional<OrderTypeChoice>> orderTypeChange() override
    {
        ++orderTypeAsked;
        co_return orderType;
    }
    QCoro::Task<void> syncDialog() override
    {
        ++syncs;
        if (onSync) onSync();
        co_return;
    }
    RecheckEntry recheck;
    int rechecks = 0;
    QCoro::Task<RecheckEntry> recheckEntry() override
    {
        ++rechecks;
        co_return recheck;
    }
};

// A till with the recorder as its screens, its first load done.
inline std::unique_ptr<ProductScreenState> tillOn(TillWorld &w, std::shared_ptr<TillScreensRecorder> screens,
    ProductScreenState::Arguments a)
{
    auto t = w.till(std::move(a), false);
    t->screens = std::move(screens);
    runTask(t->loadData());
    return t;
}

inline CartController::Line addProduct(TillWorld &w, ProductScreenState &t, qint64 productId)
{
    return runTask(t.cart().addToUnorderedList(*w.db->menu().getFoodById(productId)));
}
