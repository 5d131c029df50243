#pragma once
// The paper record of one cash-up of one terminal: the float slip of a shift
// start or the cash-up slip of a shift end, laid out from a cash-up print map
// ({"cash_up_type", "terminal_name", "total_cost", "data"}) and sent to the
// first receipt printer. The slip computes nothing: every figure is read from
// the record as stored.
#include "store/RecordJson.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace CashUpSlip {

// How the figures turn into text. The start-float screen prints what it just
// counted as it holds it (CashUpStart.printCashUp); the history reprints a
// stored cash-up with money to the cent (CashUpListing.printCashUp).
enum class Values {
    Plain,
    TwoDecimals,
};

// The plain text form of a value, shared by the slips and the preview: a real
// in the shortest form that reads back as the same number, with .0 when whole
// (150.0, 0.6000000000000001), an integer as its digits, a text unchanged, an
// absent value or null "null".
QString plainText(const Json *value);
// CashUpListing.rountIfDouble: any number with exactly two decimals (150 ->
// 150.00, 150.5 -> 150.50); anything else its plain text form (the text "5.0"
// stays 5.0).
QString rountIfDouble(const Json *value);

// The slip's bytes, or nothing when the map cannot make a slip ("data" not a
// map; on a cash-up slip "paymentTypes" not a list of names, or a listed name
// without its map in "OtherPaymentTypes"), which is reported and prints nothing.
std::optional<QByteArray> build(const Json &printMap, Values values);

// Builds the slip and hands it to the first receipt printer; returns at once.
void printCashUp(const Json &printMap, Values values);

}  // namespace CashUpSlip
