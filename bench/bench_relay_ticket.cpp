// A ticket sent on one terminal reaching another's store over the LAN: the
// frames a member sends for a 20-line ticket with 40 modifiers (the ticket,
// its lines, their modifiers), for a line void (the line, the ticket) and for
// a payment (the payment record, the paid ticket), from a second member's
// socket through the real cluster head on loopback to a real member terminal
// (the head is a member of its own relay), until that terminal's store holds
// the last of them.
//
//   paced   the frames 100 ms apart, as a member's send queue lets them go:
//           the time from the first frame, and the time beyond the last one
//   burst   the frames all at once: what the head and the member cost,
//           without the sender's pacing
//
// The split: the head's relay (sent until the member's socket has it), the
// member's own work (its socket has the last frame until it is stored), and
// of that a record's decode and a read of it by its key.
#include "BenchTiming.h"
#include "data/DatabaseController.h"
#include "support/TestBoxes.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "state/GlobalStateController.h"
#include "support/TerminalDriver.h"
#include "sync/RelayKey.h"

#include "platform/Get.h"
#include "platform/RelaySocket.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkRequest>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebSocket>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;
constexpr int kLines = 20;
constexpr int kModifiersPerLine = 2;
constexpr int kRounds = 5;
constexpr std::chrono::milliseconds kSenderGap{100};

struct Frame {
    std::string text;
    // The record the member stores last for it: checked to tell the frame applied.
    std::function<bool(DatabaseController &)> stored;
};

Frame frameOf(const char *event, const Json &data, std::function<bool(DatabaseController &)> stored)
{
    return {Json{{"event", event}, {"data", data}}.dump(), std::move(stored)};
}

TicketsObject ticketOf(const QString &id, const QString &status, double paid)
{
    TicketsObject t;
    t.ticketId = id;
    t.ticketType = QStringLiteral("takeaway");
    t.ticketStatus = status;
    t.terminalId = 7;
    t.editedTerminal = 7;
    t.subtotal = 152.5;
    t.paid = paid;
    t.createAt = 1'765'000'000'000;
    t.updateAt = t.createAt + (status == u"PAID" ? 2 : 1);
    t.shortId = QStringLiteral("#T712");
    return t;
}

OrderObject lineOf(const QString &ticketId, int l)
{
    OrderObject o;
    o.orderId = ticketId + QStringLiteral("-L%1").arg(l);
    o.ticketId = ticketId;
    o.productId = 1 + l;
    o.productCount = 1 + l % 3;
    o.tempRate = 4.5 + l;
    o.terminalId = 7;
    o.updateAt = 1'765'000'000'000 + l;
    return o;
}

// The frames a member sends when it stores a new ticket of 20 lines with modifiers.
std::vector<Frame> ticketFrames(const QString &ticketId)
{
    std::vector<Frame> frames;
    frames.push_back(frameOf("TICKET", ticketOf(ticketId, QStringLiteral("UNPAID"), 0).toJson(),
        [ticketId](DatabaseController &db) { return testBoxes(db).tickets->query(TicketsObject_::ticketId.equals(ticketId)).build().count() == 1; }));
    std::vector<OrderModifierObject> modifiers;
    for (int l = 0; l < kLines; ++l) {
        const OrderObject o = lineOf(ticketId, l);
        frames.push_back(frameOf("ORDER", o.toJson(), [id = o.orderId](DatabaseController &db) {
            return testBoxes(db).orders->query(OrderObject_::orderId.equals(id)).build().count() == 1;
        }));
        for (int m = 0; m < kModifiersPerLine; ++m) {
            OrderModifierObject r;
            r.ordermodifierId = o.orderId + QStringLiteral("-M%1").arg(m);
            r.orderId = o.orderId;
            r.productId = o.productId;
            r.modifierId = 10 + m;
            r.modifier = QStringLiteral("Extra %1").arg(m);
            r.modifierCount = 1;
            r.price = 0.5;
            modifiers.push_back(r);
        }
    }
    for (const OrderModifierObject &r : modifiers)
        frames.push_back(frameOf("ORDER_MODIFIER", r.toJson(), [id = r.ordermodifierId](DatabaseController &db) {
            return testBoxes(db).orderModifier->query(OrderModifierObject_::ordermodifierId.equals(id)).build().count() == 1;
        }));
    return frames;
}

