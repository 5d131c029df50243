#pragma once

#include "platform/objectstore/Model.h"

#include <optional>

// Log entry of an exchange with the card terminal.
struct windcaveDataStore {
    qint64 id = 0;
    QString type;
    QString data;
    QString value;
    QString time;
    std::optional<QString> responseCode;
    QString ticketId;
    QString transactionId;

    static const objectstore::EntityBinding<windcaveDataStore> &binding();
};
