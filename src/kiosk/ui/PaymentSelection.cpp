#include "kiosk/ui/PaymentSelection.h"

#include "kiosk/KioskTexts.h"
#include "kiosk/ui/KioskArt.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr double kCardShare = 0.7;  // of the screen's width
constexpr int kTileGap = 10;

// A way to pay: its picture above (or beside) its name, in the theme's tile
// colours; tapped as a whole.
class PaymentTile : public QAbstractButton {
public:
    PaymentTile(const QString &text, const QString &picture, QSize pictureSize, bool beside, bool dark, QWidget *parent)
        : QAbstractButton(parent), m_pictureSize(pictureSize), m_beside(beside), m_dark(dark)
    {
        setText(text);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        m_picture = KioskArt::tinted(KioskArt::picture(picture), ink());
        setMinimumHeight(beside ? 130 : pictureSize.height() + 90);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return QSize(200, minimumHeight()); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
        QColor ground = UiUtil::themeFor(m_dark).kioskOption;
        if (isDown()) ground = m_dark ? ground.lighter(140) : ground.darker(110);
        p.setPen(QPen(ink(), 2));
        p.setBrush(ground);
        p.drawRoundedRect(frame, 12, 12);
        QFont f = font();
        f.setPixelSize(24);
        f.setWeight(QFont::DemiBold);
        p.setFont(f);
        p.setPen(ink());
        const int textHeight = QFontMetrics(f).height();
        if (m_beside) {
            const int textWidth = QFontMetrics(f).horizontalAdvance(text());
            const int whole = m_pictureSize.width() + 20 + textWidth;
            const int left = (width() - whole) / 2;
            p.drawImage(QRect(QPoint(left, (height() - m_pictureSize.height()) / 2), m_pictureSize), m_picture);
            p.drawText(QRect(left + m_pictureSize.width() + 20, 0, textWidth + 2, height()), Qt::AlignVCenter | Qt::AlignLeft,
                text());
        } else {
            const int top = (height() - m_pictureSize.height() - 12 - textHeight) / 2;
            p.drawImage(QRect(QPoint((width() - m_pictureSize.width()) / 2, top), m_pictureSize), m_picture);
            p.drawText(QRect(8, top + m_pictureSize.height() + 12, width() - 16, textHeight), Qt::AlignCenter, text());
        }
    }

private:
    QColor ink() const { return UiUtil::themeFor(m_dark).text; }

    QImage m_picture;
    QSize m_pictureSize;
    bool m_beside;
    bool m_dark;
};
}  // namespace

PaymentSelection::PaymentSelection(QWidget *parent)
    : KioskPage(QStringLiteral("paymentSelection"), parent), m_choices(PaymentChoices::read())
{
    const bool dark = colors().dark;
    auto *page = new QVBoxLayout(content());
    page->setContentsMargins(0, 0, 0, 0);
    page->addStretch(1);

    m_card = name(new QWidget(content()), QStringLiteral("card"));
    m_card->setAttribute(Qt::WA_StyledBackground);
    m_card->setStyleSheet(QStringLiteral("QWidget#paymentSelection\\.card{background:%1;border-radius:16px;%2}")
                              .arg(colors().kioskSheet.name(),
                                  dark ? QString() : QStringLiteral("border:1px solid %1;").arg(colors().softEdge.name(QColor::HexArgb))));
    auto *column = new QVBoxLayout(m_card);
    column->setContentsMargins(28, 24, 28, 28);
    column->setSpacing(18);

    QLabel *title = label(KioskTexts::paymentChoiceTitle, 20, QStringLiteral("heading"), m_card);
    title->setTextFormat(Qt::PlainText);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    title->setStyleSheet(QStringLiteral("color:%1;font-size:20px;background:transparent;").arg(colors().text.name()));
    column->addWidget(title);

    const auto tile = [&](const QString &element, const QString &text, const QString &picture, QSize size, bool beside,
                          int code) {
        auto *t = name(new PaymentTile(text, picture, size, beside, dark, m_card), element);
        connect(t, &QAbstractButton::clicked, this, [this, code] { choose(code); });
        return t;
    };
    if (m_choices.crypto || m_choices.counter) {
        auto *row = new QHBoxLayout();
        row->setSpacing(0);
        if (m_choices.crypto) {
            row->addWidget(tile(QStringLiteral("crypto"), KioskTexts::payWithCrypto, KioskArt::pinImage, QSize(75, 100),
                false, PaymentChoices::Qr), 1);
            // Only between two tiles: alone it would end short of the card tile below.
            if (m_choices.counter) row->addSpacing(kTileGap);
        }
        if (m_choices.counter)
            row->addWidget(tile(QStringLiteral("counter"), KioskTexts::payAtCounter, KioskArt::payAtCounter,
                QSize(75, 100), false, PaymentChoices::Counter), 1);
        column->addLayout(row);
    }
    if (m_choices.eftpos)
        column->addWidget(tile(QStringLiteral("eftpos"), KioskTexts::payByEftpos, KioskArt::eftPos, QSize(75, 50), true,
            PaymentChoices::Card));

    TouchButton *cancel = name(new TouchButton(KioskTexts::cancelButton, m_card), QStringLiteral("cancel"));
    cancel->setBackground(colors().kioskAccent);
    cancel->setLabelColor(colors().kioskOnAccent);
    cancel->setFontPixelSize(24);
    cancel->setRadius(10);
    cancel->setFixedHeight(60);
    cancel->setFocusPolicy(Qt::NoFocus);
    connect(cancel, &QPushButton::clicked, this, [this] { choose(PaymentChoices::Cancel); });
    column->addWidget(cancel);

    page->addWidget(m_card, 0, Qt::AlignHCenter);
    page->addStretch(1);
}

void PaymentSelection::resizeEvent(QResizeEvent *event)
{
    KioskPage::resizeEvent(event);
    m_card->setFixedWidth(int(width() * kCardShare));
}

void PaymentSelection::showEvent(QShowEvent *event)
{
    KioskPage::showEvent(event);
    if (m_shown) return;
    m_shown = true;
    // Once, after the first frame: the one way offered is taken at once.
    if (const std::optional<int> only = m_choices.automatic())
        QTimer::singleShot(0, this, [this, code = *only] { choose(code); });
}

void PaymentSelection::choose(int code) { Navigator::close(this, QVariant(code)); }
