#pragma once
// Storing one record kind of a down-sync, shared by the download files.
#include "data/AuditMeta.h"
#include "data/DownloadStore.h"
#include "data/TicketStore.h"
#include "data/DatabaseController.h"
#include "store/LoggerModel.h"

#include <nlohmann/json.hpp>

namespace download {
// The origin every down-sync's audit row names.
inline constexpr const char *kDownSync = "Down Sync";
}  // namespace download

template <class T>
void DownloadStore::storeDownloaded(BoxField<T> &box, std::vector<T> &rows, loggerArea area,
    const char *methodName)
{
    store().write([&] { box->putMany(rows); });
    m_db.tickets().insertLog(loggerAction::Insert, area, auditmeta::method(methodName, download::kDownSync),
        nlohmann::ordered_json::object());
}
