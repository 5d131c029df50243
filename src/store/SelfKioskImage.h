#pragma once

#include "platform/objectstore/Model.h"
#include "store/RecordJson.h"

#include <optional>

// Image shown by the self-service kiosk.
struct SelfKioskImage {
    qint64 id = 0;
    QString imagePath;
    std::optional<QString> label;

    // The caption of a new picture, also shown while the label is null.
    static QString defaultLabel() { return QStringLiteral("Order here"); }
    // A new record for a picked file (id 0, caption "Order here").
    static SelfKioskImage forPickedFile(const QString &path);
    QString shownLabel() const;
    // {"id", "imagePath", "label"}: the raw data of its audit rows.
    Json toJson() const;

    bool operator==(const SelfKioskImage &) const = default;

    static const objectstore::EntityBinding<SelfKioskImage> &binding();
    static const recordfields::RecordTable &fieldTable();
};
