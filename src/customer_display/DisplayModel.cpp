#include "customer_display/DisplayModel.h"

#include "customer_display/Config.h"
#include "customer_display/Customer.h"
#include "platform/Decimals.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"

#include <QCoro/QCoroNetworkReply>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <cmath>

namespace customer_display {

Q_LOGGING_CATEGORY(lcDisplayModel, "kovra.customerdisplay.messages", QtInfoMsg)

namespace {
bool present(const Json &message, const char *key)
{
    const auto it = message.find(key);
    return it != message.end() && !it->is_null();
}

// A message value as the text the display keeps: texts as they are, numbers
// in their plain form.
QString textOf(const Json &value)
{
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    if (value.is_number_integer()) return QString::number(value.get<qint64>());
    if (value.is_number()) return utils::shortestDecimal(value.get<double>());
    if (value.is_boolean()) return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    return QString::fromStdString(value.dump());
}

bool isWholeNumberText(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,19}$"));
    return digits.match(text).hasMatch();
}
}  // namespace

DisplayModel::DisplayModel(Customer &pictures, QObject *parent)
    : QObject(parent), m_pictures(pictures), m_network(new QNetworkAccessManager(this))
{
}

DisplayModel::~DisplayModel() = default;

void DisplayModel::customerDisplayEvent(const Json &message)
{
    if (!message.is_object()) {
        qCWarning(lcDisplayModel) << "ignored a message that is" << message.type_name() << "instead of an object";
        return;
    }
    // Only a new outcome replaces the old one: a cart update or a picture
    // change during the payment view keeps what the view says.
    if (present(message, "status") || present(message, "alert")) {
        m_status.reset();
        m_alert.clear();
    }
    if (present(message, "status")) {
        if (present(message, "type")) {
            m_status = textOf(message["status"]);
            m_type = textOf(message["type"]);
            m_paymentView = true;
        }
        emit changed();
        return;
    }
    if (present(message, "alert")) {
        if (present(message, "type")) {
            m_alert = textOf(message["alert"]);
            m_type = textOf(message["type"]);
            m_paymentView = true;
        }
        emit changed();
        return;
    }
    if (present(message, "image_added")) {
        startGetImages();
        return;
    }
    if (present(message, "PAY_IT_NOW_QR_CLOSE")) {
        endPaymentView();
        m_type.clear();
        emit changed();
        return;
    }
    if (present(message, "PAY_IT_NOW_QR")) {
        m_paymentView = true;
        m_type = QStringLiteral("crypto");
        m_qr = textOf(message["PAY_IT_NOW_QR"]);
        emit changed();
        return;
    }
    if (present(message, "clear")) {
        m_lines.clear();
        endPaymentView();
        emit closeDialogs();
        emit changed();
        return;
    }
    const auto orders = message.find("orders");
    if (orders == message.end()) {
        qCInfo(lcDisplayModel) << "ignored a message with none of the display's keys";
        return;
    }
    try {
        fireSync(*orders);
    } catch (const ReadError &e) {
        qCWarning(lcDisplayModel) << "ignored a cart:" << e.what();
        return;
    }
    if (present(message, "discount")) {
        m_discount = textOf(message["discount"]);
        emit changed();
    }
}

void DisplayModel::endPaymentView()
{
    m_paymentView = false;
    m_status.reset();
    m_alert.clear();
}

void DisplayModel::fireSync(const Json &orders)
{
    std::vector<TicketObject> lines = readLines(orders);
    if (lines.empty()) {
        endPaymentView();
        m_type.clear();
    } else if (const std::optional<qint64> owner = lines.front().menu.userId) {
        const QString account = QString::number(*owner);
        if (m_accountId != account) {
            m_accountId = account;
            if (m_storeAccount) m_storeAccount(account);
            startGetImages();
        }
    }
    m_lines = std::move(lines);
    qCDebug(lcDisplayModel) << "cart of" << m_lines.size() << "lines";
    emit changed();
}

void DisplayModel::startGetImages() { spawn(getImages(), QStringLiteral("customer display pictures")); }

QCoro::Task<void> DisplayModel::getImages()
{
    if (m_accountId.isEmpty() || m_fetchWaiting) co_return;
    m_fetchWaiting = true;
    QPointer<DisplayModel> self(this);
    co_await Timing::sleep(kPictureDelay, this);
    if (!self) co_return;
    m_fetchWaiting = false;
    const QString account = m_accountId;
    if (!isWholeNumberText(account)) {
        qCWarning(lcDisplayModel) << "the account id is not a whole number: no pictures fetched";
        m_pictures.clear();
        co_return;
    }
    const QString base = Config::kovraNode();
    if (base.isEmpty()) {
        qCWarning(lcDisplayModel) << "the second service is not configured (setting HOST_NODE): no pictures fetched";
        m_pictures.clear();
        co_return;
    }
    QNetworkRequest request(QUrl(base + QStringLiteral("customer/getcustomerdisplayimage/") + account));
    request.setTransferTimeout(Timing::scaled(kPictureTimeout));
    ++m_pictureRequests;
    QPointer<QNetworkReply> reply = m_network->get(request);
    connect(reply.data(), &QNetworkReply::downloadProgress, reply.data(), [reply](qint64 received, qint64 total) {
        if (reply && (received > kMaxAnswerBytes || total > kMaxAnswerBytes)) reply->abort();
    });
    co_await qCoro(reply.data()).waitForFinished();
    if (!self || !reply) co_return;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(lcDisplayModel) << "picture list not fetched:" << reply->errorString();
        m_pictures.clear();
        co_return;
    }
    const QByteArray body = reply->read(kMaxAnswerBytes + 1);
    const Json answer = Json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
    try {
        applyAnswer(answer);
    } catch (const ReadError &e) {
        qCWarning(lcDisplayModel) << "picture list not used:" << e.what();
        m_pictures.clear();
    }
}

void DisplayModel::applyAnswer(const Json &answer)
{
    if (!answer.is_object()) throw ReadError("the answer is not an object");
    const auto datas = answer.find("datas");
    if (datas == answer.end() || !datas->is_object()) throw ReadError("the answer has no \"datas\" object");
    const auto images = datas->find("customerdisplayImages");
    if (images == datas->end() || !images->is_array()) throw ReadError("\"customerdisplayImages\" is not a list");
    for (const Json &record : *images)
        if (!record.is_object() || !record.contains("image") || !record["image"].is_string())
            throw ReadError("a picture record has no \"image\" text");
    auto textIn = [&](const char *object, const char *key) -> QString {
        const auto o = datas->find(object);
        if (o == datas->end() || !o->is_object()) return {};
        const auto v = o->find(key);
        return v == o->end() || v->is_null() ? QString() : textOf(*v);
    };
    m_footer = textIn("meta", "footer_information");
    m_phone = textIn("meta", "mobile");
    m_shopLogo = textIn("restaurant", "shop_logo");
    m_pictures.addImages(*images);
    emit changed();
}

double DisplayModel::totalSum() const
{
    double sum = 0;
    for (const TicketObject &line : m_lines) {
        const double gross = line.tempRate * line.count;
        sum += gross - line.rateOfDiscount * gross / 100 + line.notePrice;
        for (const Modifier &m : line.modifiers) sum += m.price * double(m.quantity) * line.count;
    }
    return sum;
}

QString DisplayModel::getTotalSum() const { return utils::fixed2(totalSum()); }

QString DisplayModel::getTax() const { return utils::fixed2(getTotalSum().toDouble() * (3.0 / 23.0)); }

double DisplayModel::discountValue() const
{
    bool ok = false;
    const double value = m_discount.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

}  // namespace customer_display
