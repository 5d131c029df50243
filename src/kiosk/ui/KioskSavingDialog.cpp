#include "kiosk/ui/KioskSavingDialog.h"

#include "kiosk/KioskTexts.h"
#include "kiosk/ui/DrawnIn.h"
#include "platform/DisplayText.h"
#include "platform/ui/Navigator.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QtMath>

namespace {
// The project ships no animation file: a ring of confetti that bursts out
// around a percent sign, drawn at the animation's 350 x 350.
class SavingBurst : public DrawnIn {
public:
    explicit SavingBurst(QWidget *parent) : DrawnIn(QSize(350, 350), 900, parent) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(175, 175);
        // Confetti and its star are artwork, in their own festive colours in either theme.
        const QColor colours[] = {QColor(0xFFF2B126), QColor(0xFF43A047), QColor(0xFFE53935), QColor(0xFF1E88E5)};
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 24; ++i) {
            const qreal angle = i * 15.0 * M_PI / 180.0;
            const qreal reach = 60 + 85 * done() + (i % 3) * 8;  // the dots stay inside the 350 x 350
            p.setBrush(colours[i % 4]);
            p.drawEllipse(centre + QPointF(std::cos(angle) * reach, std::sin(angle) * reach), 7, 7);
        }
        p.setBrush(QColor(0xFFF2B126));
        p.drawEllipse(centre, 50 * done() + 10, 50 * done() + 10);
        QFont f = font();
        f.setPixelSize(int(56 * done()) + 4);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRectF(centre.x() - 60, centre.y() - 60, 120, 120), Qt::AlignCenter, QStringLiteral("%"));
    }

};
}  // namespace

KioskSavingDialog::KioskSavingDialog(const QString &saving, QWidget *parent)
    : DialogCard(QStringLiteral("dlg.kioskSaving"), parent)
{
    // White on a dark card in either theme: the text is white.
    setCardColor(QColor(0xFF222222));
    setCornerRadius(16);
    setPadding(30, 12);
    column()->addWidget(new SavingBurst(this), 0, Qt::AlignHCenter);
    QLabel *label = text(QStringLiteral("text"),
        DisplayText(KioskTexts::savedBefore + saving + KioskTexts::savedAfter), 25, QColor(Qt::white));
    label->setAlignment(Qt::AlignCenter);
    column()->addWidget(label);
}

CardDialog *KioskSavingDialog::build(const KioskSavingAsk &ask, RouteOptions *options)
{
    options->barrierDismissible = false;
    return new KioskSavingDialog(ask.saving);
}
