#pragma once
// The display's two ways of hearing a till: the event server (socket.io, an
// event named by the display code) and the cluster head's LAN relay (frames
// "CUSTOMER_DISPLAY_REFRESH" that name the code), found by a search of the
// local network when the host names no relay. It settles the display code at
// start. It only listens: it never sends a frame to either.
#include "platform/RelaySocket.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>

class QWebSocket;
namespace socketio {
class Client;
}

namespace customer_display {

class DisplayModel;
class DisplaySettings;
class HostBridge;

class DisplayConnection : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kSearchDelay{5'000};
    static constexpr std::chrono::milliseconds kProbeTimeout{2'000};
    // The client's own retries end after a few tries; this check starts it again.
    static constexpr std::chrono::milliseconds kSocketCheck{5'000};

    // Where and how the head is looked for; tests point it at loopback.
    struct Search {
        std::function<QString()> localAddress;  // default: printIps
        quint16 port = 3456;
        int firstHost = 1;
        int lastHost = 254;
        std::chrono::milliseconds timeout{2'000};
    };

    DisplayConnection(DisplayModel &model, DisplaySettings &settings, std::unique_ptr<HostBridge> host, QObject *parent = nullptr);
    ~DisplayConnection() override;

    void setSearch(Search search) { m_search = std::move(search); }
    // The code drawn when neither the host nor the container has one.
    void setDraw(std::function<quint32()> draw) { m_draw = std::move(draw); }

    // Settles the code, reads the account, connects to the event server and
    // either joins the host's relay or searches for the head 5 s later.
    void initSocket();
    // Opens the relay connection for an address text, closing an earlier one.
    void connectPolo(const QString &address);
    // The relay-address dialog's outcome: a non-empty text is stored and joined.
    void addressEntered(const QString &address, const QString &relayKey);

    QString id() const { return m_id; }
    socketio::Client *eventClient() const { return m_client; }
    RelaySocket *relay() const { return m_relay; }
    bool searchStarted() const { return m_searchStarted; }
    bool isSearching() const { return m_searching; }

    // The first address of the first interface that has one, loopback and
    // link-local left out; "" when none.
    static QString printIps();
    // A relay frame as the display takes it: the payload of a
    // "CUSTOMER_DISPLAY_REFRESH" frame naming `code`; none for any other.
    static std::optional<nlohmann::ordered_json> framePayload(const QString &text, const QString &code);

Q_SIGNALS:
    void idChanged(const QString &id);
    void relayChanged();
    // The search ended; `chosen` is the joined address, "" when none.
    void searchDone(const QString &chosen);

private:
    void search();
    void probe(QStringList hosts);
    QString relayKey() const;

    DisplayModel &m_model;
    DisplaySettings &m_settings;
    std::unique_ptr<HostBridge> m_host;
    Search m_search;
    std::function<quint32()> m_draw;
    QString m_id = QStringLiteral("123");
    socketio::Client *m_client = nullptr;
    QPointer<RelaySocket> m_relay;
    bool m_searchStarted = false;
    bool m_searching = false;
    QTimer m_socketCheck;
};

}  // namespace customer_display
