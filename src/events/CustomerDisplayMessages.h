#pragma once
// The messages the till sends its customer display, as JSON objects in the
// display's key order. EventController sends them.
#include <QString>
#include <nlohmann/json.hpp>

class CustomerDisplayMessages {
public:
    using json = nlohmann::ordered_json;
    // {"orders": the cart lines, "display": the display code}
    static json cart(const json &orders, const QString &display);
    // {"status" | "alert": message, "tittle": title, "type": type}; "status" only
    // for the three exact payment outcomes.
    static json paymentStatus(const QString &message, const QString &title, const QString &type);
    // {"alert": text, "tittle": "Payment Status...."}
    static json alert(const QString &text);
    // {"image_added": true}
    static json imagesChanged();
};
