#include "till/ui/ProductScreen.h"

#include "payment/ui/FollowPaymentNavigation.h"
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "till/TillTexts.h"
#include "till/ui/ProductCatalogue.h"
#include "till/ui/TillCartPanel.h"
#include "cart/ui/ComboTiles.h"
#include "till/ui/TillAppBar.h"
#include "till/ui/TillScreensOnPage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QWidget *slot(const Page &page, const QString &element)
{
    auto *w = page.name(new QWidget(), element);
    auto *column = new QVBoxLayout(w);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return w;
}
}  // namespace

ProductScreen::ProductScreen(ProductScreenState::Arguments arguments, QWidget *parent)
    : Page(QStringLiteral("till"), parent), m_state(std::make_unique<ProductScreenState>(std::move(arguments)))
{
    // A stylesheet rather than the bar's palette: in the dark theme it also
    // gives the way back the bar's grey, as the till has always shown it.
    styleTitleBar();
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_customerBar = name(new QWidget(), QStringLiteral("customerBar"));
    m_customerBar->setFixedHeight(25);
    m_customerBar->setAutoFillBackground(true);
    QPalette red = m_customerBar->palette();
    red.setColor(QPalette::Window, colors().alert);
    m_customerBar->setPalette(red);
    auto *barRow = new QHBoxLayout(m_customerBar);
    barRow->setContentsMargins(0, 0, 0, 0);
    m_customerText = name(new QLabel(), QStringLiteral("customerBar.text"));
    m_customerText->setTextFormat(Qt::PlainText);
    m_customerText->setAlignment(Qt::AlignCenter);
    UiUtil::setInk(m_customerText, colors().onColour, 20);
    barRow->addWidget(m_customerText, 1);
    m_customerPromo = name(new QLabel(), QStringLiteral("customerBar.promo"));
    m_customerPromo->setTextFormat(Qt::PlainText);
    UiUtil::setInk(m_customerPromo, colors().onColour, 16);
    barRow->addWidget(m_customerPromo);
    ProductScreenState *till = m_state.get();
    TouchButton *remove = ComboTiles::iconButton(ComboTiles::Icon::Close, colors().onColour,
        nameOf(QStringLiteral("customerBar.remove")), m_customerBar, 20);
    connect(remove, &QPushButton::clicked, this, [till] { till->spawn(till->removeCustomer(), QStringLiteral("removeCustomer")); });
    barRow->addWidget(remove);
    column->addWidget(m_customerBar);

    m_main = name(new QSplitter(), QStringLiteral("main"));
    m_main->setChildrenCollapsible(false);
    m_cartSlot = slot(*this, QStringLiteral("cartSlot"));
    m_catalogueSlot = slot(*this, QStringLiteral("catalogueSlot"));
    m_main->addWidget(m_cartSlot);
    m_main->addWidget(m_catalogueSlot);
    column->addWidget(m_main, 1);
    buildPanels();

    // The app bar, its menus and the floating switch.
    m_state->screens = std::make_shared<TillScreensOnPage>(this);
    m_appBar = new TillAppBar(*m_state, *this);
    addTrailing(m_appBar);
    m_comboSwitch = new TillComboSwitch(*m_state, this);

    connect(m_state.get(), &ScreenController::changed, this, &ProductScreen::render);
    connect(m_state.get(), &ProductScreenState::navigate, this, &ProductScreen::follow);
    connect(m_state.get(), &ProductScreenState::leave, this, [this](const PaymentNavigation &where) {
        followPaymentNavigation(this, where);
    });
    m_state->openPaymentScreen = [self = QPointer<ProductScreen>(this)](QString ticketId) -> QCoro::Task<void> {
        Navigator *nav = self ? Navigator::of(self) : nullptr;
        if (!nav) co_return;
        // Not nested: after a full payment it leaves for the table plan itself.
        const QJsonObject arguments{{QStringLiteral("ticketId"), ticketId}, {QStringLiteral("nested"), false}};
        (void)co_await nav->pushNamed(TillTexts::paymentRoute, arguments);
    };
    qApp->installEventFilter(this);
    m_state->initState();
    QTimer::singleShot(0, this, [this] { m_state->spawn(m_state->afterFirstLayout(), QStringLiteral("afterFirstLayout")); });
    render();
}

void ProductScreen::styleTitleBar()
{
    titleBar()->setStyleSheet(colors().dark ? QStringLiteral("background-color: %1;").arg(colors().appBar.name()) : QString());
    paintScaffold();
}

