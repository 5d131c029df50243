#include "terminals/WindcavePolling.h"

#include "payment/CardTender.h"
#include "platform/CrashReporter.h"
#include "platform/DisplayText.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "platform/Spawn.h"
#include "shell/AlertBox.h"
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"
#include "shell/PrintService.h"
#include "shell/TerminalFlags.h"
#include "shell/dialogs.h"
#include "terminals/PaymentLog.h"
#include "terminals/TerminalsAsks.h"
#include "terminals/WindcaveProgress.h"

#include <QDebug>

namespace wm = WindcaveMessages;

namespace {
constexpr int kFinalSize = 40;
constexpr int kReceiptWidth = 27;

QString lineOr(const Json &status, const QString &path)
{
    return wm::field(status, path).value_or(QStringLiteral(" "));
}

bool is(const Json &status, const QString &path, const QString &value) { return wm::field(status, path) == value; }
}  // namespace

WindcavePollPolicy WindcavePollPolicy::sale() { return {}; }

WindcavePollPolicy WindcavePollPolicy::recovery()
{
    WindcavePollPolicy p;
    p.failSound = false;
    p.dismissible = true;
    p.userErrorSilent = true;
    p.final = Final::Recovery;
    return p;
}

WindcavePollPolicy WindcavePollPolicy::refund()
{
    WindcavePollPolicy p;
    p.missingSetting = QStringLiteral("1");
    p.logged = false;
    p.failSound = false;
    p.dismissible = true;
    p.errorDialog = false;
    p.final = Final::Refund;
    return p;
}

WindcavePolling::WindcavePolling(WindcavePollPolicy policy, std::shared_ptr<DialogLink> waiting)
    : m_policy(std::move(policy)), m_waiting(std::move(waiting))
{
}

WindcavePolling::~WindcavePolling()
{
    closeDialogs();
    delete m_progress;
}

void WindcavePolling::closeDialogs()
{
    if (m_waiting) m_waiting->close();
    if (m_progressLink) m_progressLink->close();
}

void WindcavePolling::log(const QString &text) const
{
    if (m_policy.logged) PaymentLog::write(text);
}

QCoro::Task<std::optional<Json>> WindcavePolling::pollPayment(QString reference, bool customerFacing)
{
    const WindcaveTerminal terminal = WindcaveTerminal::fromSettings(m_policy.missingSetting);
    // No pause and no limit: the service answers when the terminal has news,
    // and every request has its own time-outs.
    for (;;) {
        const QByteArray request = wm::status(terminal, reference);
        log(QString::fromUtf8(request));
        const WindcaveAnswer answer = co_await wm::post(request);
        if (!answer.answered) {
            fail(answer.error);
            co_return std::nullopt;
        }
        log(QString::fromUtf8(answer.body));
        const std::optional<Json> status = wm::convert(answer.body);
        if (!status) {
            log(QStringLiteral("Api error"));
            CrashReporter::captureMessage(QStringLiteral("the Windcave status reply is not XML"),
                QStringLiteral("Payment integration"),
                {{QStringLiteral("Payment integration"), QStringLiteral("Custom")},
                    {QStringLiteral("user"), QString::number(UiUtil::getUser())}});
            fail(QStringLiteral("The payment service's answer could not be read"));
            co_return std::nullopt;
        }
        printReceipt(*status);
        if (finished(*status)) {
            closeDialogs();
            if (m_policy.userErrorSilent && is(*status, QStringLiteral("Scr.Result.RT"), QStringLiteral("User Error")))
                co_return status;
            const QString lines = lineOr(*status, QStringLiteral("Scr.DL1")) + u' ' + lineOr(*status, QStringLiteral("Scr.DL2"));
            if (m_policy.failSound && lines.contains(QLatin1String("fail"), Qt::CaseInsensitive))
                co_await paymentsounds::errorAlert();
            co_await finalDialog(*status, customerFacing);
            co_return status;
        }
        showProgress(*status, reference);
    }
}

QCoro::Task<void> WindcavePolling::buttonResponse(QString name, QString label, QString reference)
{
    const QByteArray request = wm::button(WindcaveTerminal::fromSettings(m_policy.missingSetting), reference, name, label);
    log(QString::fromUtf8(request));
    // A button press sent twice could answer the terminal's next question too;
    // whether it arrived shows in the next status reply.
    const WindcaveAnswer answer = co_await wm::post(request, NetworkUtil::Sending::Once);
    if (!answer.answered) qWarning().noquote() << "Windcave: the button request got no answer:" << answer.error;
}

