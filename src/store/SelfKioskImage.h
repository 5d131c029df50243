#pragma once

#include "platform/objectstore/Model.h"

#include <optional>

// Image shown by the self-service kiosk.
struct SelfKioskImage {
    qint64 id = 0;
    QString imagePath;
    std::optional<QString> label;

    static const objectstore::EntityBinding<SelfKioskImage> &binding();
};
