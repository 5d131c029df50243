#include "till/ui/FastCashRows.h"

#include "platform/Money.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"
#include "till/ProductScreenState.h"
#include "till/TillTexts.h"
#include "shell/ui/InactiveTextButton.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace tp = TillPayTexts;

namespace {
constexpr int kRowHeight = 60;

void look(TouchButton *b, const QString &name)
{
    b->setObjectName(name);
    b->setFixedHeight(kRowHeight);
    b->setFontPixelSize(20);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    UiUtil::getButtonStyle().applyTo(b);
}

// The till runs the payment; a tap while another ticket action runs is ignored there.
std::function<void()> pays(ProductScreenState &till, const QString &tender, std::optional<double> value = std::nullopt)
{
    QPointer<ProductScreenState> self(&till);
    return [self, tender, value] {
        if (self) self->spawn(self->makePayment(tender, value), QStringLiteral("makePayment"));
    };
}
}  // namespace

namespace FastCashRows {

QWidget *build(ProductScreenState &till, bool portrait, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("till.fastCash"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(4);

    auto *amounts = new QHBoxLayout;
    amounts->setSpacing(4);
    for (int value : {5, 10, 20, 50}) {
        auto *b = new TouchButton(QStringLiteral(" $ %1").arg(value), box);
        look(b, QStringLiteral("till.fastCash.%1").arg(value));
        QObject::connect(b, &QPushButton::clicked, box, pays(till, tp::cash, double(value)));
        amounts->addWidget(b);
    }
    auto *other = new TouchButton(tp::other, box);
    look(other, QStringLiteral("till.fastCash.other"));
    QPointer<ProductScreenState> self(&till);
    QObject::connect(other, &QPushButton::clicked, box, [self] {
        if (self) self->spawn(self->otherCash(), QStringLiteral("otherCash"));
    });
    amounts->addWidget(other);
    column->addLayout(amounts);

    auto *whole = new QHBoxLayout;
    whole->setSpacing(4);
    auto *cash = new TouchButton(tp::fastCash, box);
    look(cash, QStringLiteral("till.fastCash.due"));
    QObject::connect(cash, &QPushButton::clicked, box, pays(till, tp::cash));
    whole->addWidget(cash);
    TouchButton *eftpos = nullptr;
    if (portrait) {
        eftpos = new InactiveTextButton(pays(till, tp::eftpos), tp::fastEftpos, kEftposLockSeconds, box);
    } else {
        eftpos = new TouchButton(tp::fastEftpos, box);
        QObject::connect(eftpos, &QPushButton::clicked, box, pays(till, tp::eftpos));
    }
    look(eftpos, QStringLiteral("till.fastEftpos"));
    whole->addWidget(eftpos);
    column->addLayout(whole);
    return box;
}

TouchButton *payButton(ProductScreenState &till, QWidget *parent)
{
    auto *pay = new TouchButton(tp::pay + QStringLiteral("$") + Money::text(till.amountDue()), parent);
    pay->setObjectName(QStringLiteral("till.pay"));
    pay->setFontPixelSize(22);
    const UiUtil::ThemeColors theme = UiUtil::theme();
    pay->setBackground(theme.warning);
    pay->setLabelColor(theme.onLight);
    pay->setRadius(5);
    QPointer<ProductScreenState> self(&till);
    QObject::connect(pay, &QPushButton::clicked, pay, [self] {
        if (self) self->spawn(self->clickToPay(), QStringLiteral("clickToPay"));
    });
    return pay;
}

}  // namespace FastCashRows
