#pragma once
// What the surcharge and gratuity dialogs edit: a percent of the subtotal and
// the amount it comes to, kept in step. A percent that does not read leaves
// the amount at its last value.
#include "cart/PercentAmountPair.h"
#include "catalogue/SurchargeObject.h"

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

class PercentAmountFields : public PercentAmountPair {
    Q_OBJECT
public:
    // What an amount that gives no percent (not a number, or a subtotal of 0) does.
    enum class BadAmount {
        Alert,   // the alert "Invalid Surcharge"
        Silent,  // nothing
    };

    // Both fields empty unless `percent` is above 0: then the percent and its
    // amount with 2 decimals, set before the fields are linked.
    PercentAmountFields(double subtotal, double percent, BadAmount bad, QObject *parent = nullptr);

    double subtotal() const { return base(); }

    // The percent as the surcharge dialog returns it: "" is 0; none while the
    // text is not a number, so the dialog stays open for a correction.
    std::optional<double> percentValue() const;
    // The percent text as the gratuity dialog returns it: "" is "0".
    QString percentText() const;
};

namespace surchargechoices {
// A rule's button: its label ("" when absent), then its value in brackets (0 when absent).
QString ruleLabel(const SurchargeObject &rule);
// The percent text a rule's button sets.
QString ruleValue(const SurchargeObject &rule);
// The rules the dialog offers, read afresh (not automatic, not deleted, not excluded here).
std::vector<SurchargeObject> offered();
}  // namespace surchargechoices
