#include "kiosk/ui/KioskAlert.h"

#include "kiosk/KioskTexts.h"
#include "platform/DisplayText.h"
#include "platform/ui/TouchButton.h"

#include <QVBoxLayout>

KioskAlert::KioskAlert(QWidget *parent) : DialogCard(QStringLiteral("dlg.kioskAlert"), parent)
{
    setCornerRadius(12);
    setPadding(QMargins(28, 24, 28, 20), 24);
    widthStrut(420);
    title(DisplayText(KioskTexts::newKioskOrder), 22);
    TouchButton *ack = answerButton(QStringLiteral("acknowledge"), KioskTexts::acknowledge, QVariant());
    ack->setMinimumHeight(52);
    ack->setFontPixelSize(20);
    ack->setBold(true);
    column()->addWidget(ack);
}

CardDialog *KioskAlert::build(const KioskAlertAsk &, RouteOptions *) { return new KioskAlert(); }
