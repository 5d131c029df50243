#include "payment/ui/PaymentTenderPane.h"

#include "payment/PaymentTexts.h"
#include "payment/keypadEntry.h"
#include "payment/ui/PaymentScreen.h"
#include "payment/ui/PaymentTypeButton.h"
#include "payment/ui/paymentUi.h"
#include "sales/CurrencyRound.h"
#include "sales/Totals.h"
#include "shell/Config.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QVBoxLayout>

namespace pt = paymenttexts;

namespace {
constexpr int kPartWidth = 100;
constexpr int kPartHeight = 60;

QString actionId(TenderAction::Op op)
{
    using Op = TenderAction::Op;
    switch (op) {
    case Op::SplitTender: return QStringLiteral("splitTender");
    case Op::SplitBill: return QStringLiteral("splitBill");
    case Op::SplitItem: return QStringLiteral("splitItem");
    case Op::Drawer: return QStringLiteral("drawer");
    case Op::Voucher: return QStringLiteral("voucher");
    case Op::PrintBill: return QStringLiteral("printBill");
    case Op::CashOut: return QStringLiteral("cashOut");
    case Op::WalletPoints: return QStringLiteral("walletPoints");
    case Op::MembershipDiscounts: return QStringLiteral("membershipDiscounts");
    }
    return {};
}
}  // namespace

PaymentTenderPane::PaymentTenderPane(PaymentScreen *screen, QWidget *parent) : QWidget(parent), m_screen(screen)
{
    setObjectName(screen->nameOf(QStringLiteral("tenderPane")));
    PaymentScreenState *state = screen->state();
    const QColor ink = screen->colors().text;
    const QColor dim = paymentui::dimmed(ink);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto *inner = new QWidget();
    scroll->setWidget(inner);
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(0);
    column->addStretch(1);

    m_parts = new QWidget(inner);
    m_parts->setObjectName(screen->nameOf(QStringLiteral("splitParts")));
    new QVBoxLayout(m_parts);
    m_parts->layout()->setContentsMargins(0, 0, 0, 10);
    column->addWidget(m_parts);

    column->addWidget(paymentui::text(QStringLiteral("Tendered Amount"), 25, dim, inner), 0, Qt::AlignHCenter);
    m_tendered = new TouchButton(QString(), inner);
    m_tendered->setObjectName(screen->nameOf(QStringLiteral("tenderedAmount")));
    m_tendered->setBackground(Qt::transparent);
    m_tendered->setLabelColor(ink);
    m_tendered->setFontPixelSize(50);
    connect(m_tendered, &QPushButton::clicked, this,
        [this, state] { m_screen->run(state->tenderedAmountTapped(), QStringLiteral("tenderedAmount")); });
    column->addWidget(m_tendered, 0, Qt::AlignHCenter);

    column->addWidget(paymentui::text(QStringLiteral("Total Amount to Pay"), 25, dim, inner), 0, Qt::AlignHCenter);
    column->addSpacing(3);
    m_due = paymentui::text(QString(), 50, ink, inner, true);
    m_due->setObjectName(screen->nameOf(QStringLiteral("due")));
    column->addWidget(m_due, 0, Qt::AlignHCenter);
    column->addSpacing(20);

    auto *tenders = new QHBoxLayout();
    tenders->addStretch(1);
    auto *cash = new PaymentTypeButton(
        QStringLiteral("CASH"),
        [this, state] { m_screen->run(state->cashTapped(), QStringLiteral("cashTapped")); }, inner);
    cash->setObjectName(screen->nameOf(QStringLiteral("tender.cash")));
    auto *eftpos = new PaymentTypeButton(
        QStringLiteral("EFTPOS"), [state] { state->eftposTapped(); }, inner);
    eftpos->setObjectName(screen->nameOf(QStringLiteral("tender.eftpos")));
    m_others = new TouchButton(QStringLiteral("OTHERS"), inner);
    m_others->setObjectName(screen->nameOf(QStringLiteral("tender.others")));
    UiUtil::getButtonStyle().applyTo(m_others);
    m_others->setMaximumSize(145, 60);
    m_others->setMinimumHeight(60);
    m_othersMenu = new QMenu(m_others);
    m_othersMenu->setObjectName(screen->nameOf(QStringLiteral("tender.others.menu")));
    // popup(), not exec(): the menu never runs an event loop of its own.
    connect(m_others, &QPushButton::clicked, this, [this] {
        m_othersMenu->popup(m_others->mapToGlobal(QPoint(0, m_others->height())));
    });
    tenders->addWidget(cash);
    tenders->addWidget(eftpos);
    tenders->addWidget(m_others);
    tenders->addStretch(1);
    column->addLayout(tenders);
    column->addSpacing(30);

    column->addWidget(paymentui::text(QStringLiteral("Quick Cash Payments"), 16, dim, inner), 0, Qt::AlignHCenter);
    column->addSpacing(20);
    auto *quick = new QHBoxLayout();
    quick->addStretch(1);
    // The blank after the sign in the first label only is how it reads.
    const std::pair<const char *, const char *> amounts[] = {{" 50", "50"}, {"20", "20"}, {"10", "10"}, {"5", "5"}};
    for (const auto &[label, amount] : amounts) {
        const QString value = QString::fromLatin1(amount);
        auto *b = new PaymentTypeButton2(
            Config::currency() + QString::fromLatin1(label),
            [this, state, value] { m_screen->run(state->quickCash(value), QStringLiteral("quickCash")); }, inner);
        b->setObjectName(screen->nameOf(QStringLiteral("quickCash.") + value));
        quick->addWidget(b);
    }
    quick->addStretch(1);
    column->addLayout(quick);
    column->addSpacing(30);

    // Wider than the pane, the row scrolls sideways rather than wrap.
    auto *actionScroll = new QScrollArea(inner);
    actionScroll->setObjectName(screen->nameOf(QStringLiteral("actionRow")));
    actionScroll->setFrameShape(QFrame::NoFrame);
    actionScroll->setWidgetResizable(true);
    actionScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    actionScroll->setFixedHeight(PaymentTypeButton2::kHeight + 16);
    m_actions = new QWidget();
    m_actionRow = new QHBoxLayout(m_actions);
    m_actionRow->setContentsMargins(0, 0, 0, 0);
    m_actionRow->setSpacing(5);
    actionScroll->setWidget(m_actions);
    column->addWidget(actionScroll);
    column->addStretch(1);
}

