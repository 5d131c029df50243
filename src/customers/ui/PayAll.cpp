#include "customers/ui/PayAll.h"

#include "customers/AccountTexts.h"
#include "customers/PayAllController.h"
#include "platform/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/Spawn.h"
#include "platform/ui/TouchButton.h"

#include <QPainter>
#include <QPixmap>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace at = accounttexts;

namespace {
// The money mark before the amount.
QIcon money(const QColor &ink)
{
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 3));
    p.drawEllipse(QRectF(4, 4, 40, 40));
    QFont font = p.font();
    font.setPixelSize(28);
    font.setBold(true);
    p.setFont(font);
    p.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("$"));
    return QIcon(pixmap);
}
}  // namespace

PayAll::PayAll(const PayAllAsk &ask, QWidget *parent)
    : DialogCard(QStringLiteral("dlg.payAll"), parent), m_controller(new PayAllController(ask.tickets, ask.customerId, this))
{
    const UiUtil::ThemeColors &t = colors();
    setCornerRadius(8);
    setFixedWidth(460);
    column()->setContentsMargins(20, 8, 8, 20);
    column()->setSpacing(14);

    auto *top = new QHBoxLayout();
    m_credit = text(QStringLiteral("credit"), DisplayText(QString()), 20);
    top->addWidget(m_credit, 1);
    TouchButton *close = closeIcon(t.text, 24);
    close->setFixedSize(40, 40);
    top->addWidget(close);
    column()->addLayout(top);

    m_amount = field(QStringLiteral("amount"), at::amount, true);
    m_amount->setMinimumHeight(48);
    m_amount->addAction(money(t.text), QLineEdit::LeadingPosition);
    connect(m_amount, &QLineEdit::textChanged, this, [this](const QString &text) { m_controller->amountText = text; });
    column()->addWidget(m_amount);

    auto *row = new QHBoxLayout();
    row->setSpacing(10);
    TouchButton *others = greyButton(QStringLiteral("others"), at::others);
    TouchButton *eftpos = greyButton(QStringLiteral("eftpos"), at::eftpos);
    TouchButton *cash = greyButton(QStringLiteral("cash"), at::cash);
    for (TouchButton *b : {others, eftpos, cash}) {
        b->setMinimumHeight(52);
        row->addWidget(b, 1);
    }
    column()->addLayout(row);
    // The drop-down of "Others": its entries open under the row.
    m_others = new QWidget(this);
    m_others->setObjectName(nameOf(QStringLiteral("othersMenu")));
    new QVBoxLayout(m_others);
    m_others->layout()->setContentsMargins(0, 0, 0, 0);
    m_others->hide();
    column()->addWidget(m_others);

    PayAllController *c = m_controller;
    connect(others, &QPushButton::clicked, this, [this] { m_others->setVisible(!m_others->isVisible()); });
    connect(eftpos, &QPushButton::clicked, c, [c] { c->spawn(c->paymentUpdate(at::eftpos, true), QStringLiteral("eftpos")); });
    connect(cash, &QPushButton::clicked, c, [c] { c->spawn(c->paymentUpdate(at::cash), QStringLiteral("cash")); });
    connect(c, &ScreenController::changed, this, &PayAll::render);
    connect(c, &PayAllController::finished, this, [this](std::optional<double> credit) {
        answer(credit ? QVariant(*credit) : QVariant());
    });
    connect(c, &PayAllController::paymentSettingsNeeded, this, [this] {
        if (Navigator *nav = Navigator::of(this))
            ::spawn(nav->pushNamed(accountroutes::paymentSettings), QStringLiteral("PayAll.paymentSettings"));
    });
    render();
    c->spawn(c->loadData(), QStringLiteral("loadData"));
    m_amount->setFocus();
}

void PayAll::render()
{
    m_credit->setText(at::totalCredits + m_controller->creditText());
    QLayout *menu = m_others->layout();
    while (QLayoutItem *item = menu->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    PayAllController *c = m_controller;
    for (const PaymentTypeObject &type : c->paymentTypes()) {
        TouchButton *entry = greyButton(QStringLiteral("type.") + type.name, type.name, 18);
        entry->setParent(m_others);
        entry->setMinimumHeight(48);
        const QString name = type.name;
        connect(entry, &QPushButton::clicked, c, [c, name] { c->spawn(c->paymentUpdate(name), QStringLiteral("others")); });
        menu->addWidget(entry);
    }
}

CardDialog *PayAll::build(const PayAllAsk &ask, RouteOptions *options)
{
    options->barrierDismissible = false;
    return new PayAll(ask);
}
