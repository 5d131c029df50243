#pragma once
// What the read-only preview of one cash-up record shows, row by row. A
// figure that cannot be read shows as an empty text and the rest still shows.
#include "store/RecordJson.h"

#include <QString>
#include <optional>
#include <vector>

class CashupPreviewModel {
public:
    struct Row {
        QString label;
        QString value;
    };
    struct Denomination {
        QString label;  // "10c" .. "$100"
        QString count;  // pieces
        QString value;  // what they are worth
    };
    struct Payment {
        QString name;
        QString actual;
        QString enterted;
        QString diffrence;
    };

    // The record's data map (a history entry's "data").
    explicit CashupPreviewModel(Json data);

    // The value's text read as a decimal number, with exactly two decimals;
    // nothing when it is not one.
    static std::optional<QString> _formatIfDouble(const Json *value);
    // A piece count as stored: a decimal number; empty or unreadable is 0.
    static double pieces(const Json *value);

    QString type() const;
    std::optional<QString> date() const;

    // Shown when the "1$" count carries a "value"; smallest coin first.
    bool showsDenominations() const;
    std::vector<Denomination> denominations() const;

    // The totals and the cash in and out show for an end-of-shift record.
    bool isEndShift() const;
    std::vector<Row> totals() const;
    std::vector<Row> cashInOut() const;

    // "Other Payments" and its table: an end-of-shift record with payment types.
    bool showsPayments() const;
    std::vector<Payment> payments() const;

private:
    const Json *at(const char *key) const;
    Json m_data;
};