// A line voided: the line as stored then, and the ticket with its new total.
std::vector<Frame> voidFrames(const QString &ticketId)
{
    OrderObject o = lineOf(ticketId, 3);
    o.voidItem = 1;
    o.voidReason = QStringLiteral("Customer changed mind");
    std::vector<Frame> frames;
    frames.push_back(frameOf("ORDER", o.toJson(), [id = o.orderId](DatabaseController &db) {
        return testBoxes(db).orders->query(OrderObject_::orderId.equals(id) & OrderObject_::voidItem.equals(1)).build().count() == 1;
    }));
    TicketsObject t = ticketOf(ticketId, QStringLiteral("UNPAID"), 0);
    t.subtotal -= 7.5;
    t.updateAt += 1;
    frames.push_back(frameOf("TICKET", t.toJson(), [ticketId, total = t.subtotal](DatabaseController &db) {
        const auto found = testBoxes(db).tickets->query(TicketsObject_::ticketId.equals(ticketId)).build().findFirst();
        return found && found->subtotal == total;
    }));
    return frames;
}

// Paid in cash: the payment record, then the paid ticket.
std::vector<Frame> paymentFrames(const QString &ticketId)
{
    PaymentRecordObject p;
    p.recordId = ticketId + QStringLiteral("-P");
    p.name = QStringLiteral("Cash");
    p.amount = 145.0;
    p.ticketId = ticketId;
    p.terminalId = 7;
    p.userId = 1;
    p.date = 1'765'000'000'500;
    std::vector<Frame> frames;
    frames.push_back(frameOf("PAYMENT_RECORD", p.toJson(), [id = p.recordId](DatabaseController &db) {
        return testBoxes(db).paymentRecord->query(PaymentRecordObject_::recordId.equals(id)).build().count() == 1;
    }));
    TicketsObject t = ticketOf(ticketId, QStringLiteral("PAID"), 145.0);
    t.updateAt += 2;
    frames.push_back(frameOf("TICKET", t.toJson(), [ticketId](DatabaseController &db) {
        const auto found = testBoxes(db).tickets->query(TicketsObject_::ticketId.equals(ticketId)).build().findFirst();
        return found && found->ticketStatus == QStringLiteral("PAID");
    }));
    return frames;
}

