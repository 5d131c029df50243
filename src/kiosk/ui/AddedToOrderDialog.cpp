#include "kiosk/ui/AddedToOrderDialog.h"

#include "kiosk/KioskTexts.h"
#include "kiosk/ui/DrawnIn.h"
#include "shell/ui/UiUtil.h"
#include "platform/DisplayText.h"
#include "platform/ui/Navigator.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {
// The project ships no animation file: a green ring and tick drawn in as it
// opens, 70 x 70 as the animation was.
class TickMark : public DrawnIn {
public:
    explicit TickMark(QWidget *parent) : DrawnIn(QSize(70, 70), 450, parent) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor green(0xFF43A047);
        p.setPen(QPen(green, 5, Qt::SolidLine, Qt::RoundCap));
        const QRectF ring = QRectF(rect()).adjusted(5, 5, -5, -5);
        p.drawArc(ring, 90 * 16, -int(360 * 16 * done()));
        if (done() < 0.5) return;
        const qreal t = (done() - 0.5) * 2;
        const QPointF a(20, 36), b(31, 47), c(51, 25);
        QPainterPath tick(a);
        if (t < 0.4) {
            tick.lineTo(a + (b - a) * (t / 0.4));
        } else {
            tick.lineTo(b);
            tick.lineTo(b + (c - b) * ((t - 0.4) / 0.6));
        }
        p.drawPath(tick);
    }

};
}  // namespace

AddedToOrderDialog::AddedToOrderDialog(QWidget *parent) : DialogCard(QStringLiteral("dlg.addedToOrder"), parent)
{
    const UiUtil::ThemeColors k = UiUtil::theme();
    setCardColor(k.kioskPanel);
    setCornerRadius(16);
    setPadding(30, 12);
    column()->addWidget(new TickMark(this), 0, Qt::AlignHCenter);
    QLabel *label = text(QStringLiteral("text"), DisplayText(KioskTexts::addedToOrder), 22, k.text);
    label->setAlignment(Qt::AlignCenter);
    column()->addWidget(label);
}

CardDialog *AddedToOrderDialog::build(const AddedToOrderAsk &, RouteOptions *options)
{
    options->barrierDismissible = false;
    return new AddedToOrderDialog();
}
