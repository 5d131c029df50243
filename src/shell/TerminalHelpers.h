#pragma once
// Who this terminal and its account are, its part in the LAN cluster, and the
// table plan's order, all read from the settings at every call so a changed
// setting counts from the next call on.
#include <QList>
#include <QString>
#include <memory>
#include <vector>

struct TableModelObject;

// Posted on the shared event bus after table, floor or ticket data changed
// outside the current screen; listeners reload.
struct TableChangedEvent {};

// The token the back-end client keeps for each request. Copies share one state.
class CancelToken {
public:
    CancelToken() : m_cancelled(std::make_shared<bool>(false)) {}
    void cancel() { *m_cancelled = true; }
    bool isCancelled() const { return *m_cancelled; }
    bool sameAs(const CancelToken &other) const { return m_cancelled == other.m_cancelled; }

private:
    std::shared_ptr<bool> m_cancelled;
};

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

namespace UiUtil {
// "USER_ID" (the account id); missing, or a text that is not a decimal
// number (logged), gives 0.
qint64 getUser();
// "termoinal_name".
QString getCurrentTerminalName();
// "CLUSTER_HEAD".
bool isClusterHead();
// "LOCAL_SYNC": this terminal takes part in the LAN cluster.
bool isLocalSyncEnabled();
// "TRAINING_MODE".
bool trainingMode();
// "SELECTED_EXCLUSION_TERMINALS" split at ","; empty when unset. A part that
// is not a decimal number makes the whole list unreadable: it is logged and
// the list is empty.
QList<qint64> getExcludedTerminals();
// "DynamicTableView": the free-form table plan with its background picture.
bool dynamicTableView();
// A fresh token for the next request; the one passed in is left as it is.
CancelToken tokenCheck(const CancelToken &token = CancelToken());
}  // namespace UiUtil
