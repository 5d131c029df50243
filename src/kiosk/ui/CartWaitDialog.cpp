#include "kiosk/ui/CartWaitDialog.h"

#include "kiosk/KioskTexts.h"
#include "platform/DisplayText.h"
#include "platform/Timing.h"
#include "platform/ui/TouchButton.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
QString countText(int left) { return KioskTexts::cartClearedIn + QString::number(left) + KioskTexts::seconds; }
}  // namespace

CartWaitDialog::CartWaitDialog(QWidget *parent) : DialogCard(QStringLiteral("dlg.cartWait"), parent)
{
    setCornerRadius(12);
    setPadding(QMargins(28, 24, 28, 24), 18);
    widthStrut(640);
    title(DisplayText(KioskTexts::stillThere), 25)->setAlignment(Qt::AlignCenter);
    m_count = text(QStringLiteral("seconds"), DisplayText(countText(m_left)), 25);
    m_count->setAlignment(Qt::AlignCenter);
    m_count->setWordWrap(true);
    column()->addWidget(m_count);
    TouchButton *here = button(QStringLiteral("here"), KioskTexts::iAmHere);
    here->setFixedHeight(75);
    here->setFontPixelSize(20);
    here->setBold(true);
    const UiUtil::ThemeColors kiosk = UiUtil::theme();
    here->setBackground(kiosk.kioskAccent);
    here->setLabelColor(kiosk.kioskOnAccent);
    connect(here, &QPushButton::clicked, this, [this] {
        m_timer.stop();
        answer(true);
    });
    column()->addWidget(here);

    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &CartWaitDialog::tick);
}

CardDialog *CartWaitDialog::build(const CartWaitAsk &, RouteOptions *) { return new CartWaitDialog(); }

void CartWaitDialog::showEvent(QShowEvent *event)
{
    DialogCard::showEvent(event);
    if (!m_timer.isActive() && m_left == kSeconds) m_timer.start(Timing::scaled(kTick));
}

void CartWaitDialog::tick()
{
    if (m_left <= 0) return;
    --m_left;
    m_count->setText(countText(m_left));
    if (m_left > 0) return;
    m_timer.stop();
    answer(false);
}
