#include "terminals/ui/PaymentWebView.h"

#include "platform/ui/Navigator.h"
#include "terminals/OnlinePaymentTexts.h"
#include "terminals/PaymentWebViewController.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kPaymentWebViewTextSize = 24;
}

PaymentWebView::PaymentWebView(QString address, QString orderId, QWidget *parent)
    : Page(QStringLiteral("paymentWebView"), parent),
      m_controller(new PaymentWebViewController(std::move(address), std::move(orderId), this))
{
    auto *column = new QVBoxLayout(content());
    column->addStretch(1);
    QLabel *text = label(OnlinePaymentTexts::checkBrowser, kPaymentWebViewTextSize, QStringLiteral("text"));
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    column->addStretch(1);
    connect(m_controller, &PaymentWebViewController::finished, this, [this](bool paid) { Navigator::close(this, paid); });
}

void PaymentWebView::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    if (m_started) return;
    m_started = true;
    m_controller->start();
}

void PaymentWebView::back() { m_controller->back(); }

QCoro::Task<std::optional<bool>> PaymentWebViewPages::open(QString address, QString orderId)
{
    Navigator *nav = Navigator::root();
    if (!nav) co_return std::nullopt;
    RouteOptions options;
    options.name = QStringLiteral("/PaymentWebView");
    const QVariant result = co_await nav->push(new PaymentWebView(std::move(address), std::move(orderId)), options);
    if (result.typeId() != QMetaType::Bool) co_return std::nullopt;
    co_return result.toBool();
}
