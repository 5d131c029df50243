#include "kiosk/ui/KioskCart.h"

#include "kiosk/KioskTexts.h"
#include "kiosk/ui/BackNav.h"
#include "kiosk/ui/CartGlyph.h"
#include "kiosk/ui/CartTile.h"
#include "kiosk/ui/ComboTile.h"
#include "kiosk/ui/KioskStyle.h"
#include "shell/ui/UiUtil.h"
#include "platform/Money.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/Config.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QTimer>
#include <QVariantAnimation>
#include <QVBoxLayout>

namespace kt = KioskTexts;

namespace kioskCartParts {
// The rows' entrance: from this far below, over this long (ms).
constexpr int kRowsRise = 30;
constexpr int kRowsEntrance = 250;

QLabel *cartText(const QString &text, int size, const QColor &ink, QWidget *parent, bool bold = false)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(QStringLiteral("color:%1;font-size:%2px;%3background:transparent;")
                         .arg(ink.name(QColor::HexArgb))
                         .arg(size)
                         .arg(bold ? QStringLiteral("font-weight:bold;") : QString()));
    return l;
}

// Off the page at once, so that no name finds it again; deleted later, as
// the tap that led here may come from inside it.
void retireTile(QWidget *old)
{
    old->hide();
    old->setParent(nullptr);
    old->deleteLater();
}
}  // namespace kioskCartParts
using namespace kioskCartParts;

