#include "till/ui/TillCartPanel.h"

#include "cart/CartController.h"
#include "cart/ui/CartLists.h"
#include "cart/ui/ComboTiles.h"
#include "cart/ui/OrderList.h"
#include "platform/ui/TouchButton.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "shell/ui/FutureTable.h"
#include "shell/ui/UiUtil.h"
#include "till/CartPanelModel.h"
#include "till/CatalogueTexts.h"
#include "till/ProductScreenState.h"
#include "till/TillTexts.h"
#include "till/ui/FastCashRows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
QLabel *plainLabel(const QString &text, int pixels, bool bold, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    label->setFont(f);
    QPalette ink = label->palette();
    ink.setColor(QPalette::WindowText, UiUtil::theme().text);
    label->setPalette(ink);
    return label;
}

QWidget *strip(int height, const QColor &colour, QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setFixedHeight(height);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
    return w;
}
}  // namespace

TillCartPanel::TillCartPanel(ProductScreenState &till, QWidget *parent)
    : QWidget(parent), m_till(till), m_cart(till.cart())
{
    setObjectName(QStringLiteral("till.cart"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    // The lines change with the cart; of the till's own changes only the tab
    // and the table show here (a category tap leaves the panel alone).
    connect(&m_cart, &ScreenController::changed, this, &TillCartPanel::rebuild);
    connect(&till, &ScreenController::changed, this, [this] {
        if (m_cart.cartTab != m_builtTab || m_till.tableId != m_builtTable || m_cart.type != m_builtType) rebuild();
    });
    rebuild();
}

void TillCartPanel::setPortrait(bool portrait)
{
    if (m_portrait == portrait) return;
    m_portrait = portrait;
    rebuild();
}

void TillCartPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), UiUtil::theme().surface);
}

void TillCartPanel::rebuild()
{
    if (m_content) {
        m_column->removeWidget(m_content);
        m_content->hide();
        m_content->deleteLater();
    }
    m_builtTab = m_cart.cartTab;
    m_builtTable = m_till.tableId;
    m_builtType = m_cart.type;
    auto *content = new QWidget(this);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(lines(), 1);
    column->addWidget(strip(5, UiUtil::theme().divider, content));
    column->addWidget(noteRow());
    column->addWidget(countRow());
    if (Pref::getPrefBool(TillSettings::fastCash)) column->addWidget(FastCashRows::build(m_till, m_portrait, content));
    if (!m_portrait) {
        if (QWidget *actions = actionRow()) column->addWidget(actions);
    }
    m_content = content;
    m_column->addWidget(content);
    content->show();
}

QWidget *TillCartPanel::lines()
{
    if (m_cart.newProductView) {
        auto *column = new QWidget;
        column->setObjectName(QStringLiteral("till.cart.column"));
        auto *layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(CartLists::getOrderedCart(m_cart, column));
        layout->addWidget(strip(5, UiUtil::theme().sentDivider, column));
        layout->addWidget(CartLists::getUnorderedCart(m_cart, column));
        layout->addStretch(1);
        auto *scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("till.cart.scroll"));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(column);
        return scroll;
    }
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *tabs = new QTabBar(box);
    tabs->setObjectName(QStringLiteral("till.cart.tabs"));
    tabs->addTab(CatalogueTexts::newTab);
    tabs->addTab(CatalogueTexts::submittedTab);
    tabs->setExpanding(true);
    tabs->setDrawBase(false);
    tabs->setFixedHeight(30);
    const UiUtil::ThemeColors theme = UiUtil::theme();
    tabs->setStyleSheet(QStringLiteral("QTabBar::tab { font-weight: bold; font-size: 15px; color: %1;"
                                       " background: transparent; border: none; padding: 4px; }"
                                       "QTabBar::tab:selected { border-bottom: 3px solid %2; }")
                            .arg(theme.text.name(), theme.brand.name()));
    auto *pages = new QStackedWidget(box);
    pages->setObjectName(QStringLiteral("till.cart.pages"));
    pages->addWidget(CartLists::getUnorderedCart(m_cart, pages));
    pages->addWidget(CartLists::getOrderedCart(m_cart, pages));
    const int tab = std::clamp(m_cart.cartTab, 0, 1);
    tabs->setCurrentIndex(tab);
    pages->setCurrentIndex(tab);
    CartController *cart = &m_cart;
    connect(tabs, &QTabBar::currentChanged, pages, [this, cart, pages](int index) {
        pages->setCurrentIndex(index);
        cart->cartTab = index;
        m_builtTab = index;
    });
    layout->addWidget(tabs);
    layout->addWidget(pages, 1);
    return box;
}

