#include "kiosk/ui/PointsOfferDialog.h"

#include "kiosk/KioskTexts.h"

namespace {
// Only the numbers are set in bold.
QList<KioskTextRun> offerText(qint64 usable, qint64 needed)
{
    return {{KioskTexts::pointsHave}, {QString::number(usable), true}, {KioskTexts::pointsOfWhich},
        {QString::number(needed), true}, {KioskTexts::pointsFree + KioskTexts::pointsProceed}};
}
}  // namespace

PointsOfferDialog::PointsOfferDialog(qint64 usable, qint64 needed, QWidget *parent)
    : KioskQuestionDialog(QStringLiteral("dlg.points"), offerText(usable, needed), false, true, parent)
{
}

CardDialog *PointsOfferDialog::build(const PointsOfferAsk &ask, RouteOptions *)
{
    return new PointsOfferDialog(ask.usablePoints, ask.pointsNeeded);
}
