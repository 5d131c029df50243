#include "kiosk/ui/PointsOfferDialog.h"

#include "kiosk/KioskTexts.h"
#include "kiosk/ui/KioskStyle.h"
#include "platform/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

PointsOfferDialog::PointsOfferDialog(qint64 usable, qint64 needed, QWidget *parent)
    : DialogCard(QStringLiteral("dlg.points"), parent)
{
    const KioskStyle::Colors k = KioskStyle::colors();
    setCardColor(k.dark ? QColor(0xFF222222) : QColor(Qt::white));
    setCornerRadius(20);
    setPadding(22, 16);
    setMinimumSize(450, 150);
    // Only numbers are set in bold; every text is ours.
    const QString rich = KioskTexts::pointsHave.toHtmlEscaped() + QStringLiteral("<b>") + QString::number(usable)
        + QStringLiteral("</b>") + KioskTexts::pointsOfWhich.toHtmlEscaped() + QStringLiteral("<b>") + QString::number(needed)
        + QStringLiteral("</b>") + KioskTexts::pointsFree.toHtmlEscaped()
        + KioskTexts::pointsProceed.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    auto *message = new QLabel(rich, this);
    message->setObjectName(nameOf(QStringLiteral("message")));
    message->setTextFormat(Qt::RichText);
    message->setWordWrap(true);
    message->setFixedWidth(420);
    message->setStyleSheet(QStringLiteral("color:%1;font-size:16px;background:transparent;").arg(k.text.name()));
    column()->addWidget(message);
    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(12);
    const auto make = [&](const QString &id, const QString &label, bool value, bool strong) {
        TouchButton *b = answerButton(id, label, value);
        b->setFixedHeight(48);
        b->setFontPixelSize(18);
        b->setBackground(strong ? k.accent : QColor(Qt::transparent));
        b->setLabelColor(strong ? k.onAccent : k.text);
        b->setBorder(k.dark ? k.accent : QColor(Qt::black), strong ? 0 : 1.5);
        buttons->addWidget(b, 1);
    };
    make(QStringLiteral("cancel"), KioskTexts::cancel, false, false);
    make(QStringLiteral("proceed"), KioskTexts::proceed, true, true);
    column()->addLayout(buttons);
}

CardDialog *PointsOfferDialog::build(const PointsOfferAsk &ask, RouteOptions *)
{
    return new PointsOfferDialog(ask.usablePoints, ask.pointsNeeded);
}
