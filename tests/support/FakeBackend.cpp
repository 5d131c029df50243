#include "support/FakeBackend.h"

#include "shell/Config.h"
#include "shell/Pref.h"
#include "sync/NetworkUtil.h"

#include <QFile>
#include <algorithm>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>
#include <QUrl>
#include <stdexcept>

namespace {
QString methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get: return QStringLiteral("GET");
    case QHttpServerRequest::Method::Put: return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Delete: return QStringLiteral("DELETE");
    case QHttpServerRequest::Method::Post: return QStringLiteral("POST");
    case QHttpServerRequest::Method::Head: return QStringLiteral("HEAD");
    case QHttpServerRequest::Method::Options: return QStringLiteral("OPTIONS");
    case QHttpServerRequest::Method::Patch: return QStringLiteral("PATCH");
    default: return QStringLiteral("OTHER");
    }
}

QString pathOfBase(const QString &base)
{
    const QString path = QUrl(base).path();
    return path.isEmpty() ? QStringLiteral("/") : path;
}

// Catalogue fixture (rows) -> per-entity download path.
struct DefaultRoute {
    const char *fixture;
    const char *path;
};
constexpr DefaultRoute kCatalogueRoutes[] = {
    {"CategoryObject", "category"},
    {"SubCategoryObject", "subcategory"},
    {"ProductObject", "product"},
    {"ModifiersObject", "modifiers"},
    {"ModifierCategoryObject", "modifierscategory"},
    {"ProductModifierObject", "productmodifiersmapping"},
    {"ProductModifierDirectMappingObject", "modifier_map_to_products_getapp"},
    {"ProModiCatObject", "ProductModcatMappings"},
    {"PriceTagObject", "pricetag"},
    {"ProductPriceTagObject", "productpricetags"},
    {"SizesObject", "productsize"},
    {"DiscountObject", "discount"},
    {"PromotionsObject", "get_promotion_app"},
    {"PromotionRulesObject", "get_promotion_rules_app"},
    {"ComboObject", "get_combos"},
    {"ComboProductMappingObject", "get_combo_prod_map"},
    {"ComboGroupObject", "combogroups_get_app"},
    {"ComboGroupProductObject", "combogroup_product_mapping_get_app"},
    {"ComboCategoryGroupingObject", "get_combo_cat_app"},
    {"QuickNoteRoot", "quicknote"},
    {"ProductsComboObject", "product_combo_mapping_app"},
    {"CategoryAvailability", "cat_availability"},
    {"SizeExcludedModifiersObject", "get_productsize_excluded"},
    {"ProductTagObject", "product_tags_mobile"},
    {"DataExlusionObject", "dataexclusions"},
    {"SurchargeObject", "get_surcharge_mobile"},
};
// Back-end answers kept as fixtures: file in fixtures/backend -> API path.
constexpr DefaultRoute kBackendRoutes[] = {
    {"store_token", "store_token"},
    {"verify_token", "verify_token"},
    {"token_update", "token_update"},
};
}  // namespace

QList<QByteArray> FakeBackend::Request::headerValues(const QByteArray &name) const
{
    QList<QByteArray> values;
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) values << value;
    return values;
}

QByteArray FakeBackend::Request::header(const QByteArray &name) const
{
    const auto values = headerValues(name);
    return values.isEmpty() ? QByteArray() : values.first();
}

QByteArray FakeBackend::Request::bearerToken() const
{
    const QByteArray value = header("Authorization");
    return value.startsWith("Bearer ") ? value.mid(7) : QByteArray();
}

Json FakeBackend::Request::json() const { return Json::parse(body.constData(), body.constData() + body.size(), nullptr, false); }

QString FakeBackend::Request::queryValue(const QString &name) const { return query.queryItemValue(name, QUrl::FullyDecoded); }

FakeBackend::FakeBackend(QObject *parent) : QAbstractHttpServer(parent)
{
    m_port = listen(QHostAddress::LocalHost, 0);
    if (m_port == 0) throw std::runtime_error("FakeBackend: cannot listen on 127.0.0.1");
}

FakeBackend::~FakeBackend()
{
    for (const auto &socket : m_held)
        if (socket) socket->abort();
}

QString FakeBackend::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

QCoro::Task<void> FakeBackend::configureTerminal() const
{
    const QString base = baseUrl();
    for (const QString &key : Config::hostSettingKeys()) co_await Pref::setPref(key, base);
    co_await Pref::setPref(QLatin1String(NetworkUtil::kPaymentCheckHostKey), base);
}

