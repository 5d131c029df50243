#include "terminals/PinPayment.h"

#include "events/EventController.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "platform/PaymentIds.h"
#include "platform/QrCode.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "shell/AlertBox.h"
#include "shell/AlertBoxAsks.h"
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "shell/SnackBarAsk.h"
#include "store/ShortestDecimal.h"
#include "sync/NetworkUtil.h"
#include "terminals/OnlinePaymentTexts.h"
#include "terminals/TerminalsAsks.h"

#include <QCoro/QCoroSignal>
#include <QDebug>
#include <QTimer>
#include <cmath>

namespace tx = OnlinePaymentTexts;

namespace {
constexpr int kAlertSize = 30;
const QColor kRed = QColor::fromRgba(0xFFF44336);

void toCustomerDisplay(const nlohmann::ordered_json &message)
{
    if (auto *events = Get::find<EventController>()) events->fireCustomerDisplayRaw(message);
    else qWarning("Pay It Now: no event client for the customer display");
}

enum class Check {
    Paid,
    Waiting,
    Failed
};
}  // namespace

// One QR payment, from the QR shown to its outcome.
class PinPaymentController::Payment : public QObject {
    Q_OBJECT
public:
    Payment(QString merchant, QString secret, QObject *parent)
        : QObject(parent), m_merchant(std::move(merchant)), m_secret(std::move(secret))
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &Payment::tick);
    }

    const QString &secret() const { return m_secret; }
    std::optional<bool> outcome() const { return m_outcome; }
    bool isPolling() const { return m_timer.isActive(); }

    void start(const QImage &qr)
    {
        toCustomerDisplay({{"PAY_IT_NOW_QR", QrCode::pngDataUrl(qr).toStdString()}});
        m_displayShowsQr = true;
        m_polls = 0;
        m_timer.start(Timing::scaled(kPollPeriod));
        spawn(showDialog(qr), QStringLiteral("Pay It Now QR"));
    }

    // A newer payment takes over the timer: this one ends not paid.
    void supersede()
    {
        if (m_outcome) return;
        qWarning("Pay It Now: a new QR payment replaces the one still waiting");
        stopAndClose();
        finish(true);
    }

Q_SIGNALS:
    void finished(bool notPaid);