QWidget *TillCartPanel::noteRow()
{
    const CartPanelModel::NoteRow note = CartPanelModel::noteRow(m_cart);
    auto *row = new PressArea;
    row->setObjectName(QStringLiteral("till.note"));
    ProductScreenState *till = &m_till;
    row->onTap = [till] { till->spawn(till->onSelectTicketNote(), QStringLiteral("onSelectTicketNote")); };
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(10, 6, 10, 6);
    QLabel *text = plainLabel(note.text, 16, false, row);
    text->setObjectName(QStringLiteral("till.note.text"));
    text->setWordWrap(true);
    layout->addWidget(text, 1);
    if (note.editIcon) {
        TouchButton *edit = ComboTiles::iconButton(ComboTiles::Icon::Edit, UiUtil::theme().text,
            QStringLiteral("till.note.edit"), row, 20);
        connect(edit, &QPushButton::clicked, row, row->onTap);
        layout->addWidget(edit);
    }
    return row;
}

QWidget *TillCartPanel::countRow()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(10, 4, 10, 6);
    QLabel *qty = plainLabel(CartPanelModel::countText(m_cart), 20, true, row);
    qty->setObjectName(QStringLiteral("till.qty"));
    layout->addWidget(qty);
    layout->addStretch(1);

    auto *box = new PressArea(row);
    box->setObjectName(QStringLiteral("till.typeBox"));
    ProductScreenState *till = &m_till;
    box->onTap = [till] { till->spawn(till->changeOrderType(), QStringLiteral("changeOrderType")); };
    box->setAutoFillBackground(true);
    QPalette shade = box->palette();
    shade.setColor(QPalette::Window, UiUtil::theme().shade);
    box->setPalette(shade);
    auto *inner = new QHBoxLayout(box);
    inner->setContentsMargins(10, 4, 10, 4);
    if (CartPanelModel::showsTable(m_cart.type)) {
        inner->addWidget(new FutureTable(CartPanelModel::tableGuests(m_cart), m_till.tableId, box));
    } else {
        QLabel *type = plainLabel(CartPanelModel::orderTypeText(m_cart.type), 16, true, box);
        type->setObjectName(QStringLiteral("till.typeBox.text"));
        inner->addWidget(type);
    }
    layout->addWidget(box);
    return row;
}

QWidget *TillCartPanel::actionRow()
{
    const bool pay = !Config::isHandHeld();
    if (!CartPanelModel::showsSend() && !pay) return nullptr;
    auto *row = new QWidget;
    row->setFixedHeight(80);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 6, 6, 6);
    if (CartPanelModel::showsSend()) {
        auto *send = new TouchButton(CatalogueTexts::send, row);
        send->setObjectName(QStringLiteral("till.send"));
        send->setFontPixelSize(20);
        UiUtil::getButtonStyle().applyTo(send);
        send->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        ProductScreenState *till = &m_till;
        connect(send, &QPushButton::clicked, this, [till] { till->spawn(till->sendTo(), QStringLiteral("sendTo")); });
        layout->addWidget(send);
    }
    if (pay) {
        TouchButton *payButton = FastCashRows::payButton(m_till, row);
        payButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(payButton);
    }
    return row;
}
