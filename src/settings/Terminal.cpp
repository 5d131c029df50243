#include "settings/Terminal.h"

TerminalData TerminalData::fromJson(const Json &json)
{
    const JsonReader r(json);
    TerminalData t;
    t.name = r.reqText("name");
    t.user_id = r.reqInt("user_id");
    t.updated_at = r.reqText("updated_at");
    t.created_at = r.reqText("created_at");
    t.id = r.reqInt("id");
    return t;
}

Json TerminalData::toJson() const
{
    Json out = Json::object();
    out["name"] = name.toStdString();
    out["user_id"] = user_id;
    out["updated_at"] = updated_at.toStdString();
    out["created_at"] = created_at.toStdString();
    out["id"] = id;
    return out;
}

Terminal Terminal::fromJson(const Json &json)
{
    const JsonReader r(json);
    Terminal t;
    t.status = r.reqBool("status");
    if (!t.status) t.message = r.optText("message");
    if (const Json *data = r.get("data")) t.data = TerminalData::fromJson(*data);
    return t;
}

Json Terminal::toJson() const
{
    Json out = Json::object();
    out["status"] = status;
    if (data) out["data"] = data->toJson();
    return out;
}