QString FakeBackend::api(const QString &endpointPath) { return pathOfBase(Config::endPoint()) + endpointPath; }
QString FakeBackend::node(const QString &endpointPath) { return pathOfBase(Config::kovraNode()) + endpointPath; }

void FakeBackend::serve(const QString &path, const Json &body, int status)
{
    serveRaw(path, QByteArray::fromStdString(body.dump()), "application/json", status);
}

void FakeBackend::serveRaw(const QString &path, const QByteArray &body, const QByteArray &mimeType, int status)
{
    m_answers.insert(path, Answer{body, mimeType, status});
}

void FakeBackend::serveEnvelope(const QString &path, const Json &rows, const QString &lastUpdatedTime)
{
    serve(path, Json{{"status", true}, {"data", rows}, {"lastUpdatedTime", lastUpdatedTime.toStdString()}});
}

void FakeBackend::serveDefaults()
{
    for (const auto &route : kCatalogueRoutes)
        serveEnvelope(api(QLatin1String(route.path)), fixture(QStringLiteral("catalogue/%1.json").arg(QLatin1String(route.fixture))));
    for (const auto &route : kBackendRoutes)
        serve(api(QLatin1String(route.path)), fixture(QStringLiteral("backend/%1.json").arg(QLatin1String(route.fixture))));
}

void FakeBackend::serveEmptyCatalogue()
{
    for (const auto &route : kCatalogueRoutes) serveEnvelope(api(QLatin1String(route.path)), Json::array());
}

void FakeBackend::serveEveryDownload()
{
    for (const char *endpoint : {"downsync_wallet_points_ratio_redumption", "table", "staff", "voidreason", "tablegroup", "ticket",
             "orders", "ordermodifier", "customers", "paymenttype", "paymentrecord", "printer", "role", "attendance",
             "downsync_customer_membership_type", "files_get", "down-sync-customer-promotion", "downsync_table_booking"}) {
        const QString path = api(QLatin1String(endpoint));
        if (!m_answers.contains(path) && !m_responders.contains(path)) serveEnvelope(path, Json::array());
    }
    const QString settings = api(QStringLiteral("pref"));
    if (!m_answers.contains(settings) && !m_responders.contains(settings))
        serve(settings, Json{{"status", true}, {"data", Json{{"prefdata", Json::object()}}}, {"lastUpdatedTime", "2024-06-01 10:00:00"}});
}

void FakeBackend::fail(const QString &path, Failure failure) { m_failures.insert(path, failure); }
void FakeBackend::clearFailure(const QString &path) { m_failures.remove(path); }

Json FakeBackend::fixture(const QString &relativePath)
{
    QFile file(qEnvironmentVariable("KOVRA_SOURCE_DIR") + QStringLiteral("/tests/support/fixtures/") + relativePath);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("FakeBackend: no fixture " + relativePath.toStdString());
    const QByteArray text = file.readAll();
    return Json::parse(text.constData(), text.constData() + text.size());
}

Json FakeBackend::productRows(int count)
{
    const Json sample = fixture(QStringLiteral("catalogue/ProductObject.json")).at(0);
    Json rows = Json::array();
    for (int i = 1; i <= count; ++i) {
        Json row = sample;
        row["id"] = i;
        row["name"] = "Product " + std::to_string(i);
        row["sale_price"] = 2.5 + i % 40;
        rows.push_back(std::move(row));
    }
    return rows;
}

QList<FakeBackend::Request> FakeBackend::requestsTo(const QString &path) const
{
    QList<Request> found;
    for (const auto &request : m_requests)
        if (request.path == path) found << request;
    return found;
}

int FakeBackend::heldConnections() const
{
    int count = 0;
    for (const auto &socket : m_held)
        if (socket && socket->state() == QAbstractSocket::ConnectedState) ++count;
    return count;
}

