#include "kiosk/ui/KioskOrderAnimation.h"

#include "shell/ui/UiUtil.h"
#include "platform/ui/Navigator.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <QVBoxLayout>
#include <cmath>

namespace {
// The project ships no animation file: a pot on a flame whose lid lifts
// while steam rises and fades, looping.
class PreparingMark : public QWidget {
public:
    PreparingMark(bool dark, QWidget *parent) : QWidget(parent), m_dark(dark)
    {
        setObjectName(QStringLiteral("dlg.orderAnimation.mark"));
        setFixedSize(300, 300);
        auto *loop = new QVariantAnimation(this);
        loop->setStartValue(0.0);
        loop->setEndValue(1.0);
        loop->setDuration(1'400);
        loop->setLoopCount(-1);
        connect(loop, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
            m_phase = v.toReal();
            update();
        });
        loop->start();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The animation's own colours (artwork), lighter on the dark ground.
        const QColor metal = m_dark ? QColor(0xFFCFD8DC) : QColor(0xFF455A64);
        const QColor steam = m_dark ? QColor(255, 255, 255) : QColor(0xFF90A4AE);
        const qreal bob = std::sin(m_phase * 2 * M_PI);

        // Three wisps of steam, each a little later than the one before.
        for (int i = 0; i < 3; ++i) {
            const qreal t = std::fmod(m_phase + i / 3.0, 1.0);
            QColor c = steam;
            c.setAlphaF(0.85 * (1 - t));
            p.setPen(QPen(c, 7, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            const qreal x = 110 + i * 40;
            const qreal base = 120 - t * 70;
            QPainterPath wisp(QPointF(x, base));
            wisp.cubicTo(QPointF(x - 14, base - 14), QPointF(x + 14, base - 26), QPointF(x, base - 40));
            p.drawPath(wisp);
        }
        // The lid, lifting with the steam.
        p.setPen(Qt::NoPen);
        p.setBrush(metal);
        p.save();
        p.translate(150, 140 - 6 * std::abs(bob));
        p.rotate(-6 * bob);
        p.drawRoundedRect(QRectF(-82, -8, 164, 14), 7, 7);
        p.drawRoundedRect(QRectF(-16, -22, 32, 16), 6, 6);
        p.restore();
        // The pot and its handles.
        p.drawRoundedRect(QRectF(72, 152, 156, 78), 18, 18);
        p.drawRoundedRect(QRectF(52, 162, 30, 14), 7, 7);
        p.drawRoundedRect(QRectF(218, 162, 30, 14), 7, 7);
        // The flame under it, flickering.
        const qreal flicker = 1 + 0.12 * std::sin(m_phase * 6 * M_PI);
        for (int i = 0; i < 3; ++i) {
            const qreal x = 115 + i * 35;
            QPainterPath flame(QPointF(x - 12, 262));
            flame.cubicTo(QPointF(x - 14, 250), QPointF(x - 4, 244 - 10 * flicker), QPointF(x, 236 - 10 * flicker));
            flame.cubicTo(QPointF(x + 4, 244 - 10 * flicker), QPointF(x + 14, 250), QPointF(x + 12, 262));
            flame.closeSubpath();
            p.setBrush(QColor(0xFFFF7043));
            p.drawPath(flame);
        }
        p.setBrush(metal);
        p.drawRoundedRect(QRectF(90, 264, 120, 10), 5, 5);
    }

private:
    bool m_dark;
    qreal m_phase = 0;
};
}  // namespace

KioskOrderAnimation::KioskOrderAnimation(QWidget *parent) : DialogCard(QStringLiteral("dlg.orderAnimation"), parent)
{
    const UiUtil::ThemeColors k = UiUtil::theme();
    setCardColor(k.dark ? QColor(0xFF222222) : QColor(Qt::white));
    setCornerRadius(24);
    setPadding(10, 0);
    column()->addWidget(new PreparingMark(k.dark, this), 0, Qt::AlignCenter);
}

CardDialog *KioskOrderAnimation::build(const KioskOrderAnimationAsk &, RouteOptions *options)
{
    options->barrierDismissible = false;
    return new KioskOrderAnimation();
}
