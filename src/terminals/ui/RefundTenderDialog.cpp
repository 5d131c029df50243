#include "terminals/ui/RefundTenderDialog.h"

#include "platform/ui/CardDialog.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"
#include "terminals/RefundTender.h"
#include "terminals/TerminalTexts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
const QString kName = QStringLiteral("dlg.refundTender");
constexpr int kRefundTenderTextSize = 22;
constexpr int kButtonHeight = 56;
constexpr int kRefundTenderWidth = 560;
}  // namespace

RefundTenderDialog::RefundTenderDialog(const RefundTender &tender, QWidget *parent) : CardDialog(parent)
{
    const ThemeColors t = theme();
    setObjectName(kName);
    setCardColor(t.dialogBackground);
    setCornerRadius(8);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(20);
    // The navigator centres a dialog by its size hint: the width goes into it.
    column->addItem(new QSpacerItem(kRefundTenderWidth - 48, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));

    QLabel *total = createLabel(DisplayText(tender.totalText(), kRefundTenderTextSize, t.text, true), kRefundTenderTextSize, t.text, this);
    total->setObjectName(kName + QStringLiteral(".total"));
    total->setAlignment(Qt::AlignCenter);
    column->addWidget(total);

    auto pick = [this](RefundTender::Pick p) { Navigator::close(this, RefundTender::answer(p)); };
    auto *others = new QComboBox(this);
    others->setObjectName(kName + QStringLiteral(".others"));
    others->setPlaceholderText(TerminalTexts::others);
    others->addItems(tender.paymentTypes());
    others->setCurrentIndex(-1);
    others->setMinimumHeight(kButtonHeight);
    QFont font = others->font();
    font.setPixelSize(18);
    others->setFont(font);
    connect(others, &QComboBox::textActivated, this, [pick](const QString &name) { pick({name, true}); });
    column->addWidget(others);

    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(16);
    const ButtonStyle style = getButtonStyle();
    for (const auto &[id, label] : {std::pair{QStringLiteral("eftpos"), TerminalTexts::eftpos},
             std::pair{QStringLiteral("cash"), TerminalTexts::cash}}) {
        auto *b = new TouchButton(label, this);
        b->setObjectName(kName + QLatin1Char('.') + id);
        style.applyTo(b);
        b->setFontPixelSize(20);
        b->setFixedHeight(kButtonHeight);
        connect(b, &QPushButton::clicked, this, [pick, label = label] { pick({label, false}); });
        buttons->addWidget(b, 1);
    }
    column->addLayout(buttons);
}

QCoro::Task<std::optional<RefundTender::Pick>> RefundTenderDialogs::pick(RefundTender *tender)
{
    Navigator *nav = Navigator::root();
    if (!nav || !tender) {
        qWarning("No window to show the refund's tender dialog on");
        co_return std::nullopt;
    }
    RouteOptions options;
    options.barrierDismissible = true;
    const QVariant answer = co_await nav->showDialog(new RefundTenderDialog(*tender), options);
    co_return RefundTender::read(answer);
}