private:
    QCoro::Task<void> showDialog(QImage qr)
    {
        const PayItNowQrAsk ask{.image = qr};
        QPointer<Payment> self(this);
        const auto answer = co_await DialogHost::current().ask(ask, DialogPlace(nullptr, m_dialog));
        if (!self || self->m_outcome || self->m_ending) co_return;
        if (answer == PayItNowQrAsk::Choice::Close) co_await self->endWithLastCheck(false);
    }

    void tick()
    {
        if (m_outcome || m_ending) return;
        if (++m_polls > kMaxPolls) {
            spawn(endWithLastCheck(true), QStringLiteral("Pay It Now give-up"));
            return;
        }
        // One check at a time: a slow service gets no pile of requests.
        if (!m_checking) spawn(poll(), QStringLiteral("Pay It Now poll"));
    }

    QCoro::Task<void> poll()
    {
        QPointer<Payment> self(this);
        const Check result = co_await check();
        if (!self || self->m_outcome || self->m_ending) co_return;
        if (result == Check::Paid) self->succeed();
    }

    // Asks the service once; a message other than "Waiting" is shown.
    QCoro::Task<Check> check()
    {
        m_checking = true;
        QPointer<Payment> self(this);
        QList<QPair<QString, QString>> fields{{QStringLiteral("address"), m_merchant}, {QStringLiteral("secret"), m_secret}};
        const ApiResult<Json> answer = co_await NetworkUtil::postFormData(std::move(fields));
        if (!self) co_return Check::Failed;
        m_checking = false;
        if (!answer.ok()) {
            // The customer may still be paying: only the last check decides.
            qWarning().noquote() << "Pay It Now: the completion check failed:" << answer.error().message;
            co_return Check::Failed;
        }
        if (answer.status() < 200 || answer.status() > 299) {
            qWarning().noquote() << "Pay It Now: the completion check failed with status" << answer.status();
            co_return Check::Failed;
        }
        const Json &body = answer.value();
        if (!body.is_object()) {
            qWarning("Pay It Now: the completion check's answer is not an object");
            co_return Check::Failed;
        }
        if (const auto data = body.find("data"); data != body.end() && !data->is_null()) co_return Check::Paid;
        QString message;
        if (const auto m = body.find("message"); m != body.end() && m->is_string())
            message = QString::fromStdString(m->get<std::string>());
        if (message != tx::waiting && !m_ending) {
            const SnackBarAsk snack{.title = tx::alert, .message = DisplayText(message)};
            spawn(DialogHost::current().ask(snack), QStringLiteral("Pay It Now message"));
        }
        co_return Check::Waiting;
    }

    // The 51st tick or the close icon: one last check before "not paid".
    QCoro::Task<void> endWithLastCheck(bool showFailure)
    {
        m_ending = true;
        m_timer.stop();
        if (!showFailure) closeDisplay();  // the dialog is already gone
        QPointer<Payment> self(this);
        const Check last = co_await check();
        if (!self || self->m_outcome) co_return;
        if (last == Check::Paid) {
            self->succeed();
            co_return;
        }
        self->stopAndClose();
        if (showFailure)
            spawn(AlertBox::showAlert(DisplayText(tx::paymentFailed, kAlertSize), DisplayText(tx::error)),
                QStringLiteral("Pay It Now failed"));
        self->finish(true);
    }

    void succeed()
    {
        stopAndClose();
        const ShowAlertAsk alert{.message = DisplayText(tx::paymentSuccessful, kAlertSize), .title = DisplayText(QString())};
        const auto link = std::make_shared<DialogLink>();
        spawn(DialogHost::current().ask(alert, DialogPlace(nullptr, link)), QStringLiteral("Pay It Now paid"));
        spawn(closeLater(link), QStringLiteral("Pay It Now paid"));
        finish(false);
    }

    static QCoro::Task<void> closeLater(std::shared_ptr<DialogLink> link)
    {
        co_await Timing::sleep(kSuccessShown);
        link->close();
    }

    void stopAndClose()
    {
        m_timer.stop();
        m_dialog->close();
        closeDisplay();
    }

    void closeDisplay()
    {
        if (!m_displayShowsQr) return;
        m_displayShowsQr = false;
        toCustomerDisplay({{"PAY_IT_NOW_QR_CLOSE", true}});
    }

    void finish(bool notPaid)
    {
        if (m_outcome) return;
        m_outcome = notPaid;
        emit finished(notPaid);
    }

    QString m_merchant;
    QString m_secret;
    QTimer m_timer;
    int m_polls = 0;
    bool m_checking = false;
    bool m_ending = false;
    bool m_displayShowsQr = false;
    std::optional<bool> m_outcome;
    std::shared_ptr<DialogLink> m_dialog = std::make_shared<DialogLink>();
};

PinPaymentController::PinPaymentController(QObject *parent) : QObject(parent) {}
PinPaymentController::~PinPaymentController() = default;

bool PinPaymentController::isPolling() const { return m_current && m_current->isPolling(); }

std::optional<QString> PinPaymentController::amountText(const QString &amount)
{
    bool ok = false;
    const double value = amount.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return utils::shortestDecimal(Money::round2(value));
}

QString PinPaymentController::payload(const QString &merchant, const QString &amount, const QString &secret)
{
    const QString address = QString::fromStdString(nlohmann::json(merchant.toStdString()).dump());
    return QStringLiteral(R"({"address":%1,"amount":"%2","secret": "%3","type": "pos","currency": "NZD"})")
        .arg(address, amount, secret);
}

QCoro::Task<bool> PinPaymentController::initiatePayment(QString amount)
{
    const std::optional<QString> amountValue = amountText(amount);
    if (!amountValue) {
        qWarning().noquote() << "Pay It Now: the amount" << amount << "is not a number";
        co_return true;
    }
    const QString merchant = Pref::getPref(QStringLiteral("PIN_MERCHANT"), QStringLiteral("1"));
    if (merchant.isEmpty()) {
        spawn(AlertBox::showAlert(DisplayText(tx::addMerchantKey, kAlertSize, kRed), DisplayText(tx::error)),
            QStringLiteral("Pay It Now key"));
        co_return true;
    }
    if (m_current) m_current->supersede();
    QPointer<Payment> payment = new Payment(merchant, UiUtil::getRandomString(), this);
    m_current = payment;
    const QImage qr = QrCode::image(payload(merchant, *amountValue, payment->secret()).toUtf8(), kQrSize);
    payment->start(qr);
    std::optional<bool> outcome = payment->outcome();
    if (!outcome) outcome = co_await qCoro(payment.data(), &Payment::finished);
    if (payment) payment->deleteLater();
    co_return *outcome;
}

#include "PinPayment.moc"
