#pragma once
// The account's terminals as the back-end lists them ("getallterminal").
#include "platform/DateValue.h"
#include "store/RecordJson.h"

#include <QString>
#include <optional>
#include <vector>

struct TerminalObject {
    qint64 id = 0;       // the terminal's cloud id, what TERMINAL_ID holds
    qint64 user_id = 0;  // the account
    QString name;
    std::optional<QString> fcm_id;
    std::optional<QString> device_id;  // none: the terminal is free to register
    DateValue created_at;
    DateValue updated_at;

    // Fails on a missing or mistyped "id", "user_id", "name", "created_at" or "updated_at".
    static TerminalObject fromJson(const Json &json);
    Json toJson() const;
};

struct TerminalList {
    bool status = false;
    std::vector<TerminalObject> data;

    // One bad terminal fails the whole list; an absent or null "data" is an empty one.
    static TerminalList fromJson(const Json &json);
    Json toJson() const;
};
