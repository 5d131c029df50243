#pragma once
// A quick button configured in the settings ("dynamic_buttons" entries):
// {"title", "width", "height", "color" (AARRGGBB), "type", "id"}. A tap hands
// the owner the entry's type and id.
#include "platform/ui/TouchButton.h"

#include <functional>
#include <nlohmann/json.hpp>

class CustomButtons : public TouchButton {
    Q_OBJECT
public:
    CustomButtons(const nlohmann::ordered_json &entry, std::function<void(const QString &type, qint64 id)> onTap,
        QWidget *parent = nullptr);

    QString type() const { return m_type; }
    qint64 id() const { return m_id; }

private:
    QString m_type;
    qint64 m_id = 0;
};
