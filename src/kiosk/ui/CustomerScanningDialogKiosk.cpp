#include "kiosk/ui/CustomerScanningDialogKiosk.h"

#include "kiosk/KioskTexts.h"
#include "kiosk/ui/KioskKeyboard.h"
#include "shell/ui/UiUtil.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kColumnWidth = 450;

// A QR code under a scanner's beam: the sign beside the heading.
class ScannerSign : public QWidget {
public:
    explicit ScannerSign(QWidget *parent) : QWidget(parent) { setFixedSize(100, 100); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The scanner sign is artwork, black and red on its pale box in either theme.
        p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::SquareCap));
        const int e = 22;
        for (const QPoint corner : {QPoint(8, 8), QPoint(92, 8), QPoint(8, 92), QPoint(92, 92)}) {
            const int dx = corner.x() < 50 ? e : -e;
            const int dy = corner.y() < 50 ? e : -e;
            p.drawLine(corner, corner + QPoint(dx, 0));
            p.drawLine(corner, corner + QPoint(0, dy));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c)
                if ((r * 3 + c * 7 + r * c) % 3 != 1) p.drawRect(24 + c * 11, 24 + r * 11, 9, 9);
        p.setBrush(QColor(220, 30, 30, 200));
        p.drawRect(4, 48, 92, 4);
    }
};
}  // namespace

CustomerScanningDialogKiosk::CustomerScanningDialogKiosk(QWidget *parent)
    : KioskPage(QStringLiteral("dlg.customerCode"), parent)
{
    const UiUtil::ThemeColors k = UiUtil::theme();
    auto *page = new QVBoxLayout(content());
    page->setContentsMargins(0, 16, 0, 0);
    page->setSpacing(10);

    auto *box = name(new QWidget(content()), QStringLiteral("box"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("QWidget#dlg\\.customerCode\\.box{background:rgba(255,255,255,179);"
                                      "border:1px solid rgba(0,0,0,66);border-radius:8px;}"));
    auto *boxColumn = new QVBoxLayout(box);
    boxColumn->setContentsMargins(20, 16, 20, 16);
    auto *heading = name(new QLabel(KioskTexts::customerCodeHeading, box), QStringLiteral("heading"));
    heading->setTextFormat(Qt::PlainText);
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);
    heading->setStyleSheet(QStringLiteral("color:black;font-size:31px;background:transparent;border:none;"));
    boxColumn->addWidget(heading);
    auto *signRow = new QHBoxLayout();
    signRow->addStretch(1);
    auto *arrow = new QLabel(QStringLiteral("\u27A1"), box);
    arrow->setStyleSheet(QStringLiteral("color:black;font-size:64px;background:transparent;border:none;"));
    signRow->addWidget(arrow);
    signRow->addSpacing(20);
    signRow->addWidget(new ScannerSign(box));
    signRow->addStretch(1);
    boxColumn->addLayout(signRow);
    box->setMinimumWidth(560);
    page->addWidget(box, 0, Qt::AlignHCenter);

    auto *centre = new QWidget(content());
    centre->setFixedWidth(kColumnWidth);
    auto *column = new QVBoxLayout(centre);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    m_field = name(new QLineEdit(centre), QStringLiteral("field"));
    m_field->setPlaceholderText(KioskTexts::customerCodeHint);
    m_field->setMinimumHeight(56);
    m_field->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid %1;border-radius:0;padding:4px 10px;font-size:22px;"
                                          "color:%2;background:%3;}")
                               .arg(k.dark ? QStringLiteral("#888888") : QStringLiteral("black"), k.text.name(),
                                   k.dark ? QStringLiteral("#111111") : QStringLiteral("white")));
    column->addWidget(m_field);
    const auto bevelled = [&](const QString &text, const QString &element) {
        TouchButton *b = name(new TouchButton(text, centre), element);
        b->setBackground(QColor(0x75, 0x75, 0x75));
        b->setLabelColor(Qt::white);
        b->setBorder(QColor(0x50, 0x50, 0x50), 2);
        b->setRadius(4);
        b->setFontPixelSize(34);
        b->setFixedHeight(64);
        b->setFocusPolicy(Qt::NoFocus);
        column->addWidget(b);
        return b;
    };
    TouchButton *go = bevelled(KioskTexts::continueText, QStringLiteral("continue"));
    TouchButton *skip = bevelled(KioskTexts::skip, QStringLiteral("skip"));
    connect(go, &QPushButton::clicked, this, [this] { Navigator::close(this, m_field->text()); });
    connect(m_field, &QLineEdit::returnPressed, this, [this] { Navigator::close(this, m_field->text()); });
    connect(skip, &QPushButton::clicked, this, [this] { Navigator::close(this); });
    page->addWidget(centre, 0, Qt::AlignHCenter);
    page->addStretch(1);

    auto *keyboard = new KioskKeyboard(m_field, objectName(), content());
    keyboard->setFixedHeight(300);
    page->addWidget(keyboard);
    // Once shown, so that a scanner's keystrokes land in the field.
    QTimer::singleShot(0, m_field, [field = m_field] { field->setFocus(Qt::OtherFocusReason); });
}
