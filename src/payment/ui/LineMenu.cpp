#include "payment/ui/LineMenu.h"

#include "payment/DiscountTexts.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"

#include <QFrame>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
const QString kName = QStringLiteral("dlg.lineMenu");
}  // namespace

LineMenu::LineMenu(QWidget *parent) : CardDialog(parent)
{
    const ThemeColors t = theme();
    setObjectName(kName);
    setCardColor(t.dialogBackground);
    setCornerRadius(8);
    setFixedWidth(280);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(0);
    const QString labels[] = {discounttexts::menuDiscount, discounttexts::menuVoid, discounttexts::menuChangePrice};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            auto *divider = new QFrame(this);
            divider->setFrameShape(QFrame::HLine);
            divider->setStyleSheet(QStringLiteral("color:%1;").arg(color(Colors::grey).name()));
            column->addWidget(divider);
        }
        auto *b = new TouchButton(labels[i], this);
        b->setObjectName(kName + QLatin1Char('.') + QString::number(i + 1));
        b->setBackground(Qt::transparent);
        b->setLabelColor(t.text);
        b->setFontPixelSize(18);
        b->setMinimumHeight(52);
        const int choice = i + 1;
        connect(b, &QPushButton::clicked, this, [this, choice] { Navigator::close(this, choice); });
        column->addWidget(b);
    }
}

CardDialog *LineMenu::build(const DialogRequest &, RouteOptions *options)
{
    options->barrierDismissible = true;
    return new LineMenu();
}
