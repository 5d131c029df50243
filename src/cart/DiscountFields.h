#pragma once
// What the discount dialog edits: the percent and amount fields kept in
// step on a base, the reason a stored discount fills in, the meta data of the
// last stored discount picked that had any, and the shared keypad's target.
// Converting runs on text edits only (a key, typing, a chip), never on a tap
// into a field, so no figure changes that nobody typed.
#include "cart/CartAsks.h"
#include "catalogue/DiscountObject.h"
#include "shell/TextInputController.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <nlohmann/json.hpp>
#include <vector>

class DiscountFields : public QObject {
    Q_OBJECT
public:
    // The fields as the dialog opens on `base` at `percent`: both empty at 0
    // or below, else the percent and its amount with two decimals; the
    // percent field is the keypad's target.
    DiscountFields(double base, double percent, QObject *parent = nullptr);

    double base() const { return m_base; }
    TextInputController *percent() { return &m_percent; }
    TextInputController *amount() { return &m_amount; }
    TextInputController *reason() { return &m_reason; }
    const nlohmann::ordered_json &metaData() const { return m_metaData; }

    // The stored discounts not deleted, in store order: the chips.
    QCoro::Task<void> load();
    const std::vector<DiscountObject> &discounts() const { return m_discounts; }

    // Points the central state's keypad target at one of the two fields.
    void setTarget(TextInputController *field);
    // One keypad key on the target; true for "Save", which the dialog does.
    bool handleKey(const QString &label);

    // "Cancel Discount": the percent becomes "0"; reason and meta data stay.
    void cancelDiscount();
    // A stored discount's chip. Meta data that is not a JSON object fills nothing.
    void pick(const DiscountObject &discount);

    // What the dialog answers.
    DiscountAnswer result() const;

Q_SIGNALS:
    void discountsChanged();

private:
    void percentEdited(const QString &text);
    void amountEdited(const QString &text);

    double m_base = 0.0;
    TextInputController m_percent;
    TextInputController m_amount;
    TextInputController m_reason;
    nlohmann::ordered_json m_metaData = nlohmann::ordered_json::object();
    std::vector<DiscountObject> m_discounts;
    bool m_writing = false;  // one field is writing the other: that write converts nothing back
};
