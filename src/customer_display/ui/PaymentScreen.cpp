#include "customer_display/ui/PaymentScreen.h"

#include "customer_display/Config.h"
#include "customer_display/DisplayTexts.h"
#include "customer_display/ui/DisplayWidgets.h"
#include "platform/Decimals.h"
#include "platform/PictureLoader.h"
#include "platform/Spawn.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QPropertyAnimation>
#include <QVBoxLayout>
#include <cmath>

namespace customer_display {

namespace {
const QColor kSoft(0, 0, 0, 179);
const QColor kVeil(255, 255, 255, 191);
constexpr int kQrSide = 350;
}  // namespace

PaymentScreen::PaymentScreen(Figures figures, QWidget *parent) : QWidget(parent), m_figures(std::move(figures))
{
    setObjectName(QStringLiteral("customerDisplay.payment"));
    m_view = m_figures.type == u"crypto" ? qrView() : outcomeView();
    m_view->setParent(this);
}

void PaymentScreen::resizeEvent(QResizeEvent *)
{
    // The right half; its middle five sevenths across and six eighths down.
    const int half = width() / 2;
    const int w = width() - half;
    m_view->setGeometry(half + w / 7, height() / 8, w * 5 / 7, height() * 6 / 8);
}

QWidget *PaymentScreen::figures(int totalPixels, bool shortForm)
{
    const QString cur = Config::currency();
    auto money = [shortForm](double v) { return shortForm ? utils::shortestMoney(v) : utils::fixed2(v); };
    auto *card = new Card(Qt::white);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(20, 10, 20, 10);
    layout->addWidget(figureRow(Texts::kTax, cur + money(m_figures.tax), 18, 18, false, QStringLiteral("customerDisplay.payment.tax")));
    layout->addWidget(figureRow(Texts::kSubTotal, cur + money(m_figures.subtotal), 18, 18, false,
        QStringLiteral("customerDisplay.payment.subtotal")));
    layout->addWidget(figureRow(Texts::kTotal, cur + money(m_figures.total), 18, totalPixels, true,
        QStringLiteral("customerDisplay.payment.total")));
    return card;
}

QWidget *PaymentScreen::outcomeView()
{
    auto *view = new QWidget;
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *upper = new Card(kVeil);
    auto *content = new QVBoxLayout(upper);
    content->setAlignment(Qt::AlignCenter);
    content->addWidget(new CheckCircle(80), 0, Qt::AlignHCenter);
    QLabel *type = textLabel(m_figures.type, 28, kSoft, QFont::Thin);
    type->setObjectName(QStringLiteral("customerDisplay.payment.type"));
    content->addWidget(type, 0, Qt::AlignHCenter);
    const bool failed = m_figures.status && *m_figures.status == Texts::kPaymentFailed;
    QLabel *outcome = textLabel(failed ? Texts::kFailed : Texts::kSuccessful, 28, kSoft, QFont::Thin);
    outcome->setObjectName(QStringLiteral("customerDisplay.payment.outcome"));
    outcome->setAlignment(Qt::AlignCenter);
    content->addWidget(outcome, 0, Qt::AlignHCenter);
    if (!m_figures.alert.isEmpty()) {
        content->addWidget(divider());
        QLabel *alert = textLabel(m_figures.alert, 20, kSoft, QFont::Thin);
        alert->setObjectName(QStringLiteral("customerDisplay.payment.alert"));
        alert->setWordWrap(true);
        alert->setAlignment(Qt::AlignCenter);
        content->addWidget(alert);
    }
    layout->addWidget(upper, 16);
    layout->addWidget(figures(22, false), 5);
    return view;
}

QWidget *PaymentScreen::qrView()
{
    auto *view = new QWidget;
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *top = new Card(Qt::white);
    auto *topLayout = new QVBoxLayout(top);
    QLabel *title = textLabel(Texts::kPayWithCrypto, 18);
    title->setObjectName(QStringLiteral("customerDisplay.payment.qrTitle"));
    topLayout->addWidget(title, 0, Qt::AlignCenter);
    auto *middle = new Card(kVeil);
    auto *middleLayout = new QVBoxLayout(middle);
    middleLayout->setContentsMargins(100, 10, 100, 10);
    m_qr = new QLabel;
    m_qr->setObjectName(QStringLiteral("customerDisplay.payment.qr"));
    m_qr->setFixedSize(kQrSide, kQrSide);
    m_qr->setScaledContents(true);
    middleLayout->addWidget(m_qr, 0, Qt::AlignCenter);
    layout->addWidget(top, 2);
    layout->addWidget(middle, 14);
    layout->addWidget(figures(20, true), 5);

    // The QR fades in once it is there; anything but a picture address or an
    // inline PNG leaves the place empty.
    auto show = [](QPointer<QLabel> label, const QImage &image) {
        if (!label || image.isNull()) return;
        label->setPixmap(QPixmap::fromImage(image));
        auto *effect = new QGraphicsOpacityEffect(label);
        effect->setOpacity(0);
        label->setGraphicsEffect(effect);
        auto *fade = new QPropertyAnimation(effect, "opacity", label);
        fade->setDuration(300);
        fade->setEndValue(1.0);
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    };
    if (m_figures.qr.startsWith(QLatin1String("data:"))) {
        show(m_qr, PictureLoader::fromDataAddress(m_figures.qr));
    } else if (PictureLoader::pictureAddress(m_figures.qr)) {
        spawn([](QPointer<QLabel> label, QString address, decltype(show) done) -> QCoro::Task<void> {
            const QImage image = co_await PictureLoader::shared().load(address);
            done(label, image);
        }(m_qr, m_figures.qr, show), QStringLiteral("payment QR"));
    }
    return view;
}

}  // namespace customer_display
