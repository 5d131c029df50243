#include "store/TerminalObject.h"

TerminalObject TerminalObject::fromJson(const Json &json)
{
    const JsonReader r(json);
    TerminalObject t;
    t.id = r.reqInt("id");
    t.user_id = r.reqInt("user_id");
    t.name = r.reqText("name");
    t.fcm_id = r.optText("fcm_id");
    t.device_id = r.optText("device_id");
    t.created_at = r.reqDate("created_at");
    t.updated_at = r.reqDate("updated_at");
    return t;
}

Json TerminalObject::toJson() const
{
    Json out = Json::object();
    out["id"] = id;
    out["user_id"] = user_id;
    out["name"] = name.toStdString();
    out["fcm_id"] = fcm_id ? Json(fcm_id->toStdString()) : Json(nullptr);
    out["device_id"] = device_id ? Json(device_id->toStdString()) : Json(nullptr);
    out["created_at"] = jsonDate(created_at);
    out["updated_at"] = jsonDate(updated_at);
    return out;
}

TerminalList TerminalList::fromJson(const Json &json)
{
    const JsonReader r(json);
    TerminalList list;
    list.status = r.reqBool("status");
    if (const Json *rows = r.get("data")) {
        if (!rows->is_array()) throw JsonConversionError("data", "is not a list");
        list.data.reserve(rows->size());
        for (const Json &row : *rows) list.data.push_back(TerminalObject::fromJson(row));
    }
    return list;
}

Json TerminalList::toJson() const
{
    Json rows = Json::array();
    for (const TerminalObject &t : data) rows.push_back(t.toJson());
    Json out = Json::object();
    out["status"] = status;
    out["data"] = std::move(rows);
    return out;
}
