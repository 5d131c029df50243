#include "events/CustomerDisplayMessages.h"

#include "events/EventTexts.h"

using json = nlohmann::ordered_json;

json CustomerDisplayMessages::cart(const json &orders, const QString &display)
{
    return json{{"orders", orders.is_array() ? orders : json::array()}, {"display", display.toStdString()}};
}

json CustomerDisplayMessages::paymentStatus(const QString &message, const QString &title, const QString &type)
{
    using namespace EventTexts;
    const bool outcome = message == paymentFailed || message == paymentSuccess || message == paymentSuccessful;
    json m = json::object();
    m[outcome ? "status" : "alert"] = message.toStdString();
    m["tittle"] = title.toStdString();
    m["type"] = type.toStdString();
    return m;
}

json CustomerDisplayMessages::alert(const QString &text)
{
    return json{{"alert", text.toStdString()}, {"tittle", EventTexts::paymentStatusTitle.toStdString()}};
}

json CustomerDisplayMessages::imagesChanged() { return json{{"image_added", true}}; }
