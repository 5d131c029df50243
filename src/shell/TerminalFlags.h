#pragma once
// The account and this terminal's switches (cluster head, LAN sync, training,
// excluded terminals, table plan), read from the settings at every call.
#include <QList>
#include <QString>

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
}  // namespace UiUtil
