#include "support/TerminalDriver.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/NewTicket.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "sales/OrderModel.h"
#include "sales/OrderObject.h"
#include "sales/TicketsObject.h"
#include "sales/Totals.h"
#include "shell/Config.h"
#include "shell/GlobalStateControllerSeams.h"
#include "shell/Pref.h"
#include "shell/PrefRecordSettings.h"
#include "shell/PreferenceControllder.h"
#include "state/GlobalStateController.h"
#include "state/relay/RelayClient.h"
#include "state/relay/RelaySeams.h"
#include "state/relay/RelaySocket.h"
#include "state/relay/WakeUpExchange.h"
#include "sync/ClusterHeadServer.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QDir>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QStringList>
#include <cstdio>
#include <unistd.h>

namespace {
constexpr double kLinePrice = 12.5;

// The head's start as the central state calls it, forwarded to the head the
// locator holds (which owns it).
class HeadStart final : public ClusterHeadStart {
public:
    QCoro::Task<void> initServer() override
    {
        if (auto *head = Get::find<ClusterHeadServer>()) co_await head->initServer();
    }
};

TerminalDriver::Json failure(const QString &why) { return {{"ok", false}, {"error", why.toStdString()}}; }

void printLine(const TerminalDriver::Json &json)
{
    const std::string text = json.dump() + '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}
}  // namespace

TerminalDriver::TerminalDriver(Options options, QObject *parent) : QObject(parent), m_options(std::move(options)) {}

TerminalDriver::~TerminalDriver() { Get::reset(); }

QCoro::Task<TerminalDriver::Json> TerminalDriver::start()
{
    QStandardPaths::setTestModeEnabled(true);
    Timing::setScale(m_options.timingScale);
    Config::appFlavor = Flavor::KOVRA;
    QDir().mkpath(m_options.dir);
    AppPaths::setAppSupportDirForTest(m_options.dir);
    Get::put(new PreferenceControllder(std::make_unique<SettingsFile>(PreferenceControllder::defaultPath())));
    Get::put<RecordSettings>(new PrefRecordSettings());

    const QString terminal = QString::number(m_options.terminalId);
    co_await Pref::setPref(QStringLiteral("TERMINAL_ID"), terminal);
    co_await Pref::setPref(QStringLiteral("terminal_short_code"), QStringLiteral("T") + terminal);
    co_await Pref::setPrefBool(QStringLiteral("LOCAL_SYNC"), true);
    co_await Pref::setPrefBool(QStringLiteral("CLUSTER_HEAD"), m_options.head);
    co_await Pref::setPrefBool(QStringLiteral("CLUSTER_HEAD_HTTP"), m_options.http);
    if (!m_options.key.isNull()) co_await Pref::setPref(QStringLiteral("local_sync_key"), m_options.key);
    if (!m_options.endpoint.isEmpty()) co_await Pref::setPref(QStringLiteral("local_sync_endpoint"), m_options.endpoint);

    m_db = Get::put(new DatabaseController());
    const QString storeDir = QDir(m_options.dir).filePath(QStringLiteral("obj"));
    co_await m_db->initialiseDbsIn(storeDir);

    if (m_options.head) {
        ClusterHeadServer::Options where;
        where.address = QHostAddress(QHostAddress::LocalHost);
        where.relayPort = 0;
        where.httpPort = 0;
        m_head = Get::put(new ClusterHeadServer(where));
        Get::put<ClusterHeadStart>(new HeadStart());
    }
    Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
    GlobalStateController::registerSeams();
    RelaySeams::registerIn();
    // Its start-up starts the head and, a moment later, the relay link.
    m_state = Get::find<GlobalStateController>();
    // Each new link is listened to once it is up, before its first frame.
    connect(m_state, &GlobalStateController::isLocalSyncConnectedChanged, this, [this](bool up) {
        RelaySocket *socket = m_state->localSyncSocket();
        if (!up || !socket || socket == m_heardSocket) return;
        m_heardSocket = socket;
        connect(socket, &RelaySocket::textMessageReceived, this, &TerminalDriver::hear);
    });
    auto random = std::make_shared<QRandomGenerator>(m_options.seed);
    m_state->relay().wakeUp().setRandomSource([random] { return int(random->bounded(WakeUpExchange::kMaxAnswerPauseSeconds + 1)); });

    Json ready = {{"ready", true}};
    if (m_head) {
        if (m_head->relayPort() == 0) co_await qCoro(m_head, &ClusterHeadServer::portsChanged);
        if (m_options.http && m_head->httpPort() == 0) co_await qCoro(m_head, &ClusterHeadServer::portsChanged);
        // The head is a member of its own relay.
        const QString own = QStringLiteral("ws://127.0.0.1:%1").arg(m_head->relayPort());
        co_await Pref::setPref(QStringLiteral("local_sync_endpoint"), own);
        co_await m_state->loacSyncInit();
        ready["relayPort"] = m_head->relayPort();
        ready["httpPort"] = m_head->httpPort();
    }
    co_return ready;
}

QCoro::Task<TerminalDriver::Json> TerminalDriver::run(QString line)
{
    const QStringList words = line.simplified().split(u' ', Qt::SkipEmptyParts);
    const QString command = words.value(0);
    const QString arg = words.value(1);
    if (command == QLatin1String("create")) co_return co_await create();
    if (command == QLatin1String("shortid")) {
        const QString shortId = co_await m_db->tickets().getShortId();
        co_return Json{{"ok", true}, {"shortId", shortId.toStdString()}};
    }
    if (command == QLatin1String("change") && words.size() == 3) {
        const std::optional<TicketsObject> stored = co_await m_db->tickets().getTicketById(arg);
        if (!stored) co_return failure(QStringLiteral("no ticket"));
        const double percent = words.value(2).toDouble();
        co_await m_db->tickets().updateTicketParams(stored->discountReason, arg, percent, stored->gratuity, stored->surcharge);
        co_return Json{{"ok", true}};
    }
    if (command == QLatin1String("pay") && words.size() == 2) co_return co_await pay(arg);
    if (command == QLatin1String("read") && words.size() == 2) {
        const std::optional<TicketsObject> stored = co_await m_db->tickets().getTicketById(arg);
        if (!stored) co_return Json{{"ok", false}};
        co_return Json{{"ok", true}, {"ticket", stored->toJson()}};
    }
    if (command == QLatin1String("lines") && words.size() == 2) {
        const auto held = qint64(m_db->tickets().getOrdersByTicketId(arg).size());
        co_await Get::find<PreferenceControllder>()->store().flushed();
        co_return Json{{"ok", true}, {"lines", held}, {"lastRefresh", Pref::getPref(QStringLiteral("last_refresh"), QStringLiteral("0")).toStdString()}};
    }
    if (command == QLatin1String("clock") && words.size() == 2) {
        if (arg == QLatin1String("real"))
            Clock::reset();
        else
            Clock::setFixedMs(arg.toLongLong());
        co_return Json{{"ok", true}};
    }
    if (command == QLatin1String("scale") && words.size() == 2) {
        Timing::setScale(arg.toDouble());
        co_return Json{{"ok", true}};
    }
    if (command == QLatin1String("status")) {
        Json status = {{"ok", true}, {"connected", m_state->isLocalSyncConnected()}};
        if (m_head) status["members"] = m_head->members().size();
        co_return status;
    }
    if (command == QLatin1String("heard") && words.size() == 2) co_return Json{{"ok", true}, {"frames", m_heard.value(arg)}};
    if (command == QLatin1String("stop")) {
        m_stop = true;
        co_return Json{{"ok", true}};
    }
    co_return failure(QStringLiteral("unknown command: ") + line);
}

QCoro::Task<TerminalDriver::Json> TerminalDriver::create()
{
    OrderModel line;
    line.menu.id = 1;
    line.menu.name = QStringLiteral("Flat white");
    line.tempRate = kLinePrice;
    line.count = 1;
    std::vector<OrderModel> lines{line};
    const qint64 terminal = m_options.terminalId;
    NewTicket newTicket{.createBy = 1,
        .lines = std::move(lines),
        .terminalId = terminal,
        .status = QStringLiteral("UNPAID"),
        .orderType = QStringLiteral("takeaway"),
        .total = kLinePrice,
        .userId = 1};
    const TicketStore::CreatedTicket created = co_await m_db->tickets().createTicket(std::move(newTicket));
    if (!created.created() || !created.ticketId) co_return failure(QStringLiteral("not created"));
    const std::optional<TicketsObject> stored = co_await m_db->tickets().getTicketById(*created.ticketId);
    const QString shortId = stored ? stored->shortId.value_or(QString()) : QString();
    co_return Json{{"ok", true}, {"ticketId", created.ticketId->toStdString()}, {"shortId", shortId.toStdString()}};
}

QCoro::Task<TerminalDriver::Json> TerminalDriver::pay(QString ticketId)
{
    const std::optional<TicketsObject> stored = co_await m_db->tickets().getTicketById(ticketId);
    if (!stored) co_return failure(QStringLiteral("no ticket"));
    const double due = utils::ticketPrice(*stored);
    TicketStore::TicketPayment paymentWrite{.tenderName = QStringLiteral("Cash"),
        .ticketId = ticketId,
        .status = QStringLiteral("PAID"),
        .discount = stored->discount,
        .gratuity = stored->gratuity,
        .amount = due,
        .subtotal = stored->subtotal,
        .surcharge = stored->surcharge};
    const int done = co_await m_db->tickets().updateTicketPayment(std::move(paymentWrite));
    co_return Json{{"ok", done == 1}};
}

void TerminalDriver::hear(const QString &frame)
{
    const Json parsed = Json::parse(frame.toStdString(), nullptr, false);
    if (!parsed.is_object() || !parsed.contains("data") || !parsed["data"].is_object()) return;
    const Json &data = parsed["data"];
    const auto id = data.find("ticket_id");
    if (id != data.end() && id->is_string()) ++m_heard[QString::fromStdString(id->get<std::string>())];
}

int TerminalDriver::main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kovra"));
    QCoreApplication::setApplicationName(QStringLiteral("kovra-driver"));
    Options options;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args.at(i);
        const QString next = args.value(i + 1);
        if (a == QLatin1String("--dir")) options.dir = next, ++i;
        else if (a == QLatin1String("--terminal")) options.terminalId = next.toLongLong(), ++i;
        else if (a == QLatin1String("--endpoint")) options.endpoint = next, ++i;
        else if (a == QLatin1String("--key")) options.key = next, ++i;
        else if (a == QLatin1String("--scale")) options.timingScale = next.toDouble(), ++i;
        else if (a == QLatin1String("--seed")) options.seed = next.toUInt(), ++i;
        else if (a == QLatin1String("--head")) options.head = true;
        else if (a == QLatin1String("--http")) options.http = true;
    }
    if (options.dir.isEmpty()) {
        std::fputs("usage: helper_terminal_driver --dir <folder> [--terminal N] [--endpoint ws://...] [--key K] [--head] [--http] [--scale S] [--seed N]\n", stderr);
        return 2;
    }

    auto *driver = new TerminalDriver(options, &app);
    // Commands run one after the other, in the order they came.
    auto pending = std::make_shared<QStringList>();
    auto busy = std::make_shared<bool>(true);
    auto buffer = std::make_shared<QByteArray>();
    std::function<void()> next;
    next = [driver, pending, busy, &next] {
        if (*busy || pending->isEmpty()) return;
        *busy = true;
        const QString line = pending->takeFirst();
        spawn([](TerminalDriver *d, QString l, std::shared_ptr<bool> flag, std::function<void()> *more) -> QCoro::Task<void> {
            Json answer;
            try {
                answer = co_await d->run(l);
            } catch (const std::exception &e) {
                answer = failure(QString::fromUtf8(e.what()));
            }
            printLine(answer);
            *flag = false;
            if (d->stopRequested()) {
                QCoreApplication::exit(0);
                co_return;
            }
            (*more)();
        }(driver, line, busy, &next), QStringLiteral("TerminalDriver.run"));
    };
    auto *input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
    QObject::connect(input, &QSocketNotifier::activated, &app, [input, pending, buffer, &next] {
        char chunk[4096];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) {
            // The test went away: a terminal without its operator stops.
            input->setEnabled(false);
            pending->append(QStringLiteral("stop"));
        } else {
            buffer->append(chunk, int(n));
        }
        for (qsizetype at; (at = buffer->indexOf('\n')) >= 0;) {
            const QString line = QString::fromUtf8(buffer->left(at)).trimmed();
            buffer->remove(0, at + 1);
            if (!line.isEmpty()) pending->append(line);
        }
        next();
    });
    spawn([](TerminalDriver *d, std::shared_ptr<bool> flag, std::function<void()> *more) -> QCoro::Task<void> {
        const Json ready = co_await d->start();
        printLine(ready);
        *flag = false;
        (*more)();
    }(driver, busy, &next), QStringLiteral("TerminalDriver.start"));
    const int code = app.exec();
    delete driver;
    return code;
}