bool FakeBackend::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const QString path = request.url().path();
    m_requests.append(Request{methodName(request.method()), path, request.query(), request.headers(), request.body()});

    if (auto failure = m_failures.find(path); failure != m_failures.end()) {
        switch (*failure) {
        case Failure::NoAnswer:
            m_held << socket;  // kept open, never answered
            return true;
        case Failure::DropAfterRequest:
            socket->abort();  // read, then gone: the client may think it never arrived
            return true;
        case Failure::Status500:
            makeResponder(request, socket).write(QByteArray(R"({"status":false,"message":"Server Error"})"), "application/json",
                                                 QHttpServerResponder::StatusCode::InternalServerError);
            return true;
        case Failure::Html:
            makeResponder(request, socket).write(QByteArray("<!DOCTYPE html><html><body><h1>500 Internal Server Error</h1></body></html>"),
                                                 "text/html", QHttpServerResponder::StatusCode::InternalServerError);
            return true;
        }
    }
    if (auto responder = m_responders.constFind(path); responder != m_responders.constEnd()) {
        const Reply reply = (*responder)(m_requests.constLast());
        if (reply.drop) {
            socket->abort();
            return true;
        }
        makeResponder(request, socket).write(QByteArray::fromStdString(reply.body.dump()), "application/json",
                                             static_cast<QHttpServerResponder::StatusCode>(reply.status));
        return true;
    }
    if (auto answer = m_answers.constFind(path); answer != m_answers.constEnd()) {
        makeResponder(request, socket).write(answer->body, answer->mimeType, static_cast<QHttpServerResponder::StatusCode>(answer->status));
        return true;
    }
    missingHandler(request, socket);
    return true;
}

void FakeBackend::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    makeResponder(request, socket).write(QByteArray(R"({"status":false,"message":"Not Found"})"), "application/json",
                                         QHttpServerResponder::StatusCode::NotFound);
}

void FakeBackend::answerWith(const QString &path, Responder responder)
{
    if (responder)
        m_responders.insert(path, std::move(responder));
    else
        m_responders.remove(path);
}

void FakeBackend::addAccount(const QString &email, const QString &password, const Json &loginData)
{
    m_accounts.append(Account{email, password, loginData});
    answerWith(api(QStringLiteral("login")), [this](const Request &request) {
        const Json body = request.json();
        for (const Account &account : std::as_const(m_accounts)) {
            if (body.is_object() && body.value("email", std::string()) == account.email.toStdString()
                && body.value("password", std::string()) == account.password.toStdString())
                return Reply{account.data};
        }
        return Reply{Json{{"status", false}, {"message", "Invalid credentials"}}};
    });
}

Json FakeBackend::loginData(qint64 userId, const QString &name, std::optional<qint64> mainTerminal, const QString &token)
{
    Json user = Json::object();
    user["id"] = userId;
    user["name"] = name.toStdString();
    user["email"] = "owner@example.com";
    user["main_terminal"] = mainTerminal ? Json(*mainTerminal) : Json(nullptr);
    user["mobile"] = "0400000000";
    user["address"] = "1 Test Street";
    user["role"] = "owner";
    user["created_at"] = "2024-01-02T03:04:05.000000Z";
    user["updated_at"] = "2024-06-01T10:00:00.000000Z";
    Json data = Json::object();
    data["status"] = true;
    data["token"] = token.toStdString();
    data["user"] = user;
    data["terminal"] = Json::array({Json{{"id", 7}, {"name", "Bar"}}});
    return data;
}

namespace {
constexpr char kTerminalTime[] = "2024-05-01T10:00:00.000000Z";
}  // namespace

Json FakeBackend::terminalJson(qint64 userId, const TerminalRecord &terminal)
{
    Json row = Json::object();
    row["id"] = terminal.id;
    row["user_id"] = userId;
    row["name"] = terminal.name.toStdString();
    row["fcm_id"] = nullptr;
    row["device_id"] = terminal.deviceId ? Json(terminal.deviceId->toStdString()) : Json(nullptr);
    row["created_at"] = kTerminalTime;
    row["updated_at"] = kTerminalTime;
    return row;
}

void FakeBackend::serveTerminals(qint64 userId, QList<TerminalRecord> terminals)
{
    m_terminalUser = userId;
    m_terminals = std::move(terminals);
    answerWith(api(QStringLiteral("getallterminal")), [this](const Request &) {
        Json rows = Json::array();
        for (const TerminalRecord &t : std::as_const(m_terminals)) rows.push_back(terminalJson(m_terminalUser, t));
        return Reply{Json{{"status", true}, {"data", rows}}};
    });
    answerWith(api(QStringLiteral("terminal")), [this](const Request &request) {
        const Json body = request.json();
        const auto name = body.is_object() ? body.find("name") : body.end();
        if (name == body.end() || !name->is_string()) return Reply{Json{{"status", false}, {"message", "The name field is required."}}};
        const QString wanted = QString::fromStdString(name->get<std::string>());
        const auto device = body.find("device_id");
        std::optional<QString> deviceId;
        if (device != body.end() && device->is_string()) deviceId = QString::fromStdString(device->get<std::string>());
        TerminalRecord *bound = nullptr;
        for (TerminalRecord &t : m_terminals)
            if (t.name == wanted) bound = &t;
        if (!bound) {
            qint64 next = 1;
            for (const TerminalRecord &t : std::as_const(m_terminals)) next = std::max(next, t.id + 1);
            m_terminals.append(TerminalRecord{next, wanted, std::nullopt});
            bound = &m_terminals.last();
        }
        bound->deviceId = deviceId;
        Json data = Json::object();
        data["id"] = bound->id;
        data["user_id"] = m_terminalUser;
        data["name"] = bound->name.toStdString();
        data["created_at"] = kTerminalTime;
        data["updated_at"] = "2024-06-01T10:00:00.000000Z";
        return Reply{Json{{"status", true}, {"message", "Terminal registered"}, {"data", data}}};
    });
}