// Runs the event loop until the predicate holds (checked every millisecond), or the time is up.
bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > timeoutMs) loop.quit();
    });
    if (done()) return true;
    tick.start();
    loop.exec();
    return done();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Run {
    double fromFirst = 0;     // first frame sent until the last is stored
    double beyondLast = 0;    // last frame sent until it is stored
    double relay = 0;         // last frame sent until the member's socket has it
    double member = 0;        // the member's socket has the last frame until it is stored
};
}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString key = RelayKey::generate();
    TerminalDriver member({.dir = dir.filePath(QStringLiteral("member")), .terminalId = 2, .endpoint = {}, .key = key, .head = true});
    const TerminalDriver::Json ready = QCoro::waitFor(member.start());
    const int port = ready.value("relayPort", 0);
    auto *db = Get::find<DatabaseController>();
    auto *state = Get::find<GlobalStateController>();
    if (!port || !db || !state) return 1;
    if (!waitUntil([&] { return state->isLocalSyncConnected() && state->localSyncSocket(); }, 10000)) return 1;

    // The member's socket: when each frame reached it.
    QElapsedTimer clock;
    clock.start();
    qint64 heardAtNs = 0;
    int heard = 0;
    QPointer<RelaySocket> listened;
    const auto listen = [&] {
        RelaySocket *socket = state->localSyncSocket();
        if (!socket || socket == listened) return;
        listened = socket;
        QObject::connect(socket, &RelaySocket::textMessageReceived, [&] {
            heardAtNs = clock.nsecsElapsed();
            ++heard;
        });
    };
    listen();
    // The start-up may open the link again: the new socket is listened to as well.
    QObject::connect(state, &GlobalStateController::isLocalSyncConnectedChanged, listen);

    QWebSocket sender;
    QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
    request.setRawHeader("Authorization", "Bearer " + key.toUtf8());
    sender.open(request);
    if (!waitUntil([&] { return sender.state() == QAbstractSocket::ConnectedState; }, 10000)) return 1;

    const auto send = [&](const std::vector<Frame> &frames, bool paced) -> std::optional<Run> {
        heard = 0;
        const qint64 first = clock.nsecsElapsed();
        qint64 last = first;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (paced && i > 0) {
                const qint64 due = first + qint64(i) * kSenderGap.count() * 1'000'000;
                waitUntil([&] { return clock.nsecsElapsed() >= due; }, 1000);
            }
            last = clock.nsecsElapsed();
            sender.sendTextMessage(QString::fromStdString(frames[i].text));
            sender.flush();
        }
        const auto &final = frames.back().stored;
        if (!waitUntil([&] { return heard == int(frames.size()) && final(*db); }, 60000)) {
            std::fprintf(stderr, "heard %d of %zu frames, the last %s\n", heard, frames.size(), final(*db) ? "stored" : "not stored");
            return std::nullopt;
        }
        const qint64 end = clock.nsecsElapsed();
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (!frames[i].stored(*db)) {
                std::fprintf(stderr, "frame %zu not stored\n", i);
                return std::nullopt;
            }
        return Run{(end - first) / 1e6, (end - last) / 1e6, (heardAtNs - last) / 1e6, (end - heardAtNs) / 1e6};
    };

    struct Road {
        const char *name;
        std::vector<Frame> (*frames)(const QString &);
    };
    const Road roads[] = {{"ticket (20 lines, 40 modifiers)", ticketFrames}, {"line void", voidFrames}, {"payment", paymentFrames}};
    std::printf("a ticket on the other terminal: a member's frames through the head to another member's store\n");
    double pacedOwnMs = 0;  // the member's own work for the paced ticket's last record
    for (const bool paced : {true, false}) {
        std::vector<std::vector<Run>> runs(std::size(roads));
        for (int round = 0; round < kRounds; ++round) {
            const QString ticketId = QStringLiteral("7%1%2").arg(paced ? 1 : 2).arg(round);
            for (std::size_t r = 0; r < std::size(roads); ++r) {
                const std::optional<Run> run = send(roads[r].frames(ticketId), paced);
                if (!run) {
                    std::fprintf(stderr, "%s: not stored\n", roads[r].name);
                    return 1;
                }
                runs[r].push_back(*run);
                // The member settles (table reloads, audit rows) before the next road.
                waitUntil([] { return false; }, 300);
            }
        }
        for (std::size_t r = 0; r < std::size(roads); ++r) {
            std::vector<double> first, beyond, relay, own;
            const bool lastOfTicket = paced && r == 0;
            for (const Run &x : runs[r]) {
                first.push_back(x.fromFirst);
                beyond.push_back(x.beyondLast);
                relay.push_back(x.relay);
                own.push_back(x.member);
            }
            const std::size_t n = roads[r].frames(QStringLiteral("x")).size();
            if (lastOfTicket) pacedOwnMs = median(own);
            // Paced, the sender's own gaps are the floor; in a burst the head's relay of the last frame is.
            const double gaps = paced ? double((n - 1) * kSenderGap.count()) : 0.0;
            const double floor = paced ? gaps : median(relay);
            std::printf("  %-7s %-32s %2zu frames: first frame to stored %8.1f ms (budget 1000 ms beyond the sender's "
                        "%zu ms of gaps) %s   beyond the last frame %7.1f ms   head's relay %6.2f ms   member's own %7.1f ms   "
                        "ratio to the floor x%.2f\n",
                paced ? "paced" : "burst", roads[r].name, n, median(first), std::size_t(gaps),
                median(first) - gaps <= 1000 ? "ok" : "OVER", median(beyond), median(relay),
                median(own), median(first) / std::max(floor, 0.001));
        }
    }
    // The member's own work per record, in parts: the frame's decode as its
    // reader does it (the text, its JSON, the record), and a read of the
    // stored record by its key, as a sender's relay reads each record back.
    {
        const std::vector<Frame> frames = ticketFrames(QStringLiteral("710"));
        std::vector<QString> texts;
        for (const Frame &f : frames) texts.push_back(QString::fromStdString(f.text));
        std::size_t sink = 0;
        const double decodeMs = bestMs(5, [&] {
            for (const QString &text : texts) {
                const Json frame = Json::parse(text.toStdString());
                const std::string event = frame.at("event").get<std::string>();
                const Json &data = frame.at("data");
                if (event == "TICKET") sink += TicketsObject::fromJson(data).ticketId.size();
                else if (event == "ORDER") sink += OrderObject::fromJson(data).orderId.size();
                else sink += OrderModifierObject::fromJson(data).ordermodifierId.size();
            }
        });
        const double readMs = bestMs(5, [&] {
            for (const Frame &f : frames) sink += f.stored(*db) ? 1 : 0;
        });
        std::printf("  the member's own per record: decode %.3f ms, a read by key %.3f ms; the rest of its %.1f ms a "
                    "paced record is the store's durable commit, the audit row and the table reload (checksum %zu)\n",
            decodeMs / double(frames.size()), readMs / double(frames.size()), pacedOwnMs, sink);
    }
    sender.close();
    return 0;
}
