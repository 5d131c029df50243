#pragma once
// Which terminal this is, the main terminal and the ones cash-up skips, whose
// customers it keeps, and the table plan's order, all read from the settings at
// every call so a changed setting counts from the next call on.
#include <QList>
#include <QString>
#include <vector>

struct TableModelObject;

// Posted on the shared event bus after table, floor or ticket data changed
// outside the current screen; listeners reload.
struct TableChangedEvent {};

namespace utils {
// "TERMINAL_ID": missing gives 0, a text that is not a decimal number gives 1.
qint64 getCurrentTerminal();
// "MAIN_TERMINAL": missing or not a decimal number gives 0.
qint64 getMainTerminal();
// "MARK_AS_MAIN_TERMINAL".
bool isThisMainTerminal();
// "CASHUP_SKIP_TERMINALS" split at ","; a part that is not a number counts as 0,
// so the empty setting gives [0].
QList<qint64> getSkippingTerminals();
// The account whose customers this terminal creates and reads: the parent
// account ("MASTER_ID") for a child account, else "USER_ID". An id text that
// is not a decimal number gives 0 and is logged.
qint64 getCustomerOwnership();
// By position ("sortTableByPosition", an absent position counting as 0) or by
// id; sorts in place and returns the same list.
std::vector<TableModelObject> &sortTable(std::vector<TableModelObject> &tables);
}  // namespace utils