KioskCart::KioskCart(const KioskCartAsk &ask, QWidget *parent) : KioskPage(QStringLiteral("kioskCart"), parent)
{
    m_controller = new KioskCartController(*ask.cart, ask.orderType, ask.customer, this);
    m_controller->setPagerAndTable(ask.pager, ask.tableId);
    const UiUtil::ThemeColors k = UiUtil::theme();
    auto *body = new QWidget();
    auto *page = new QVBoxLayout(body);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(8);

    // The header.
    auto *header = new QHBoxLayout();
    header->setContentsMargins(20, 16, 20, 0);
    header->addWidget(name(cartText(kt::myOrder, 30, k.text, body, true), QStringLiteral("heading")));
    header->addSpacing(16);
    m_couponCode = name(new TouchButton(kt::couponCode, body), QStringLiteral("couponCode"));
    m_couponCode->setBackground(Qt::transparent);
    m_couponCode->setLabelColor(k.kioskAccent);
    m_couponCode->setFontPixelSize(20);
    m_couponCode->setFocusPolicy(Qt::NoFocus);
    header->addWidget(m_couponCode);
    header->addStretch(1);
    page->addLayout(header);

    // The customer bar.
    m_customerBar = name(new QWidget(body), QStringLiteral("customer"));
    m_customerBar->setFixedHeight(40);
    m_customerBar->setAttribute(Qt::WA_StyledBackground);
    m_customerBar->setStyleSheet(QStringLiteral("background:%1;").arg(k.dangerStrong.name()));
    auto *customerRow = new QHBoxLayout(m_customerBar);
    customerRow->setContentsMargins(20, 0, 20, 0);
    m_customerName = name(cartText(QString(), 18, k.onColour, m_customerBar, true), QStringLiteral("customer.name"));
    m_points = name(cartText(QString(), 18, k.onColour, m_customerBar, true), QStringLiteral("customer.points"));
    customerRow->addWidget(m_customerName);
    customerRow->addStretch(1);
    customerRow->addWidget(m_points);
    page->addWidget(m_customerBar);

    // "Reset Applied Offers".
    auto *resetRow = new QHBoxLayout();
    resetRow->setContentsMargins(20, 0, 20, 0);
    resetRow->addStretch(1);
    TouchButton *reset = name(new TouchButton(kt::resetOffers, body), QStringLiteral("reset"));
    reset->setBackground(Qt::transparent);
    reset->setBorder(k.text, 1);
    reset->setLabelColor(k.text);
    reset->setFixedHeight(44);
    reset->setPadding(QMargins(16, 0, 16, 0));
    reset->setRadius(6);
    reset->setFontPixelSize(17);
    reset->setFocusPolicy(Qt::NoFocus);
    resetRow->addWidget(reset);
    page->addLayout(resetRow);

    // The rows.
    m_pane = name(new QScrollArea(body), QStringLiteral("rows"));
    m_pane->setFrameShape(QFrame::NoFrame);
    m_pane->setWidgetResizable(true);
    m_pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pane->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    m_pane->viewport()->setAutoFillBackground(false);
    auto *holder = new QWidget();
    holder->setAutoFillBackground(false);
    m_rows = new QVBoxLayout(holder);
    m_rows->setContentsMargins(20, 0, 20, 0);
    m_rows->setSpacing(8);
    m_rows->addStretch(1);
    m_pane->setWidget(holder);
    holder->setAutoFillBackground(false);
    page->addWidget(m_pane, 1);
    m_empty = name(cartText(kt::cartIsEmpty, 26, k.text, body), QStringLiteral("empty"));
    m_empty->setAlignment(Qt::AlignCenter);
    page->addWidget(m_empty, 1);

    // The bottom bar.
    auto *bar = name(new QWidget(body), QStringLiteral("bar"));
    bar->setFixedHeight(140);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("%1{background:%2;}")
                           .arg(KioskStyle::idSelector(QStringLiteral("QWidget"), bar->objectName()), k.kioskBar.name(QColor::HexArgb)));
    auto *barColumn = new QVBoxLayout(bar);
    barColumn->setContentsMargins(20, 8, 20, 8);
    barColumn->setSpacing(4);
    m_surcharge = name(cartText(QString(), 16, k.kioskOnBar, bar), QStringLiteral("surcharge"));
    barColumn->addWidget(m_surcharge);
    auto *barRow = new QHBoxLayout();
    barRow->setSpacing(16);
    m_glyph = new CartGlyph(k.kioskOnBar, k.kioskBarBadge, bar);
    barRow->addWidget(m_glyph);
    auto *sums = new QVBoxLayout();
    sums->setSpacing(2);
    m_subtotal = name(cartText(QString(), 20, k.kioskOnBar, bar), QStringLiteral("subtotal"));
    m_subtotalStyle = m_subtotal->styleSheet();
    m_total = name(cartText(QString(), 24, k.kioskOnBar, bar, true), QStringLiteral("total"));
    sums->addWidget(m_subtotal);
    sums->addWidget(m_total);
    barRow->addLayout(sums);
    barRow->addStretch(1);
    TouchButton *back = name(new TouchButton(kt::back, bar), QStringLiteral("backButton"));
    back->setBackground(Qt::transparent);
    back->setBorder(k.kioskOnBar, 1);
    back->setLabelColor(k.kioskOnBar);
    m_pay = name(new TouchButton(kt::proceedToPay, bar), QStringLiteral("pay"));
    m_pay->setBackground(k.kioskBarAction);
    m_pay->setLabelColor(k.kioskOnBarAction);
    for (TouchButton *b : {back, m_pay}) {
        b->setFixedSize(200, 70);
        b->setFontPixelSize(20);
        b->setBold(true);
        b->setRadius(10);
        b->setFocusPolicy(Qt::NoFocus);
        barRow->addWidget(b);
    }
    // Offered only where the checkout's screens are on this terminal.
    m_pay->setVisible(KioskCartController::checkoutShown());
    barColumn->addLayout(barRow);
    page->addWidget(bar);

    KioskCartController *c = m_controller;
    connect(m_couponCode, &QPushButton::clicked, c, [c] { c->spawn(c->couponCodeTapped(), QStringLiteral("couponCode")); });
    connect(reset, &QPushButton::clicked, c, &KioskCartController::resetOffersAndLoyalty);
    connect(back, &QPushButton::clicked, this, [this] { Navigator::close(this); });
    connect(m_pay, &QPushButton::clicked, c, [c] { c->spawn(c->pay(), QStringLiteral("pay")); });
    connect(c, &KioskCartController::changed, this, &KioskCart::render);
    m_backNav = new BackNav(body, this);
    render();
    // Once on the navigator, so that a first dialog opens over the page.
    QTimer::singleShot(0, c, [c] { c->spawn(c->opening(), QStringLiteral("opening")); });
}

