#pragma once
// What the discount dialog edits: the percent and amount fields kept in
// step on a base, the reason a stored discount fills in, the meta data of the
// last stored discount picked that had any, and the shared keypad's target.
// A percent that does not read counts as 1 % (a lone "." gives 1 % of the
// base); an amount that gives no percent changes nothing.
#include "cart/CartAsks.h"
#include "cart/PercentAmountPair.h"
#include "catalogue/DiscountObject.h"
#include "shell/TextInputController.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <nlohmann/json.hpp>
#include <vector>

class DiscountFields : public PercentAmountPair {
    Q_OBJECT
public:
    // The fields as the dialog opens on `base` at `percent`: both empty at 0
    // or below, else the percent and its amount with two decimals; the
    // percent field is the keypad's target.
    DiscountFields(double base, double percent, QObject *parent = nullptr);

    TextInputController *reason() { return &m_reason; }
    const nlohmann::ordered_json &metaData() const { return m_metaData; }

    // The stored discounts not deleted, in store order: the chips.
    QCoro::Task<void> load();
    const std::vector<DiscountObject> &discounts() const { return m_discounts; }

    // "Cancel Discount": the percent becomes "0"; reason and meta data stay.
    void cancelDiscount();
    // A stored discount's chip. Meta data that is not a JSON object fills nothing.
    void pick(const DiscountObject &discount);

    // What the dialog answers.
    DiscountAnswer result() const;

Q_SIGNALS:
    void discountsChanged();

private:
    TextInputController m_reason;
    nlohmann::ordered_json m_metaData = nlohmann::ordered_json::object();
    std::vector<DiscountObject> m_discounts;
};