void PaymentTenderPane::render()
{
    const PaymentScreenState &s = *m_screen->state();
    m_tendered->setText(Config::currency() + UiUtil::currencyRound(s.tenderName, keypadentry::shownValue(s.amountEntry)));
    m_due->setText(QStringLiteral("$") + UiUtil::currencyRound(s.tenderName, s.amountDue()));
    renderSplitParts();
    renderOthers();
    renderActions();
}

void PaymentTenderPane::renderSplitParts()
{
    const PaymentScreenState &s = *m_screen->state();
    QLayout *column = m_parts->layout();
    while (QLayoutItem *item = column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_parts->setVisible(!s.paymentSplits.empty());
    if (s.paymentSplits.empty()) return;
    const QColor dim = paymentui::dimmed(m_screen->colors().text);
    column->addWidget(paymentui::text(QStringLiteral("Splitted payments"), 21, dim, m_parts));
    auto *grid = new QWidget(m_parts);
    auto *cells = new QGridLayout(grid);
    cells->setContentsMargins(0, 4, 0, 0);
    cells->setSpacing(6);
    const int perRow = std::max(1, (m_screen->width() * 6 / 10 - 20) / (kPartWidth + 6));
    PaymentScreenState *state = m_screen->state();
    for (int i = 0; i < int(s.paymentSplits.size()); ++i) {
        const PaymentSplitModel &part = s.paymentSplits[i];
        auto *b = new TouchButton(QStringLiteral("$") + utils::fixed2(part.splitted_value), grid);
        b->setObjectName(m_screen->nameOf(QStringLiteral("splitPart.") + QString::number(i)));
        b->setFixedSize(kPartWidth, kPartHeight);
        b->setFontPixelSize(20);
        b->setShrinkToFit(true);
        UiUtil::ButtonStyle look = UiUtil::getButtonStyle();
        if (part.paid) look = look.withBackground(UiUtil::withOpacity(m_screen->colors().success, 0.5));
        else if (part.selected) look = look.withBackground(m_screen->colors().warning);
        look.applyTo(b);
        b->setEnabled(!part.paid);
        connect(b, &QPushButton::clicked, this, [state, i] { state->selectSplitPart(i); });
        cells->addWidget(b, i / perRow, i % perRow);
    }
    column->addWidget(grid);
}

void PaymentTenderPane::renderOthers()
{
    m_othersMenu->clear();
    PaymentScreenState *state = m_screen->state();
    for (const PaymentTypeObject &type : state->paymentTypes) {
        QAction *a = m_othersMenu->addAction(type.name);
        a->setParent(m_othersMenu);
        a->setObjectName(m_screen->nameOf(QStringLiteral("tender.others.") + type.name));
        const QString name = type.name;
        connect(a, &QAction::triggered, this, [state, name] { state->otherTapped(name); });
    }
}

void PaymentTenderPane::renderActions()
{
    while (QLayoutItem *item = m_actionRow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    PaymentScreenState *state = m_screen->state();
    m_actionRow->addStretch(1);
    for (const TenderAction &action : state->tenderActions()) {
        if (!PaymentScreenState::hasOperation(action.op)) continue;
        auto *b = new PaymentTypeButton2(
            action.label, [this, state, op = action.op] {
                using Op = TenderAction::Op;
                if (op == Op::Drawer) m_screen->run(state->drawerTapped(), QStringLiteral("drawer"));
                else if (op == Op::PrintBill) m_screen->run(state->printTo(), QStringLiteral("printTo"));
                else if (op == Op::CashOut) m_screen->run(state->cashOutTapped(), QStringLiteral("cashOut"));
                else if (op == Op::SplitTender) m_screen->run(state->splitTender(), QStringLiteral("splitTender"));
                else if (op == Op::SplitBill) m_screen->run(state->splitBillClicked(), QStringLiteral("splitBill"));
                else if (op == Op::SplitItem) m_screen->run(state->splitOrder(), QStringLiteral("splitItem"));
                else if (op == Op::Voucher) m_screen->run(state->getVoucherCode(), QStringLiteral("getVoucherCode"));
                else if (op == Op::WalletPoints) m_screen->run(state->redeemWalletPoints(), QStringLiteral("redeemWalletPoints"));
                else if (op == Op::MembershipDiscounts)
                    m_screen->run(state->membershipDiscounts(), QStringLiteral("membershipDiscounts"));
            },
            m_actions);
        b->setObjectName(m_screen->nameOf(QStringLiteral("action.") + actionId(action.op)));
        m_actionRow->addWidget(b);
    }
    m_actionRow->addStretch(1);
}