void KioskCart::render()
{
    const KioskCartController *c = m_controller;
    m_couponCode->setVisible(!c->offeredCoupons().empty());
    const auto &customer = c->customer();
    m_customerBar->setVisible(customer.has_value());
    if (customer) {
        m_customerName->setText(customer->name);
        m_points->setText(kt::pointsLabel + QString::number(customer->customerWalletPoints.value_or(0)));
    }
    m_surcharge->setVisible(c->surchargePercent() > 0);
    m_surcharge->setText(QStringLiteral("* ") + QString::number(c->surchargePercent(), 'f', 0) + kt::surchargeApplied);
    m_subtotal->setText(kt::subtotalLabel + Config::currency() + QLatin1Char(' ') + Money::text(c->subtotal()));
    // The label's look comes from its style sheet, which would undo a font set on it.
    const QString style = c->subtotalStruck() ? m_subtotalStyle + QStringLiteral("text-decoration:line-through;")
                                              : m_subtotalStyle;
    if (m_subtotal->styleSheet() != style) m_subtotal->setStyleSheet(style);
    m_total->setText(kt::cartTotalLabel + Config::currency() + QLatin1Char(' ') + Money::text(c->total()));
    m_glyph->setCount(int(m_controller->cart().size()));
    // Held while a checkout runs: a second tap must not start another payment.
    const bool payable = !m_controller->cart().isEmpty() && !m_controller->paying();
    m_pay->setEnabled(payable);
    // Plainly faded while it cannot be tapped.
    QColor fill = UiUtil::theme().kioskBarAction;
    if (!payable) fill.setAlphaF(0.35);
    m_pay->setBackground(fill);
    const bool empty = m_controller->cart().isEmpty();
    m_empty->setVisible(empty);
    m_pane->setVisible(!empty);
    renderRows();
}

void KioskCart::renderRows()
{
    KioskCartController *c = m_controller;
    const QList<OrderModel> &cart = c->cart();
    // Redrawn only when what the rows show has changed.
    QString drawn;
    for (const KioskCartController::Row &r : c->rows()) {
        drawn += QLatin1Char('|') + r.key;
        for (int i : r.lines) {
            const OrderModel &l = cart[i];
            drawn += QStringLiteral(";%1:%2:%3:%4:%5").arg(l.count).arg(l.tempRate).arg(l.rateOfDiscount.value_or(0))
                         .arg(l.comboCombinedPrice.value_or(0)).arg(l.modifiers.size());
            for (const ModifierModel &m : l.modifiers) drawn += QStringLiteral(",%1").arg(m.quantity);
        }
    }
    if (drawn == m_rowsDrawn) return;
    const bool first = m_rowsDrawn.isEmpty();
    m_rowsDrawn = drawn;
    while (m_rows->count() > 1) {
        QLayoutItem *item = m_rows->takeAt(0);
        if (QWidget *w = item->widget()) retireTile(w);
        delete item;
    }
    if (first && !c->rows().empty()) {
        // The rows come in from a little below, while they fade in.
        auto *rise = new QVariantAnimation(this);
        rise->setStartValue(kRowsRise);
        rise->setEndValue(0);
        rise->setDuration(kRowsEntrance);
        rise->setEasingCurve(QEasingCurve::OutCubic);
        connect(rise, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { m_rows->setContentsMargins(20, v.toInt(), 20, 0); });
        rise->start(QAbstractAnimation::DeleteWhenStopped);
    }
    int at = 0;
    for (const KioskCartController::Row &r : c->rows()) {
        QWidget *tile = nullptr;
        const QString key = r.key;
        if (r.combo) {
            QList<OrderModel> lines;
            for (int i : r.lines) lines.append(cart[i]);
            const QString price = Money::text(cart[r.lines.front()].comboCombinedPrice.value_or(0));
            tile = new ComboTile(QStringLiteral("kioskCart.combo.") + key, c->comboName(key), price, lines,
                [c, key] { c->deleteCombo(key); },
                [c, key] { c->spawn(c->changeCombo(key), QStringLiteral("changeCombo")); });
        } else {
            const OrderModel &l = cart[r.lines.front()];
            CartTile::Actions actions{.onAdd = [c, key] { c->plus(key); },
                .onRemove = [c, key] { c->minus(key); },
                .onChange = [c, key] { c->spawn(c->changeProduct(key), QStringLiteral("changeProduct")); }};
            tile = new CartTile(QStringLiteral("kioskCart.row.") + key, l, Money::text(l.baseAmount()), true, std::move(actions));
        }
        m_rows->insertWidget(at++, tile);
        if (first) {
            auto *fade = new QGraphicsOpacityEffect(tile);
            tile->setGraphicsEffect(fade);
            auto *in = new QPropertyAnimation(fade, "opacity", tile);
            in->setStartValue(0.0);
            in->setEndValue(1.0);
            in->setDuration(kRowsEntrance);
            connect(in, &QPropertyAnimation::finished, tile, [tile] { tile->setGraphicsEffect(nullptr); });
            in->start(QAbstractAnimation::DeleteWhenStopped);
        }
    }
}
