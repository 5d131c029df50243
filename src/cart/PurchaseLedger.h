#pragma once
// The attached customer's purchases per product (id as decimal text), in
// whole units and insertion order: what the customer promotions count
// towards a free product (the till's `customerPurchaseMap`).
//
// It holds the customer's stored counts plus the changes this screen made
// since: taking in a customer record (a first attach, the same customer
// again, a reload, another customer) replaces the stored part and keeps the
// changes, so stored counts are never counted twice; a save makes the saved
// counts the stored part.
#include "customers/Utils.h"
#include "store/RecordJson.h"

#include <QList>
#include <QPair>
#include <QString>
#include <map>
#include <memory>
#include <optional>

struct OrderModel;

class PurchaseLedger {
public:
    using Entries = QList<QPair<QString, qint64>>;

    // A customer's `cussstomerMapp` (none counts as "{}") becomes the stored
    // part. A record that is not a JSON object of numbers gives the keys read
    // before the fault; a count with a fraction counts its whole units.
    void takeIn(const std::optional<QString> &cussstomerMapp);

    // One more purchase of the product, counted by `line` (a line kept in the
    // cart, or none).
    void count(qint64 productId, const std::shared_ptr<const OrderModel> &line = nullptr);
    // Uses up the purchases that pay for the reward: the first eligibleCount
    // units of the rule products, in map order. None, and nothing used, when
    // the map holds fewer.
    std::optional<QStringList> claim(const CustomerPromoReward &reward);
    // Whether claim would find enough purchases.
    bool covers(const CustomerPromoReward &reward) const;
    // Purchases returned, one unit per entry (a free line taken back).
    void giveBack(const QStringList &entries);
    // n fewer purchases of the product; the key goes at 0 unless keepAtZero.
    void lower(const QString &productId, qint64 n, bool keepAtZero = false);

    // Up to n of the purchases `line` counted, taken back (never more than it
    // counted, never below 0); the key goes at 0 unless keepAtZero. Gives the
    // number taken back.
    qint64 takeBack(const QString &productId, const std::shared_ptr<const OrderModel> &line, qint64 n,
        bool keepAtZero = false);

    // What `line` counted, and forgetting it when the line leaves the cart.
    qint64 countedBy(const std::shared_ptr<const OrderModel> &line) const;
    void forgetLine(const std::shared_ptr<const OrderModel> &line);

    qint64 value(const QString &productId) const;
    bool contains(const QString &productId) const;
    const Entries &entries() const { return m_entries; }
    PurchaseCounts counts() const;
    // {"12": 4, "40": 2}: whole numbers as JSON integers, in order.
    Json toJson() const;
    QString toText() const;

    // The counts as just saved become the stored part.
    void markSaved() { m_stored = m_entries; }

private:
    void add(const QString &productId, qint64 n);

    Entries m_entries;
    Entries m_stored;
    std::map<std::weak_ptr<const OrderModel>, qint64, std::owner_less<>> m_countedByLine;
};
