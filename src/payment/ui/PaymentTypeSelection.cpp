#include "payment/ui/PaymentTypeSelection.h"

#include "payment/PaymentDialogTexts.h"
#include "payment/ui/PaymentTypeButton.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "shell/ui/UiUtil.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
constexpr int kRowHeight = 60;
const QString kPaymentTypeSelectionName = QStringLiteral("dlg.tenderPicker");
}  // namespace

PaymentTypeSelection::PaymentTypeSelection(const QStringList &paymentTypes, int screenWidth, QWidget *parent)
    : CardDialog(parent)
{
    const ThemeColors t = theme();
    setObjectName(kPaymentTypeSelectionName);
    setCardColor(t.dialogBackground);
    setCornerRadius(8);
    // One sixth of the screen stays free on each side.
    const int width = screenWidth - 2 * (screenWidth / 6);
    setFixedWidth(width);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    column->addItem(new QSpacerItem(width - 32, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));  // the hint's width

    QLabel *title = createLabel(DisplayText(PaymentDialogTexts::chooseType, 18, t.text), 18, t.text, this);
    title->setObjectName(kPaymentTypeSelectionName + QStringLiteral(".title"));
    QFont font = title->font();
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    column->addWidget(title);

    auto answer = [this](const QString &tender) { return [this, tender] { Navigator::close(this, tender); }; };
    auto *grid = new QGridLayout();
    grid->setSpacing(8);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    auto *cash = new PaymentTypeButton(PaymentDialogTexts::cashLabel, answer(PaymentDialogTexts::cash), this);
    cash->setObjectName(kPaymentTypeSelectionName + QLatin1Char('.') + PaymentDialogTexts::cashLabel);
    auto *eftpos = new PaymentTypeButton(PaymentDialogTexts::eftpos, answer(PaymentDialogTexts::eftpos), this);
    eftpos->setObjectName(kPaymentTypeSelectionName + QLatin1Char('.') + PaymentDialogTexts::eftpos);
    grid->addWidget(cash, 0, 0, Qt::AlignCenter);
    grid->addWidget(eftpos, 0, 1, Qt::AlignCenter);
    const ButtonStyle style = getButtonStyle();
    for (int i = 0; i < paymentTypes.size(); ++i) {
        const QString &name = paymentTypes[i];
        auto *b = new TouchButton(name, this);
        b->setObjectName(kPaymentTypeSelectionName + QLatin1Char('.') + name);
        style.applyTo(b);
        b->setFontPixelSize(16);
        b->setShrinkToFit(true);
        b->setFixedHeight(kRowHeight);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        connect(b, &QPushButton::clicked, this, answer(name));
        grid->addWidget(b, 1 + i / 2, i % 2);
    }
    column->addLayout(grid);

    auto *cancel = new TouchButton(PaymentDialogTexts::cancel, this);
    cancel->setObjectName(kPaymentTypeSelectionName + QStringLiteral(".cancel"));
    style.applyTo(cancel);
    cancel->setFontPixelSize(16);
    cancel->setFixedHeight(kRowHeight);
    cancel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    connect(cancel, &QPushButton::clicked, this, [this] { Navigator::close(this, QVariant()); });
    column->addWidget(cancel);
}

CardDialog *PaymentTypeSelection::build(const TenderPickerAsk &ask, const QSize &screen, RouteOptions *options)
{
    options->barrierDismissible = true;
    return new PaymentTypeSelection(ask.paymentTypes, screen.width());
}
