#include "payment/ui/PaymentFlowScreen.h"

#include "payment/PaymentTexts.h"
#include "payment/ui/PaymentTypeButton.h"
#include "payment/ui/paymentUi.h"
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/Config.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QStackedLayout>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace pt = paymenttexts;

namespace {
const QString drawerSettingsRoute = QStringLiteral("/DrawerSettings");
const QString paymentSettingsRoute = QStringLiteral("/PaymentSettingsScreen");
const char *const kQuickAmounts[] = {"50", "20", "10", "5"};
}  // namespace

PaymentFlowScreen::PaymentFlowScreen(std::optional<QString> customerId, QWidget *parent)
    : Page(QStringLiteral("paymentFlow"), parent), m_controller(std::make_unique<PaymentFlowController>(std::move(customerId)))
{
    m_stack = new QStackedLayout(content());
    auto *busyBox = new QWidget(content());
    auto *busyColumn = new QVBoxLayout(busyBox);
    auto *busy = name(new QProgressBar(busyBox), QStringLiteral("loading"));
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedSize(220, 8);
    busyColumn->addWidget(busy, 0, Qt::AlignCenter);
    m_stack->addWidget(busyBox);
    m_tenderPanel = buildTenderPanel();
    m_keypadPanel = buildKeypadPanel();
    m_stack->addWidget(m_tenderPanel);
    m_stack->addWidget(m_keypadPanel);

    connect(m_controller.get(), &ScreenController::changed, this, &PaymentFlowScreen::render);
    render();
    QTimer::singleShot(0, this, [this] { m_controller->spawn(m_controller->loadData(), QStringLiteral("loadData")); });
}

PaymentFlowScreen::~PaymentFlowScreen() = default;

PaymentFlowScreen *PaymentFlowScreen::fromArguments(const QJsonObject &arguments)
{
    const QJsonValue id = arguments.value(QStringLiteral("customerId"));
    return new PaymentFlowScreen(id.isString() ? std::optional<QString>(id.toString()) : std::nullopt);
}

QWidget *PaymentFlowScreen::buildTenderPanel()
{
    PaymentFlowController *c = m_controller.get();
    const QColor ink = colors().text;
    const QColor dim = paymentui::dimmed(ink);
    auto *panel = name(new QScrollArea(content()), QStringLiteral("tenderPanel"));
    panel->setWidgetResizable(true);
    panel->setFrameShape(QFrame::NoFrame);
    auto *inner = new QWidget();
    panel->setWidget(inner);
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(0);
    column->addStretch(1);

    column->addWidget(paymentui::text(pt::tenderedAmount, 25, dim, inner), 0, Qt::AlignHCenter);
    m_tendered = name(new TouchButton(QString(), inner), QStringLiteral("amount"));
    m_tendered->setBackground(Qt::transparent);
    m_tendered->setLabelColor(ink);
    m_tendered->setFontPixelSize(50);
    connect(m_tendered, &QPushButton::clicked, this, [c] { c->spawn(c->amountTapped(), QStringLiteral("amountTapped")); });
    column->addWidget(m_tendered, 0, Qt::AlignHCenter);
    column->addWidget(paymentui::text(pt::totalToPay, 25, dim, inner), 0, Qt::AlignHCenter);
    column->addSpacing(20);

    auto *tenders = new QHBoxLayout();
    tenders->setSpacing(6);
    tenders->addStretch(1);
    tenders->addWidget(name(new PaymentTypeButton(
                                QStringLiteral("CASH"), [c] { c->chooseTender(QStringLiteral("Cash")); }, inner),
        QStringLiteral("tender.cash")));
    tenders->addWidget(name(new PaymentTypeButton(
                                QStringLiteral("EFTPOS"), [c] { c->chooseTender(QStringLiteral("EFTPOS")); }, inner),
        QStringLiteral("tender.eftpos")));
    m_others = name(new TouchButton(QStringLiteral("OTHERS"), inner), QStringLiteral("tender.others"));
    UiUtil::getButtonStyle().applyTo(m_others);
    m_others->setMaximumSize(145, 60);
    m_others->setMinimumHeight(60);
    m_othersMenu = name(new QMenu(m_others), QStringLiteral("tender.others.menu"));
    // popup(), not exec(): the menu never runs an event loop of its own.
    connect(m_others, &QPushButton::clicked, this,
        [this] { m_othersMenu->popup(m_others->mapToGlobal(QPoint(0, m_others->height()))); });
    tenders->addWidget(m_others);
    tenders->addStretch(1);
    column->addLayout(tenders);
    column->addSpacing(30);

    column->addWidget(paymentui::text(pt::quickCashPayments, 16, dim, inner), 0, Qt::AlignHCenter);
    column->addSpacing(20);
    auto *quick = new QHBoxLayout();
    quick->setSpacing(6);
    quick->addStretch(1);
    for (const char *amount : kQuickAmounts) {
        const QString value = QString::fromLatin1(amount);
        // The blank after the sign in the first label only is how it reads.
        const QString label = Config::currency() + (value == u"50" ? QStringLiteral(" 50") : value);
        quick->addWidget(name(new PaymentTypeButton2(
                                  label, [this, c, value] { run(c->quickCash(value), QStringLiteral("quickCash")); }, inner),
            QStringLiteral("quickCash.") + value));
    }
    m_customer = name(new PaymentTypeButton2(
                          QString(), [c] { c->spawn(c->selectCustomer(), QStringLiteral("selectCustomer")); }, inner),
        QStringLiteral("customer"));
    quick->addWidget(m_customer);
    quick->addWidget(name(new PaymentTypeButton2(
                              pt::drawer, [this, c] { run(c->drawerTapped(), QStringLiteral("drawerTapped")); }, inner),
        QStringLiteral("drawer")));
    quick->addStretch(1);
    column->addLayout(quick);
    column->addStretch(1);
    return panel;
}

