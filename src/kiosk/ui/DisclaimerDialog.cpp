#include "kiosk/ui/DisclaimerDialog.h"

#include "kiosk/KioskTexts.h"
#include "shell/ui/UiUtil.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kWidth = 450;
constexpr int kBodyHeight = 400;
constexpr int kHeadingBand = 200;
}  // namespace

DisclaimerDialog::DisclaimerDialog(const QString &heading, const QString &body, QWidget *parent)
    : DialogCard(QStringLiteral("dlg.disclaimer"), parent)
{
    const UiUtil::ThemeColors k = UiUtil::theme();
    setCardColor(k.kioskPanel);
    setCornerRadius(16);
    setPadding(QMargins(0, 8, 0, 20), 8);
    setFixedWidth(kWidth);

    // The venue's own words: shown as they are typed, never as markup.
    QLabel *title = text(QStringLiteral("heading"), DisplayText(heading), 25, k.text);
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignCenter);
    title->setFixedWidth(kHeadingBand);
    title->setStyleSheet(QStringLiteral("font-size:25px;font-weight:600;background:transparent;color:%1;")
                             .arg(k.text.name()));
    title->setMinimumHeight(QFontMetrics(title->font()).height());
    column()->addSpacing(8);
    column()->addWidget(title, 0, Qt::AlignHCenter);
    column()->addSpacing(8);

    QScrollArea *area = nullptr;
    QWidget *inner = scroller(QStringLiteral("scroll"), &area);
    auto *innerColumn = new QVBoxLayout(inner);
    innerColumn->setContentsMargins(20, 0, 20, 0);
    QLabel *words = text(QStringLiteral("body"), DisplayText(body), 22);
    words->setParent(inner);
    words->setTextFormat(Qt::PlainText);
    words->setWordWrap(true);
    words->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    words->setStyleSheet(
        QStringLiteral("font-size:22px;font-weight:500;background:transparent;color:%1;").arg(k.kioskNote.name(QColor::HexArgb)));
    innerColumn->addWidget(words);
    // As high as the text needs, never beyond 400: then it scrolls.
    words->setFixedWidth(kWidth - 40);
    const int needed = words->heightForWidth(kWidth - 40);
    area->setFixedSize(kWidth, qMin(kBodyHeight, needed > 0 ? needed : words->sizeHint().height()));
    column()->addWidget(area);

    TouchButton *ok = button(QStringLiteral("confirm"), KioskTexts::confirm);
    // Deep gold, so that the white label reads on it.
    ok->setBackground(k.kioskConfirm);
    ok->setLabelColor(k.onColour);
    ok->setFontPixelSize(23);
    ok->setRadius(8);
    ok->setFixedSize(150, 45);
    connect(ok, &QPushButton::clicked, this, [this] { answer(); });
    column()->addSpacing(12);
    column()->addWidget(ok, 0, Qt::AlignHCenter);
}

CardDialog *DisclaimerDialog::build(const DisclaimerAsk &ask, RouteOptions *options)
{
    options->barrierDismissible = false;
    return new DisclaimerDialog(ask.heading, ask.body);
}
