#include "payment/ui/PaymentKeypadCard.h"

#include "payment/PaymentTexts.h"
#include "payment/keypadEntry.h"
#include "payment/ui/PaymentScreen.h"
#include "payment/ui/PaymentTypeButton.h"
#include "payment/ui/paymentUi.h"
#include "sales/CurrencyRound.h"
#include "shell/Config.h"
#include "shell/ui/UiUtil.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace pt = paymenttexts;

namespace {

}  // namespace

PaymentKeypadCard::PaymentKeypadCard(PaymentScreen *screen, QWidget *parent) : QWidget(parent), m_screen(screen)
{
    setObjectName(screen->nameOf(QStringLiteral("keypad")));
    UiUtil::markOwnKeys(this);
    PaymentScreenState *state = screen->state();
    const QColor ink = screen->colors().text;
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_card = new QFrame(this);
    m_card->setObjectName(screen->nameOf(QStringLiteral("keypad.card")));
    m_card->setAutoFillBackground(true);
    m_card->setStyleSheet(QStringLiteral("#%1 { border-radius: 8px; background: %2; }")
                              .arg(m_card->objectName(), screen->colors().card.name()));
    outer->addWidget(m_card, 0, Qt::AlignCenter);

    auto *column = new QVBoxLayout(m_card);
    column->setContentsMargins(12, 8, 12, 12);
    column->setSpacing(6);

    auto *head = new QHBoxLayout();
    m_tender = paymentui::text(QString(), 20, ink, m_card);
    m_tender->setObjectName(screen->nameOf(QStringLiteral("keypad.tender")));
    head->addWidget(m_tender);
    head->addStretch(1);
    auto *close = new QToolButton(m_card);
    close->setObjectName(screen->nameOf(QStringLiteral("keypad.close")));
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setIconSize(QSize(24, 24));
    close->setFixedSize(44, 44);
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, [state] { state->closeKeypad(); });
    head->addWidget(close);
    column->addLayout(head);

    auto *amounts = new QHBoxLayout();
    m_selected = paymentui::text(QString(), 20, ink, m_card);
    m_selected->setObjectName(screen->nameOf(QStringLiteral("keypad.selected")));
    amounts->addWidget(m_selected);
    auto *divider = new QFrame(m_card);
    divider->setFrameShape(QFrame::VLine);
    m_divider = divider;
    amounts->addWidget(m_divider);
    m_amount = paymentui::text(QString(), 40, ink, m_card);
    m_amount->setObjectName(screen->nameOf(QStringLiteral("keypad.amount")));
    amounts->addWidget(m_amount);
    amounts->addStretch(1);
    column->addLayout(amounts);

    // Fixed amounts, whatever is due.
    auto *quick = new QHBoxLayout();
    quick->setSpacing(4);
    for (const char *amount : {"50", "20", "10", "5"}) {
        const QString value = QString::fromLatin1(amount);
        auto *key = new PaymentNumberButton2(
            Config::currency() + value, [state, value] { state->quickKey(value); }, {}, m_card);
        key->setObjectName(screen->nameOf(QStringLiteral("keypad.quick.") + value));
        quick->addWidget(key, 1);
        m_quickKeys << key;
    }
    m_split = new PaymentNumberButton2(
        pt::splitKey, [this, state] { m_screen->run(state->splitKey(), QStringLiteral("splitKey")); },
        [state] { state->splitKeyLongPress(); }, m_card);
    m_split->setObjectName(screen->nameOf(QStringLiteral("keypad.split")));
    quick->addWidget(m_split, 1);
    m_quickKeys << m_split;
    column->addLayout(quick);

    auto *digits = new QGridLayout();
    digits->setSpacing(0);
    const QStringList keys{"1", "2", "3", "4", "5", "6", "7", "8", "9", "00", "0", "."};
    for (int i = 0; i < keys.size(); ++i) {
        const QString label = keys[i];
        auto *key = new PaymentNumberButton3(
            label, [state, label] { state->incrementPay(label); }, m_card);
        key->setObjectName(screen->nameOf(QStringLiteral("keypad.") + label));
        digits->addWidget(key, i / 3, i % 3);
    }
    column->addLayout(digits, 1);

    auto *actions = new QHBoxLayout();
    actions->setSpacing(0);
    auto *back = new PaymentOtherButton(
        pt::backKey, [state] { state->clearOneStep(); }, PaymentKeyColors::key(), 0, m_card);
    back->setObjectName(screen->nameOf(QStringLiteral("keypad.back")));
    auto *clear = new PaymentOtherButton(
        pt::clearKey, [state] { state->clear(); }, screen->colors().danger,
        PaymentOtherButton::kDefaultLockSeconds, m_card);
    clear->setObjectName(screen->nameOf(QStringLiteral("keypad.clear")));
    auto *ok = new PaymentOtherButton(
        pt::okKey, [this, state] { m_screen->run(state->ok(), QStringLiteral("ok")); },
        screen->colors().success, PaymentOtherButton::kDefaultLockSeconds, m_card);
    ok->setObjectName(screen->nameOf(QStringLiteral("keypad.ok")));
    actions->addWidget(back, 1);
    actions->addWidget(clear, 1);
    actions->addWidget(ok, 1);
    column->addLayout(actions);
}

void PaymentKeypadCard::showEvent(QShowEvent *event)
{
    // The keys took their screen-wide minimum as they were shown (before
    // this): five of them share the card's width instead.
    for (QWidget *key : m_quickKeys) key->setMinimumWidth(0);
    QWidget::showEvent(event);
}

void PaymentKeypadCard::render()
{
    const PaymentScreenState &s = *m_screen->state();
    const QSize screen = m_screen->size();
    const int width = m_screen->isPortrait() ? screen.width() : int(screen.width() * 0.37);
    m_card->setFixedSize(width, int(screen.height() * 0.7));
    m_tender->setText(s.tenderName);
    m_split->setText(s.rememberedSplitAmount == u"0" ? pt::splitKey : s.rememberedSplitAmount);
    const bool picked = !s.selection.empty();
    m_selected->setVisible(picked);
    m_divider->setVisible(picked);
    m_selected->setText(QStringLiteral("$") + s.selectedAmount);
    m_amount->setText(QStringLiteral("$") + UiUtil::currencyRound(s.tenderName, keypadentry::shownValue(s.amountEntry)));
}
