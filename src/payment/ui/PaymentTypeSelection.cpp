#include "payment/ui/PaymentTypeSelection.h"

#include "payment/PaymentDialogTexts.h"
#include "payment/ui/PaymentTypeButton.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
constexpr int kRowHeight = 60;
const QString kPaymentTypeSelectionName = QStringLiteral("dlg.tenderPicker");
}  // namespace

PaymentTypeSelection::PaymentTypeSelection(const QStringList &paymentTypes, int screenWidth, QWidget *parent)
    : DialogCard(kPaymentTypeSelectionName, parent)
{
    setCornerRadius(8);
    // One sixth of the screen stays free on each side.
    const int width = screenWidth - 2 * (screenWidth / 6);
    setFixedWidth(width);
    setPadding(16, 8);
    widthStrut(width);

    QLabel *heading = title(DisplayText(PaymentDialogTexts::chooseType, 18, colors().text), 18);
    QFont font = heading->font();
    font.setWeight(QFont::DemiBold);
    heading->setFont(font);

    auto pick = [this](const QString &tender) { return [this, tender] { answer(tender); }; };
    auto *grid = new QGridLayout();
    grid->setSpacing(8);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    auto *cash = new PaymentTypeButton(PaymentDialogTexts::cashLabel, pick(PaymentDialogTexts::cash), this);
    cash->setObjectName(nameOf(PaymentDialogTexts::cashLabel));
    auto *eftpos = new PaymentTypeButton(PaymentDialogTexts::eftpos, pick(PaymentDialogTexts::eftpos), this);
    eftpos->setObjectName(nameOf(PaymentDialogTexts::eftpos));
    grid->addWidget(cash, 0, 0, Qt::AlignCenter);
    grid->addWidget(eftpos, 0, 1, Qt::AlignCenter);
    for (int i = 0; i < paymentTypes.size(); ++i) {
        const QString &name = paymentTypes[i];
        TouchButton *b = greyButton(name, name, 16);
        b->setFixedHeight(kRowHeight);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        connect(b, &QPushButton::clicked, this, pick(name));
        grid->addWidget(b, 1 + i / 2, i % 2);
    }
    column()->addLayout(grid);

    TouchButton *cancel = greyButton(QStringLiteral("cancel"), PaymentDialogTexts::cancel, 16);
    cancel->setFixedHeight(kRowHeight);
    cancel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    connect(cancel, &QPushButton::clicked, this, [this] { answer(); });
    column()->addWidget(cancel);
}

CardDialog *PaymentTypeSelection::build(const TenderPickerAsk &ask, const QSize &screen, RouteOptions *options)
{
    options->barrierDismissible = true;
    return new PaymentTypeSelection(ask.paymentTypes, screen.width());
}
