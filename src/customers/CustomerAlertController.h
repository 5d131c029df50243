#pragma once
// A guest's service request at a table or the kiosk ({"table", "item",
// "time"}), while its alert is shown. The alert listens on the event server
// for the event named by the request's time and closes when "ACK" arrives
// there; "Acknowledge" sends "ACK" on that name, so every terminal showing
// the request closes it. Only a "time" that is a JSON integer names the
// event, so a request cannot make the alert speak on another channel; any
// other alert has no listener and its "Acknowledge" closes it alone. The
// event client holds one handler per name: a second request with the time
// of an alert shown joins that alert, and the handler goes with the alert.
#include "platform/DisplayText.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

class DialogLink;
namespace socketio {
class Client;
}

class CustomerAlertController : public QObject {
    Q_OBJECT
public:
    using Json = nlohmann::ordered_json;

    explicit CustomerAlertController(Json request, QObject *parent = nullptr);
    ~CustomerAlertController() override;

    // Opens the alert for a request object (or lets the alert already shown
    // for its time take it); completes when the alert has closed.
    static QCoro::Task<void> show(Json request);

    QString table() const { return m_table; }
    bool isSelfKiosk() const;
    // "Requested " and the item in lower case.
    QString requested() const;
    // The item's picture under assets/, "" for an item without one.
    QString picture() const;
    static QString pictureOf(const QString &item);
    // "@ " and the request's local time as " hh:mm a".
    QString at() const;
    // The acknowledgement event's name; none when "time" is not an integer.
    const std::optional<QString> &ackName() const { return m_name; }
    bool isListening() const { return m_listening; }

    // Sends "ACK" on the acknowledgement event; without a listener the alert
    // closes at once.
    void acknowledge();
    // Closes this alert and no other.
    std::shared_ptr<DialogLink> link() const { return m_link; }

private:
    void listen();
    void stopListening();

    QString m_table;
    QString m_item;
    std::optional<qint64> m_time;
    std::optional<QString> m_name;
    std::shared_ptr<DialogLink> m_link;
    QPointer<socketio::Client> m_socket;
    bool m_listening = false;
};