void WindcavePolling::showProgress(const Json &status, const QString &reference)
{
    if (m_waiting) m_waiting->close();
    if (!m_progress) {
        m_progress = new WindcaveProgress();
        QObject::connect(m_progress, &WindcaveProgress::pressed, m_progress, [this, reference](QString name, QString label) {
            spawn(buttonResponse(std::move(name), std::move(label), reference), QStringLiteral("Windcave button"));
        });
    }
    m_progress->show(lineOr(status, QStringLiteral("Scr.DL1")).trimmed(), wm::field(status, QStringLiteral("Scr.DL2")),
        wm::field(status, QStringLiteral("Scr.B1")), wm::field(status, QStringLiteral("Scr.B2")));
    // One dialog follows the replies; a new one only when the last was closed.
    if (m_progressLink && !m_progressLink->isCloseRequested() && m_progressLink->isOpen()) return;
    m_progressLink = std::make_shared<DialogLink>();
    const WindcaveProgressAsk ask{.controller = m_progress, .dismissible = m_policy.dismissible};
    spawn(DialogHost::current().ask(ask, DialogPlace(nullptr, m_progressLink)), QStringLiteral("Windcave progress"));
}

QCoro::Task<void> WindcavePolling::finalDialog(const Json &status, bool customerFacing)
{
    const QString dl1 = lineOr(status, QStringLiteral("Scr.DL1"));
    const QString dl2 = lineOr(status, QStringLiteral("Scr.DL2"));
    QString title = QStringLiteral("Alert..");
    QString message;
    switch (m_policy.final) {
    case WindcavePollPolicy::Final::Sale:
        title = QStringLiteral("Status..");
        message = customerFacing ? dl1 + u' ' + dl2 : getResponse(status);
        break;
    case WindcavePollPolicy::Final::Recovery: {
        const std::optional<QString> first = wm::field(status, QStringLiteral("Scr.DL1"));
        message = first ? *first : u'\n' + dl2;
        break;
    }
    case WindcavePollPolicy::Final::Refund: message = dl1 + u' ' + dl2; break;
    }
    co_await AlertBox::paymentAlertWithoutConfirm(DisplayText(message, kFinalSize), DisplayText(title), customerFacing);
}

void WindcavePolling::printReceipt(const Json &status) const
{
    const std::optional<QString> receipt = wm::field(status, QStringLiteral("Scr.Rcpt"));
    if (!receipt) return;
    auto *print = Get::find<PrintService>();
    if (!print) return;
    spawn(print->printWincavePosReceipt(formatPrint(*receipt)), QStringLiteral("Windcave receipt"));
}

void WindcavePolling::fail(const QString &error)
{
    qWarning().noquote() << "Windcave: status polling ended without a status:" << error;
    closeDialogs();
    if (m_policy.errorDialog) spawn(utils::alertAlert(error), QStringLiteral("Windcave error"));
}

QString WindcavePolling::getResponse(const Json &status)
{
    if (const std::optional<QString> rt = wm::field(status, QStringLiteral("Scr.Result.RT"))) return *rt;
    return lineOr(status, QStringLiteral("Scr.DL1")) + u' ' + lineOr(status, QStringLiteral("Scr.DL2"));
}

QString WindcavePolling::formatPrint(const QString &receipt)
{
    QString out;
    for (qsizetype at = 0; at < receipt.size(); at += kReceiptWidth) out += receipt.mid(at, kReceiptWidth) + u'\n';
    return out;
}

bool WindcavePolling::finished(const Json &status) { return is(status, QStringLiteral("Scr.Complete"), QStringLiteral("1")); }

bool WindcavePolling::saleApproved(const Json &status, bool recheck)
{
    const bool authorised = finished(status) && is(status, QStringLiteral("Scr.Result.AP"), QStringLiteral("1"));
    if (recheck) return authorised;
    return authorised && is(status, QStringLiteral("Scr.TxnStatusId"), QStringLiteral("8"))
        && is(status, QStringLiteral("Scr.StatusId"), QStringLiteral("6"));
}

bool WindcavePolling::recoveryApproved(const Json &status)
{
    return saleApproved(status, false) && is(status, QStringLiteral("Scr.Result.RT"), QStringLiteral("APPROVED"));
}

std::optional<double> WindcavePolling::surchargePercent(double cents, double storedPercent, double subtotal)
{
    if (Money::isZero(cents / 100)) return 0.0;
    if (Money::isZero(subtotal)) return std::nullopt;
    return Money::round2((Money::round2(cents / 100) + Money::round2(storedPercent / 100 * subtotal)) * (100 / subtotal));
}