QWidget *PaymentFlowScreen::buildKeypadPanel()
{
    PaymentFlowController *c = m_controller.get();
    const QColor ink = colors().text;
    auto *panel = name(new QWidget(content()), QStringLiteral("keypadPanel"));
    auto *outer = new QVBoxLayout(panel);
    auto *card = name(new QFrame(panel), QStringLiteral("keypad.card"));
    card->setStyleSheet(QStringLiteral("#%1 { border-radius: 8px; background: %2; }")
                            .arg(card->objectName(), colors().card.name()));
    card->setMinimumSize(420, 520);
    card->setMaximumWidth(520);
    outer->addWidget(card, 0, Qt::AlignCenter);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(12, 8, 12, 12);
    column->setSpacing(6);

    auto *head = new QHBoxLayout();
    m_keypadTender = name(paymentui::text(QString(), 20, ink, card), QStringLiteral("keypad.tender"));
    head->addWidget(m_keypadTender);
    head->addStretch(1);
    auto *close = name(new QToolButton(card), QStringLiteral("keypad.close"));
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setIconSize(QSize(24, 24));
    close->setFixedSize(44, 44);
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, [c] { c->closeKeypad(); });
    head->addWidget(close);
    column->addLayout(head);

    m_keypadAmount = name(paymentui::text(QString(), 40, ink, card), QStringLiteral("keypad.amount"));
    column->addWidget(m_keypadAmount);

    auto *quick = new QHBoxLayout();
    quick->setSpacing(4);
    for (const char *amount : kQuickAmounts) {
        const QString value = QString::fromLatin1(amount);
        quick->addWidget(name(new PaymentNumberButton2(
                                  Config::currency() + value, [c, value] { c->quickKey(value); }, {}, card),
                             QStringLiteral("keypad.quick.") + value),
            1);
    }
    column->addLayout(quick);

    auto *digits = new QGridLayout();
    digits->setSpacing(0);
    const QStringList keys{"1", "2", "3", "4", "5", "6", "7", "8", "9", "00", "0", "."};
    for (int i = 0; i < keys.size(); ++i) {
        const QString label = keys[i];
        digits->addWidget(name(new PaymentNumberButton3(
                                   label, [c, label] { c->incrementPay(label); }, card),
                              QStringLiteral("keypad.") + label),
            i / 3, i % 3);
    }
    column->addLayout(digits, 1);

    auto *actions = new QHBoxLayout();
    actions->setSpacing(0);
    actions->addWidget(name(new PaymentOtherButton(
                                pt::backKey, [c] { c->clearOneStep(); }, PaymentKeyColors::key(),
                                PaymentOtherButton::kDefaultLockSeconds, card),
                           QStringLiteral("keypad.back")),
        1);
    actions->addWidget(name(new PaymentOtherButton(
                                pt::clearKey, [c] { c->clear(); }, colors().danger,
                                PaymentOtherButton::kDefaultLockSeconds, card),
                           QStringLiteral("keypad.clear")),
        1);
    actions->addWidget(name(new PaymentOtherButton(
                                pt::okKey, [this, c] { run(c->ok(), QStringLiteral("ok")); },
                                colors().success, PaymentOtherButton::kDefaultLockSeconds, card),
                           QStringLiteral("keypad.ok")),
        1);
    column->addLayout(actions);
    return panel;
}

void PaymentFlowScreen::render()
{
    const PaymentFlowController &c = *m_controller;
    if (c.loading) {
        m_stack->setCurrentIndex(0);
        return;
    }
    m_stack->setCurrentWidget(c.keypadVisible ? m_keypadPanel : m_tenderPanel);
    const QString amount = Config::currency() + c.amountText;
    m_tendered->setText(amount);
    m_keypadAmount->setText(amount);
    m_keypadTender->setText(c.tenderName);
    m_customer->setText(c.customerLabel());

    m_othersMenu->clear();
    PaymentFlowController *controller = m_controller.get();
    for (const PaymentTypeObject &type : c.paymentTypes) {
        QAction *a = m_othersMenu->addAction(type.name);
        a->setParent(m_othersMenu);
        a->setObjectName(nameOf(QStringLiteral("tender.others.") + type.name));
        const QString tender = type.name;
        connect(a, &QAction::triggered, this, [controller, tender] { controller->chooseTender(tender); });
    }
}

void PaymentFlowScreen::run(QCoro::Task<PaymentFlowNext> task, const QString &what)
{
    ::spawn([](QPointer<PaymentFlowScreen> self, QCoro::Task<PaymentFlowNext> t) -> QCoro::Task<void> {
        const PaymentFlowNext next = co_await std::move(t);
        if (self) self->follow(next);
    }(this, std::move(task)),
        QStringLiteral("PaymentFlowScreen.") + what);
}

void PaymentFlowScreen::follow(const PaymentFlowNext &next)
{
    Navigator *nav = Navigator::of(this);
    if (next.drawerSettings && nav) ::spawn(nav->pushNamed(drawerSettingsRoute), QStringLiteral("PaymentFlowScreen.drawerSettings"));
    if (!next.result) return;
    // The settings page opens on the navigator beneath, once this screen has gone.
    if (next.paymentSettings && nav) ::spawn(nav->pushNamed(paymentSettingsRoute), QStringLiteral("PaymentFlowScreen.paymentSettings"));
    Navigator::close(this, QVariant::fromValue(*next.result));
}

void PaymentFlowScreen::back()
{
    m_controller->back();
    Navigator::close(this);
}

void PaymentFlowScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        back();
        return;
    }
    Page::keyPressEvent(event);
}
