#include "shifts/Login.h"

User User::fromMap(const Json &map)
{
    const JsonReader reader(map);
    User user;
    user.id = reader.reqInt("id");
    user.name = reader.reqText("name");
    for (const char *key : {"email", "mobile", "address", "role"}) (void)reader.reqText(key);
    for (const char *key : {"created_at", "updated_at"}) (void)reader.reqDate(key);
    if (!map.contains("main_terminal")) throw JsonConversionError("main_terminal", "is missing");
    user.mainTerminal = reader.optInt("main_terminal");
    return user;
}

Json User::toJson() const
{
    Json out = Json::object();
    out["id"] = id;
    out["name"] = name.toStdString();
    out["main_terminal"] = mainTerminal ? Json(*mainTerminal) : Json(nullptr);
    return out;
}

Login Login::fromMap(const Json &map)
{
    const JsonReader reader(map);
    Login login;
    login.status = reader.reqBool("status");
    login.token = reader.reqText("token");
    const Json *user = reader.get("user");
    if (!user) throw JsonConversionError("user", "is missing");
    login.user = User::fromMap(*user);
    return login;
}
