#pragma once
// The live reservation alert while it is shown: the event's payload
// {"reserve_id", "data"}, its seven rows, and its two answers. Each alert
// closes itself and its own waiting indicator by its own link, so an alert
// that came above it meanwhile stays.
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

class DialogLink;

class TableBookingAlertController {
public:
    using Json = nlohmann::ordered_json;
    struct Row {
        QString label;
        QString value;
    };

    // None for a payload that is not an object with a "reserve_id" (a text,
    // or an integer taken as its decimal text).
    static std::shared_ptr<TableBookingAlertController> fromPayload(const Json &payload);
    // Plays the short alert sound and opens the alert; completes when it has
    // closed. A payload fromPayload refuses opens nothing and is logged once,
    // without its contents.
    static QCoro::Task<void> show(Json payload);

    const QString &reservationId() const { return m_id; }
    // The customer's entry: an object, or null when "data" is missing or not one.
    const Json &data() const { return m_data; }
    // "Number of people", "Date", "Time", "Notes", "Customer Name",
    // "Customer Email", "Customer Phone"; an absent value shows "null".
    QList<Row> rows() const;

    // Prints the slip (not waited for), sends "ACCEPT", closes.
    QCoro::Task<void> accept();
    // Sends "REJECT", closes; prints nothing.
    QCoro::Task<void> decline();
    bool isAnswering() const { return m_answering; }

    std::shared_ptr<DialogLink> link() const { return m_link; }

private:
    TableBookingAlertController(QString id, Json data);
    QCoro::Task<void> answer(QString status);

    QString m_id;
    Json m_data;
    std::shared_ptr<DialogLink> m_link;
    bool m_answering = false;
};
