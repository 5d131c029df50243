#pragma once
// The back-end's answer to a registration ("terminal"): the terminal this
// computer is now bound to.
#include "store/RecordJson.h"

#include <QString>
#include <optional>

struct TerminalData {
    QString name;
    qint64 user_id = 0;
    QString updated_at;  // kept as the back-end wrote it
    QString created_at;
    qint64 id = 0;  // what TERMINAL_ID holds

    // Every key is required.
    static TerminalData fromJson(const Json &json);
    // "name", "user_id", "updated_at", "created_at", "id", in that order.
    Json toJson() const;
};

struct Terminal {
    bool status = false;
    // Read only when status is not true; a non-text one fails the reply.
    std::optional<QString> message;
    std::optional<TerminalData> data;  // absent when missing or null

    static Terminal fromJson(const Json &json);
    // "status", then "data" when there is one.
    Json toJson() const;
};
