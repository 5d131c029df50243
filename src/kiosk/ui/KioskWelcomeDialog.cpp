#include "kiosk/ui/KioskWelcomeDialog.h"

#include "kiosk/KioskTexts.h"
#include "platform/DisplayText.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "shell/ui/UiUtil.h"

#include <QLabel>
#include <QVBoxLayout>
#include <chrono>

namespace {
constexpr std::chrono::milliseconds kColourStep{330};
constexpr int kRounds = 3;
// Red, yellow (a deeper one: pale yellow does not read on white), black.
const QRgb kColours[] = {0xFFF44336, 0xFFF9A825, 0xFF000000};
}  // namespace

KioskWelcomeDialog::KioskWelcomeDialog(const QString &customerName, QWidget *parent)
    : DialogCard(QStringLiteral("dlg.kioskWelcome"), parent)
{
    // Black is one of its colours: the card stays white in either theme.
    setCardColor(UiUtil::theme().paper);
    setCornerRadius(12);
    setPadding(QMargins(36, 28, 36, 28), 12);
    widthStrut(420);
    m_text = text(QStringLiteral("text"), DisplayText(KioskTexts::welcome + customerName), 40, QColor::fromRgba(kColours[0]));
    m_text->setTextFormat(Qt::PlainText);
    column()->addWidget(m_text);
    // Three steps a round, then a second's rest, three rounds.
    m_turn.setInterval(Timing::scaled(kColourStep));
    connect(&m_turn, &QTimer::timeout, this, [this] {
        ++m_step;
        const int inRound = m_step % 4;
        if (m_step >= 4 * kRounds) m_turn.stop();
        if (inRound == 3) return;
        m_text->setStyleSheet(QStringLiteral("color:%1;font-size:40px;background:transparent;")
                                  .arg(QColor::fromRgba(kColours[inRound]).name()));
    });
    m_turn.start();
}

CardDialog *KioskWelcomeDialog::build(const KioskWelcomeAsk &ask, RouteOptions *options)
{
    options->barrierDismissible = false;
    return new KioskWelcomeDialog(ask.customerName);
}