void ProductScreen::buildPanels()
{
    delete m_cartPanel;
    delete m_catalogueArea;
    m_cartPanel = new TillCartPanel(*m_state, m_cartSlot);
    m_cartSlot->layout()->addWidget(m_cartPanel);
    m_catalogueArea = new CatalogueArea(*m_state, m_catalogueSlot);
    m_catalogueSlot->layout()->addWidget(m_catalogueArea);
}

void ProductScreen::applyTheme(const UiUtil::ThemeColors &)
{
    styleTitleBar();
    // The panels are views over the till's state: built again, they show the
    // same cart and catalogue in the new colours.
    buildPanels();
    m_appBar->restyle();
    m_placed = false;
    render();
}

ProductScreen *ProductScreen::fromArguments(const QJsonObject &arguments)
{
    return new ProductScreen(ProductScreenState::Arguments::fromRoute(arguments));
}

ProductScreen::~ProductScreen()
{
    qApp->removeEventFilter(this);
}

bool ProductScreen::isPortrait() const { return height() > width(); }

void ProductScreen::render()
{
    const CartController &cart = m_state->cart();
    m_customerBar->setVisible(cart.customer.has_value());
    if (cart.customer) {
        // Name and telephone, three blanks apart; an empty text for a missing one.
        m_customerText->setText(cart.customer->name + QStringLiteral("   ") + cart.customer->tel);
        const QString promo = cart.customerPromoText();
        m_customerPromo->setText(promo);
        m_customerPromo->setVisible(!promo.isEmpty());
    }
    placeAreas();
    m_appBar->render();
    m_comboSwitch->render();
}

void ProductScreen::placeAreas()
{
    const bool portrait = isPortrait();
    if (m_placed && portrait == m_portrait) return;
    m_placed = true;
    m_portrait = portrait;
    m_main->setOrientation(portrait ? Qt::Vertical : Qt::Horizontal);
    m_cartPanel->setPortrait(portrait);
    m_appBar->setPortrait(portrait);
    m_catalogueArea->setPortrait(portrait);
    // Portrait: two halves to resize; landscape: a fixed 40 : 60 row.
    const int whole = portrait ? std::max(2, m_main->height()) : std::max(10, m_main->width());
    m_main->setSizes(portrait ? QList<int>{whole / 2, whole - whole / 2} : QList<int>{whole * 4 / 10, whole - whole * 4 / 10});
    m_main->setStretchFactor(0, portrait ? 1 : 2);
    m_main->setStretchFactor(1, portrait ? 1 : 3);
    if (QSplitterHandle *handle = m_main->handle(1)) handle->setEnabled(portrait);
}

void ProductScreen::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    const bool portrait = isPortrait();
    if (portrait != m_portrait) m_placed = false;
    placeAreas();
    m_appBar->placeMenus();
    m_comboSwitch->render();
}

void ProductScreen::back()
{
    QPointer<ProductScreen> self(this);
    auto ask = [](QPointer<ProductScreen> page, bool portrait) -> QCoro::Task<void> {
        const bool leave = co_await page->m_state->backAction(portrait);
        if (page && leave) Navigator::close(page);
    };
    ::spawn(ask(self, isPortrait()), QStringLiteral("ProductScreen.back"));
}

void ProductScreen::follow(const ProductScreenState::Navigation &where)
{
    Navigator *nav = Navigator::of(this);
    if (where.kind == ProductScreenState::Navigation::Kind::Close) {
        Navigator::close(this);
        return;
    }
    if (!nav) return;
    ::spawn(nav->replaceNamed(where.route, where.arguments), QStringLiteral("ProductScreen.replace"));
}

bool ProductScreen::takesKeys() const
{
    const Navigator *nav = Navigator::of(this);
    return isVisible() && nav && nav->topRoute() == this && !nav->isDialogOpen() && !QApplication::activeModalWidget()
        && !QApplication::activePopupWidget();
}

bool ProductScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !takesKeys())
        return Page::eventFilter(watched, event);
    // What the till takes it keeps: the event goes no further, so it is seen
    // once and no focused button acts on it.
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return && !(key->modifiers() & Qt::KeypadModifier)) {
        if (!key->isAutoRepeat()) m_state->spawn(m_state->keyReturn(), QStringLiteral("keyReturn"));
        return true;
    }
    if (!ProductScreenState::allowedKeys().contains(key->text())) return Page::eventFilter(watched, event);
    if (!key->isAutoRepeat()) m_state->keyTyped(key->text());
    return true;
}