void FakeBackend::serveStartUp()
{
    serveEnvelope(api(QStringLiteral("staff")), fixture(QStringLiteral("backend/staff.json")));
    serveEnvelope(api(QStringLiteral("role")), fixture(QStringLiteral("backend/role.json")));
    serve(node(QStringLiteral("permissionRoute/get")), Json{{"status", true}, {"data", Json{{"alert_message", ""}}}});
    serve(api(QStringLiteral("ping_me")), Json{{"status", true}, {"message", "pong"}});
    serve(api(QStringLiteral("user_data")), Json{{"status", true}, {"user", Json{{"id", m_terminalUser}, {"master_id", nullptr}}}});
}

QStringList FakeBackend::issuedTokens() const
{
    QStringList tokens;
    for (const Account &account : m_accounts)
        if (account.data.is_object() && account.data.value("token", Json()).is_string())
            tokens << QString::fromStdString(account.data["token"].get<std::string>());
    if (auto renewal = m_answers.constFind(api(QStringLiteral("store_token"))); renewal != m_answers.constEnd()) {
        const Json body = Json::parse(renewal->body.constData(), renewal->body.constData() + renewal->body.size(), nullptr, false);
        if (body.is_object() && body.value("data", Json()).is_string()) tokens << QString::fromStdString(body["data"].get<std::string>());
    }
    return tokens;
}

void FakeBackend::serveDisplayPictures(qint64 userId, QList<Json> records)
{
    m_pictures = std::move(records);
    for (const Json &r : std::as_const(m_pictures)) {
        if (r.contains("id") && r["id"].is_number_integer()) {
            m_nextPicture = std::max(m_nextPicture, r["id"].get<qint64>() + 1);
            servePictureDelete(r["id"].get<qint64>());
        }
    }
    answerWith(node(QStringLiteral("customer/getcustomerdisplayimage/%1").arg(userId)), [this](const Request &) {
        Json list = Json::array();
        for (const Json &r : std::as_const(m_pictures)) list.push_back(r);
        return Reply{Json{{"datas", Json{{"customerdisplayImages", list}, {"restaurant", Json{{"shop_logo", ""}}}}}}};
    });
    answerWith(api(QStringLiteral("uploads3")), [](const Request &request) {
        // The stored name is the part's file name.
        const QByteArray body = request.body;
        const int at = body.indexOf("filename=\"");
        const QByteArray name = at < 0 ? QByteArray("file") : body.mid(at + 10, body.indexOf('"', at + 10) - at - 10);
        return Reply{Json{{"path", "uploads/" + name.toStdString()}}};
    });
    answerWith(node(QStringLiteral("customer/customerdisplayim")), [this](const Request &request) {
        const Json body = request.json();
        if (!body.is_object() || !body.contains("file_path") || !body["file_path"].is_string()) return Reply{Json{{"status", false}}};
        const qint64 id = m_nextPicture++;
        m_pictures.push_back(Json{{"id", id}, {"image", baseUrl().toStdString() + "/" + body["file_path"].get<std::string>()}});
        servePictureDelete(id);
        return Reply{Json{{"status", true}}};
    });
}

void FakeBackend::servePictureDelete(qint64 id)
{
    answerWith(node(QStringLiteral("customer/deletecustomerdisplayim/%1").arg(id)), [this, id](const Request &) {
        for (qsizetype i = 0; i < m_pictures.size(); ++i)
            if (m_pictures.at(i).value("id", Json()) == Json(id)) {
                m_pictures.removeAt(i);
                return Reply{Json{{"status", true}}};
            }
        return Reply{Json{{"status", false}}};
    });
}
