#include "terminals/ui/RefundTenderDialog.h"

#include "platform/ui/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"
#include "terminals/RefundTender.h"
#include "terminals/TerminalTexts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
const QString kRefundTenderName = QStringLiteral("dlg.refundTender");
constexpr int kRefundTenderTextSize = 22;
constexpr int kButtonHeight = 56;
constexpr int kRefundTenderWidth = 560;
}  // namespace

RefundTenderDialog::RefundTenderDialog(const RefundTender &tender, QWidget *parent)
    : DialogCard(kRefundTenderName, parent)
{
    setCornerRadius(8);
    setPadding(24, 20);
    widthStrut(kRefundTenderWidth);

    QLabel *total = text(QStringLiteral("total"),
        DisplayText(tender.totalText(), kRefundTenderTextSize, colors().text, true), kRefundTenderTextSize);
    total->setAlignment(Qt::AlignCenter);
    column()->addWidget(total);

    auto pick = [this](RefundTender::Pick p) { answer(RefundTender::answer(p)); };
    auto *others = new QComboBox(this);
    others->setObjectName(nameOf(QStringLiteral("others")));
    others->setPlaceholderText(TerminalTexts::others);
    others->addItems(tender.paymentTypes());
    others->setCurrentIndex(-1);
    others->setMinimumHeight(kButtonHeight);
    QFont font = others->font();
    font.setPixelSize(18);
    others->setFont(font);
    connect(others, &QComboBox::textActivated, this, [pick](const QString &name) { pick({name, true}); });
    column()->addWidget(others);

    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(16);
    for (const auto &[id, label] : {std::pair{QStringLiteral("eftpos"), TerminalTexts::eftpos},
             std::pair{QStringLiteral("cash"), TerminalTexts::cash}}) {
        TouchButton *b = greyButton(id, label, 20);
        b->setFixedHeight(kButtonHeight);
        connect(b, &QPushButton::clicked, this, [pick, label = label] { pick({label, false}); });
        buttons->addWidget(b, 1);
    }
    column()->addLayout(buttons);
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
