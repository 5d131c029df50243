#include "customers/PlacesClient.h"

#include "platform/Get.h"
#include "shell/Config.h"
#include "shell/Pref.h"

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QPointer>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include "store/RecordJson.h"

Q_LOGGING_CATEGORY(lcPlaces, "kovra.customers.places")

namespace {
constexpr int kPlacesTimeoutMs = 10'000;

QString placesHost() { return Config::hostSetting(QLatin1String(GooglePlacesClient::kHostKey)); }
QString placesKey() { return Pref::getPref(QLatin1String(GooglePlacesClient::kApiKey), QString()).trimmed(); }

QNetworkAccessManager &placesManager()
{
    static QPointer<QNetworkAccessManager> m;
    if (!m) m = new QNetworkAccessManager(QCoreApplication::instance());
    return *m;
}

// Never the URL in a log: its query carries the key.
QCoro::Task<std::optional<QByteArray>> placesFetch(QString path, QList<QPair<QString, QString>> query)
{
    QString base = placesHost();
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    query.append({QStringLiteral("key"), placesKey()});
    QStringList parts;
    for (const auto &[k, v] : query) parts << k + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(v));
    const QUrl url(base + path + QLatin1Char('?') + parts.join(QLatin1Char('&')), QUrl::StrictMode);
    QNetworkRequest request(url);
    request.setTransferTimeout(kPlacesTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = placesManager().get(request);
    co_await qCoro(reply).waitForFinished();
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        qCInfo(lcPlaces) << "places request" << path << "failed:" << reply->error() << status;
        co_return std::nullopt;
    }
    co_return reply->readAll();
}

std::optional<Json> placesReply(const QByteArray &body)
{
    Json j = Json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    const auto status = j.find("status");
    if (status == j.end() || !status->is_string()) return std::nullopt;
    return j;
}

std::optional<QString> placesText(const Json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) throw std::invalid_argument(key);
    return QString::fromStdString(it->get<std::string>());
}
}  // namespace

PlacesClient &PlacesClient::current()
{
    if (auto *registered = Get::find<PlacesClient>()) return *registered;
    static GooglePlacesClient google;
    return google;
}

bool GooglePlacesClient::configured() const { return !placesHost().isEmpty() && !placesKey().isEmpty(); }

std::optional<std::vector<PlacePrediction>> GooglePlacesClient::readPredictions(const QByteArray &body)
{
    const std::optional<Json> j = placesReply(body);
    if (!j) return std::nullopt;
    const std::string status = j->at("status").get<std::string>();
    if (status == "ZERO_RESULTS") return std::vector<PlacePrediction>{};
    if (status != "OK") return std::nullopt;
    const auto list = j->find("predictions");
    if (list == j->end() || !list->is_array()) return std::nullopt;
    std::vector<PlacePrediction> out;
    try {
        for (const Json &p : *list) {
            if (!p.is_object()) return std::nullopt;
            const std::optional<QString> description = placesText(p, "description");
            if (!description) return std::nullopt;
            out.push_back({*description, placesText(p, "place_id")});
        }
    } catch (const std::exception &) {
        return std::nullopt;
    }
    return out;
}

std::optional<PlaceDetails> GooglePlacesClient::readDetails(const QByteArray &body)
{
    const std::optional<Json> j = placesReply(body);
    if (!j || j->at("status") != "OK") return std::nullopt;
    const auto result = j->find("result");
    if (result == j->end() || !result->is_object()) return std::nullopt;
    PlaceDetails out;
    try {
        out.formattedAddress = placesText(*result, "formatted_address");
        const auto parts = result->find("address_components");
        if (parts != result->end() && !parts->is_null()) {
            if (!parts->is_array()) return std::nullopt;
            for (const Json &part : *parts) {
                if (!part.is_object()) return std::nullopt;
                const auto types = part.find("types");
                if (types == part.end() || !types->is_array()) return std::nullopt;
                bool postal = false;
                for (const Json &t : *types) {
                    if (!t.is_string()) return std::nullopt;
                    postal = postal || t.get<std::string>() == "postal_code";
                }
                if (!postal) continue;
                const std::optional<QString> name = placesText(part, "long_name");
                if (!name) return std::nullopt;
                out.postalCode = name;
                break;
            }
        }
    } catch (const std::exception &) {
        return std::nullopt;
    }
    return out;
}

QCoro::Task<std::optional<std::vector<PlacePrediction>>> GooglePlacesClient::autocomplete(QString input)
{
    if (!configured()) co_return std::nullopt;
    QList<QPair<QString, QString>> query;
    query.append({QStringLiteral("input"), input});
    query.append({QStringLiteral("components"), QStringLiteral("country:nz")});
    const std::optional<QByteArray> body = co_await placesFetch(QStringLiteral("/maps/api/place/autocomplete/json"), std::move(query));
    if (!body) co_return std::nullopt;
    auto read = readPredictions(*body);
    if (!read) qCWarning(lcPlaces) << "places suggestions not in their form; ignored";
    co_return read;
}

QCoro::Task<std::optional<PlaceDetails>> GooglePlacesClient::details(QString placeId)
{
    if (!configured()) co_return std::nullopt;
    QList<QPair<QString, QString>> query;
    query.append({QStringLiteral("place_id"), placeId});
    query.append({QStringLiteral("fields"), QStringLiteral("formatted_address,address_components")});
    const std::optional<QByteArray> body = co_await placesFetch(QStringLiteral("/maps/api/place/details/json"), std::move(query));
    if (!body) co_return std::nullopt;
    auto read = readDetails(*body);
    if (!read) qCWarning(lcPlaces) << "place details not in their form; ignored";
    co_return read;
}
