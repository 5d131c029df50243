#pragma once
// The text forms of Engine.IO 4 and socket.io 5 packets, as they travel in
// one WebSocket text frame each: the engine type digit, then for a message
// the socket.io type digit, an optional "/namespace," and ack id, and JSON.
#include <QStringView>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace socketio::wire {

enum EngineType : char16_t {
    Open = u'0',
    Close = u'1',
    Ping = u'2',
    Pong = u'3',
    Message = u'4',
    Upgrade = u'5',
    Noop = u'6',
};

enum PacketType : int {
    Connect = 0,
    Disconnect = 1,
    Event = 2,
    Ack = 3,
    ConnectError = 4,
    BinaryEvent = 5,
    BinaryAck = 6,
};

// A socket.io packet cut out of an engine message body (the text after "4").
// The views point into the received frame.
struct Packet {
    int type = -1;
    QStringView nsp;      // "/" when the packet names none
    QStringView payload;  // the JSON text after the ack id, possibly empty
};

// Splits a message body; false when it does not start with a packet type digit.
bool splitPacket(QStringView body, Packet &out);

// Parses JSON straight from UTF-16 text; a discarded value when it is not JSON.
nlohmann::ordered_json parseJson(QStringView text);

// Appends `text` as a JSON string literal (quoted, escaped, UTF-8).
void appendJsonString(std::string &out, QStringView text);

// The names socket.io keeps for the client's own events: a handler under one
// of them hears the client, never the server, and they cannot be emitted.
bool isReserved(std::string_view name);
bool isReserved(QStringView name);

}  // namespace socketio::wire
