#pragma once
// The account's login data, read strictly: a missing key or a value of another
// type (null included, except for "main_terminal") throws JsonConversionError
// and no login is made.
#include "store/RecordJson.h"

#include <QString>
#include <optional>

struct User {
    qint64 id = 0;
    QString name;
    std::optional<qint64> mainTerminal;  // the account's main terminal, none when null

    // "email", "mobile", "address", "role" (texts) and "created_at",
    // "updated_at" (ISO dates) are checked for their type, not kept.
    static User fromMap(const Json &map);
    // {"id", "name", "main_terminal"}: what the terminal keeps of the user.
    Json toJson() const;
};

struct Login {
    bool status = false;  // required boolean
    QString token;
    User user;

    static Login fromMap(const Json &map);
};
