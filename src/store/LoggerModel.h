#pragma once

#include "platform/objectstore/Query.h"

#include <optional>

// Audit-log entry.
struct LoggerModel {
    qint64 id = 0;
    qint64 resId = 0;
    std::optional<qint64> terminalId;
    std::optional<qint64> staffId;
    QString action;
    QString domain;
    QString os;
    QString associatedArea;
    QString rawData;
    std::optional<QString> metaData;
    qint64 time = 0;
    qint64 isSync = 0;

    static const objectstore::EntityBinding<LoggerModel> &binding();
};

struct LoggerModel_ {
    static inline const objectstore::IntegerProperty<LoggerModel> isSync{12};
    static inline const objectstore::IntegerProperty<LoggerModel> time{11};
};
