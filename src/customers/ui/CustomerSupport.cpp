#include "customers/ui/CustomerSupport.h"

#include "customers/CustomerSupportLink.h"
#include "customers/CustomerTexts.h"
#include "platform/QrCode.h"
#include "platform/UrlLauncher.h"
#include "platform/ui/TouchButton.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace texts = CustomerTexts;

CustomerSupport::CustomerSupport(QWidget *parent) : Page(QStringLiteral("customerSupport"), parent)
{
    const UiUtil::ThemeColors &t = colors();
    setTitle(texts::supportTitle);
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(20);
    QLabel *scan = label(texts::supportScan, 22, QStringLiteral("scan"));
    scan->setAlignment(Qt::AlignCenter);
    scan->setWordWrap(true);
    column->addWidget(scan);
    m_code = name(new QLabel(content()), QStringLiteral("code"));
    m_code->setAlignment(Qt::AlignCenter);
    column->addWidget(m_code, 1);
    m_chat = button(texts::supportChat, QStringLiteral("chat"));
    m_chat->setBackground(t.success);
    m_chat->setLabelColor(t.onColour);
    m_chat->setMinimumSize(240, 56);
    column->addWidget(m_chat, 0, Qt::AlignHCenter);
    const std::optional<QUrl> url = CustomerSupportLink::supportChatUrl();
    m_code->setVisible(url.has_value());
    m_chat->setVisible(url.has_value());
    connect(m_chat, &QPushButton::clicked, this, [] {
        if (const std::optional<QUrl> link = CustomerSupportLink::supportChatUrl()) UrlLauncher::current().open(*link);
    });
    drawCode();
}

void CustomerSupport::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    drawCode();
}

void CustomerSupport::drawCode()
{
    const std::optional<QUrl> url = CustomerSupportLink::supportChatUrl();
    if (!url) return;
    const int side = qMax(120, height() / 2);
    if (side == m_drawnFor) return;
    m_drawnFor = side;
    const QImage code = QrCode::image(url->toString(QUrl::FullyEncoded).toUtf8(), side);
    m_code->setPixmap(QPixmap::fromImage(code));
}
