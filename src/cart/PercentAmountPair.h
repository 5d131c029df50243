#pragma once
// A percent of a base and the amount it comes to, in two fields kept in step
// (the discount, surcharge and gratuity dialogs). A write into one field
// rewrites the other and never bounces back; converting runs on text edits
// only (a key, typing, a chip), never on a tap into a field. The shared
// keypad types into whichever field the central state's keypad target points
// at (the percent field until a field is tapped). The fields belong to this
// model; the target only points.
#include "shell/TextInputController.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class PercentAmountPair : public QObject {
    Q_OBJECT
public:
    struct Rules {
        // What a percent text that does not read counts as; without it the
        // amount keeps its last value.
        std::optional<double> unreadablePercent = std::nullopt;
        // Called for an amount that gives no percent (not a number, or a base
        // of 0); the percent stays as it is either way.
        std::function<void()> badAmount = {};
    };

    // Both fields empty unless `percent` is above 0: then the percent and its
    // amount with 2 decimals, set before the fields are linked.
    PercentAmountPair(double base, double percent, Rules rules, QObject *parent = nullptr);

    double base() const { return m_base; }
    TextInputController *percent() { return &m_percent; }
    TextInputController *amount() { return &m_amount; }
    const TextInputController *percent() const { return &m_percent; }

    // Points the central state's keypad target at one of the two fields.
    void setTarget(TextInputController *field);
    // One keypad key on the target; true for "Save", which the dialog does.
    bool handleKey(const QString &label);

private:
    void percentEdited(const QString &text);
    void amountEdited(const QString &text);

    double m_base = 0;
    Rules m_rules;
    TextInputController m_percent;
    TextInputController m_amount;
    bool m_writing = false;  // one field is writing the other: that write converts nothing back
};
