#include "tables/ui/TableScreen.h"

#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "sales/TicketsObject.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "shell/TerminalFlags.h"
#include "shell/ui/MenuScrim.h"
#include "shell/ui/OnlineWidget.h"
#include "shell/ui/RouteObserver.h"
#include "state/GlobalStateController.h"
#include "tables/TableController.h"
#include "tables/TablePlanTexts.h"
#include "tables/TableScreenController.h"
#include "tables/ui/NoTableView.h"
#include "tables/ui/SelectTableGroup.h"
#include "tables/ui/TableBottomBar.h"
#include "tables/ui/TableGrid.h"
#include "tables/ui/TablePlanPictures.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVariantAnimation>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStackedLayout>
#include <QTimer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kInfoSize = 16;
constexpr int kLogoHeight = 50;
constexpr int kLogoInset = 30;
constexpr double kLogoOpacity = 0.08;
constexpr int kDotSize = 14;
constexpr int kMenuWidth = 320;
constexpr int kMenuEntryHeight = 56;
constexpr int kBadgePulseMs = 2000;
constexpr int kLongPressMs = 500;

// The logo's double tap and long press.
class LogoLabel : public QLabel {
public:
    std::function<void()> onDoubleTap;
    std::function<void()> onLongPress;
    explicit LogoLabel(QWidget *parent) : QLabel(parent)
    {
        m_hold.setSingleShot(true);
        m_hold.setInterval(kLongPressMs);
        QObject::connect(&m_hold, &QTimer::timeout, this, [this] {
            if (onLongPress) onLongPress();
        });
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        m_hold.start();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        event->accept();
        m_hold.stop();
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        event->accept();
        m_hold.stop();
        if (onDoubleTap) onDoubleTap();
    }

private:
    QTimer m_hold;
};

// Swallows taps beside the side menu and closes it.
QLabel *plain(const QString &text, int size, const QColor &colour, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    QFont f = l->font();
    f.setPixelSize(size);
    l->setFont(f);
    return l;
}
}  // namespace

// The floor's picture stretched over the body, the square logo faintly over it.
class TablePlanBody : public QWidget {
public:
    explicit TablePlanBody(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("table.body"));
        m_logo = QPixmap(Config::logosquare());
    }
    void setBackground(const QByteArray &bytes)
    {
        if (bytes == m_bytes) return;
        m_bytes = bytes;
        m_picture = QPixmap();
        if (!bytes.isEmpty()) m_picture.loadFromData(bytes);
        update();
    }
    bool showsBackground() const { return !m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (!m_picture.isNull()) p.drawPixmap(rect(), m_picture);
        if (!m_logo.isNull()) {
            p.setOpacity(kLogoOpacity);
            const QRect room = rect().adjusted(kLogoInset, kLogoInset, -kLogoInset, -kLogoInset);
            const QSize size = m_logo.size().scaled(room.size(), Qt::KeepAspectRatio);
            p.drawPixmap(QRect(room.center() - QPoint(size.width() / 2, size.height() / 2), size), m_logo);
        }
    }

private:
    QByteArray m_bytes;
    QPixmap m_picture;
    QPixmap m_logo;
};

TableScreen::TableScreen(TableScreenController *controller, QWidget *parent)
    : Page(QStringLiteral("table"), parent), m_controller(controller ? controller : new TableScreenController(this))
{
    if (!m_controller->parent()) m_controller->setParent(this);
    setBackVisible(false);
    setFocusPolicy(Qt::StrongFocus);

    // App bar: the logo in landscape, the layout tools, the information row.
    auto *logoLabel = new LogoLabel(titleBar());
    m_logo = name(logoLabel, QStringLiteral("logo"));
    const QPixmap logo(Config::logo());
    if (!logo.isNull()) m_logo->setPixmap(logo.scaledToHeight(kLogoHeight, Qt::SmoothTransformation));
    TableScreenController *c = m_controller;
    logoLabel->onDoubleTap = [c] { c->spawn(c->logoDoubleTapped(), QStringLiteral("logoDoubleTapped")); };
    logoLabel->onLongPress = [c] { c->spawn(c->logoLongPressed(), QStringLiteral("logoLongPressed")); };
    addTrailing(m_logo);

    m_layoutTools = name(new QWidget(titleBar()), QStringLiteral("layout"));
    auto *tools = new QHBoxLayout(m_layoutTools);
    tools->setContentsMargins(0, 0, 0, 0);
    m_none = name(new QRadioButton(TablePlanTexts::layoutNone, m_layoutTools), QStringLiteral("layout.none"));
    m_adjust = name(new QRadioButton(TablePlanTexts::layoutAdjust, m_layoutTools), QStringLiteral("layout.adjust"));
    m_measure = name(new QRadioButton(TablePlanTexts::layoutMeasure, m_layoutTools), QStringLiteral("layout.measure"));
    for (QRadioButton *r : {m_none, m_adjust, m_measure}) {
        r->setAutoExclusive(false);
        tools->addWidget(r);
    }
    connect(m_none, &QRadioButton::clicked, this, [this] { m_controller->setGridMode(tableGrid::None); });
    connect(m_adjust, &QRadioButton::clicked, this, [this] { m_controller->setGridMode(tableGrid::Move); });
    connect(m_measure, &QRadioButton::clicked, this, [this] { m_controller->spawn(m_controller->measure(), QStringLiteral("measure")); });
    addTrailing(m_layoutTools);

    auto *info = name(new QWidget(titleBar()), QStringLiteral("infoRow"));
    auto *row = new QHBoxLayout(info);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // The pending online orders: a bag and a green count that glows.
    auto *pending = new TouchButton(QString(), info);
    m_pending = name(pending, QStringLiteral("pendingOrders"));
    UiUtil::onTheme(pending, [pending](const UiUtil::ThemeColors &t) {
        pending->setIcon(QIcon(TablePlanPictures::picture(TablePlanPictures::online, t.text, 56)));
    });
    pending->setIconSize(QSize(28, 28));
    pending->setFixedSize(64, 40);
    pending->setBackground(Qt::transparent);
    pending->setBorder(Qt::transparent, 0);
    connect(pending, &QPushButton::clicked, this, [c] { c->spawn(c->pendingOrdersTapped(), QStringLiteral("pendingOrdersTapped")); });
    m_pendingBadge = name(plain(QString(), 12, colors().onColour, pending), QStringLiteral("pendingOrders.badge"));
    m_pendingBadge->setAlignment(Qt::AlignCenter);
    m_pendingBadge->setFixedSize(22, 22);
    m_pendingBadge->move(40, 0);
    m_pendingBadge->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *glow = new QGraphicsDropShadowEffect(m_pendingBadge);
    glow->setColor(colors().success);
    glow->setOffset(0, 0);
    m_pendingBadge->setGraphicsEffect(glow);
    UiUtil::setBoxStyle(m_pendingBadge, &UiUtil::ThemeColors::success, 11, &UiUtil::ThemeColors::onColour);
    auto *pulse = new QVariantAnimation(m_pendingBadge);
    pulse->setDuration(kBadgePulseMs);
    pulse->setKeyValueAt(0, 0.0);
    pulse->setKeyValueAt(0.5, 16.0);
    pulse->setKeyValueAt(1, 0.0);
    pulse->setLoopCount(-1);
    connect(pulse, &QVariantAnimation::valueChanged, glow, [glow](const QVariant &v) { glow->setBlurRadius(v.toReal()); });
    pulse->start();
    row->addWidget(m_pending);
    m_info = name(plain(QString(), kInfoSize, colors().text, info), QStringLiteral("info"));
    UiUtil::setInk(m_info, &UiUtil::ThemeColors::text);
    row->addWidget(m_info);
    m_online = name(new OnlineWidget(plain(TablePlanTexts::online, kInfoSize, colors().success, nullptr),
                        plain(TablePlanTexts::offline, kInfoSize, colors().danger, nullptr), info),
        QStringLiteral("online"));
    row->addWidget(m_online);
    m_lanDot = name(new TouchButton(QString(), info), QStringLiteral("lanDot"));
    m_lanDot->setFixedSize(kDotSize * 2, kDotSize * 2);
    connect(static_cast<TouchButton *>(m_lanDot), &QPushButton::clicked, this, [] {
        if (auto *state = Get::find<GlobalStateController>()) ::spawn(state->loacSyncInit(), QStringLiteral("table.lanDot"));
    });
    static_cast<TouchButton *>(m_lanDot)->setLongPressEnabled(true);
    connect(static_cast<TouchButton *>(m_lanDot), &TouchButton::longPressed, this, [] {
        if (auto *state = Get::find<GlobalStateController>()) state->closeSocket();
    });
    row->addWidget(m_lanDot);
    row->addSpacing(100);
    addTrailing(info);

    // Body: the plan or the no-table view.
    m_views = new QStackedLayout(content());
    m_planView = new QWidget(content());
    auto *plan = new QVBoxLayout(m_planView);
    plan->setContentsMargins(0, 0, 0, 0);
    plan->setSpacing(0);
    m_body = new TablePlanBody(m_planView);
    auto *stack = new QGridLayout(m_body);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setRowStretch(0, 1);
    m_noFloor = label(TablePlanTexts::noFloor, 24, QStringLiteral("noFloor"), m_body);
    m_noFloor->setAlignment(Qt::AlignCenter);
    stack->addWidget(m_noFloor, 0, 0);
    m_cards = name(new QWidget(m_body), QStringLiteral("unprinted"));
    new QVBoxLayout(m_cards);
    stack->addWidget(m_cards, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    m_chips = name(new QWidget(m_body), QStringLiteral("chips"));
    new QHBoxLayout(m_chips);
    stack->addWidget(m_chips, 1, 0, Qt::AlignRight);
    plan->addWidget(m_body, 1);
    m_bottom = new TableBottomBar(m_planView);
    plan->addWidget(m_bottom);
    m_views->addWidget(m_planView);

    // The side menu over everything, the scrim closing it.
    auto *scrim = new MenuScrim(this);
    scrim->setObjectName(QStringLiteral("table.menu.scrim"));
    scrim->shade = colors().scrim;
    scrim->onTap = [c] { c->closeMenu(); };
    scrim->hide();
    m_menuScrim = scrim;
    m_menu = new QFrame(this);
    m_menu->setObjectName(QStringLiteral("table.menu"));
    UiUtil::setBoxStyle(m_menu, &UiUtil::ThemeColors::dialogBackground, 0);
    // With every entry switched on the column is taller than a small screen.
    m_menuBody = new QWidget;
    auto *entries = new QVBoxLayout(m_menuBody);
    entries->setContentsMargins(12, 24, 12, 24);
    entries->setSpacing(6);
    QScrollArea *scroll = UiUtil::clearScroll(m_menuBody, m_menu, QStringLiteral("table.menu.scroll"));
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *frame = new QVBoxLayout(m_menu);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(scroll);
    m_menu->hide();

    connect(m_controller, &ScreenController::changed, this, &TableScreen::render);
    if (auto *tables = Get::find<TableController>())
        connect(tables, &TableController::tablesChanged, this, [this] { m_tablesChanged = true; });
    // The page above the plan closed: maybe ask for a PIN before the next order.
    m_controller->isCurrentRoute = [self = QPointer<TableScreen>(this)] {
        Navigator *nav = self ? Navigator::of(self) : nullptr;
        return nav && nav->topRoute() == self.data();
    };
    m_controller->routeRegistered = [self = QPointer<TableScreen>(this)](const QString &route) {
        Navigator *nav = self ? Navigator::of(self) : nullptr;
        return nav && nav->hasRoute(route);
    };
    if (RouteObserver *observer = RouteObserver::current())
        connect(observer, &RouteObserver::uncovered, this, [this](QWidget *route) {
            if (route == this) m_controller->spawn(m_controller->didPopNext(), QStringLiteral("didPopNext"));
        });
    m_controller->initState();
    QTimer::singleShot(0, m_controller, [c = m_controller] { c->spawn(c->afterFirstFrame(), QStringLiteral("afterFirstFrame")); });
    render();
}

TableScreen::~TableScreen() = default;

void TableScreen::applyTheme(const UiUtil::ThemeColors &)
{
    // What render builds from the theme is built again.
    m_menuKeys.clear();
    m_noTableKey.clear();
    render();
}

bool TableScreen::landscape() const
{
    const QWidget *top = window();
    return top->width() > top->height();
}

void TableScreen::back()
{
    if (m_controller->backPressed())
        if (Navigator *nav = Navigator::of(this)) nav->removeRoute(this);
}

void TableScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        back();
        return;
    }
    Page::keyPressEvent(event);
}

void TableScreen::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    placeMenu();
    if (landscape() != m_wasLandscape) render();
}

void TableScreen::render()
{
    m_wasLandscape = landscape();
    renderAppBar();
    renderBody();
    renderMenu();
}

void TableScreen::placeMenu()
{
    m_menuScrim->setGeometry(rect());
    const int width = qMin(kMenuWidth, this->width());
    m_menu->setGeometry(this->width() - width, 0, width, height());
}

void TableScreen::renderMenu()
{
    const bool open = m_controller->menuOpen();
    m_menuScrim->setVisible(open);
    m_menu->setVisible(open);
    if (!open) return;
    QList<QString> keys;
    const QList<TableMenuEntry> entries = m_controller->menuEntries();
    for (const TableMenuEntry &e : entries) keys << e.key;
    if (keys != m_menuKeys) {
        m_menuKeys = keys;
        auto *column = static_cast<QVBoxLayout *>(m_menuBody->layout());
        while (QLayoutItem *item = column->takeAt(0)) {
            if (item->widget()) item->widget()->deleteLater();
            delete item;
        }
        TableScreenController *c = m_controller;
        for (const TableMenuEntry &e : entries) {
            auto *button = new TouchButton(e.label, m_menuBody);
            button->setObjectName(QStringLiteral("table.menu.") + e.key);
            button->setFixedHeight(kMenuEntryHeight);
            button->setFontPixelSize(20);
            button->setBackground(colors().outlinedBackground);
            button->setLabelColor(colors().text);
            button->setRadius(8);
            const QString key = e.key;
            connect(button, &QPushButton::clicked, m_menu, [c, key] { c->spawn(c->menuTap(key), QStringLiteral("menuTap")); });
            column->addWidget(button);
        }
        column->addStretch(1);
    }
    placeMenu();
    m_menuScrim->raise();
    m_menu->raise();
}

void TableScreen::renderAppBar()
{
    m_logo->setVisible(landscape());
    const bool tools = m_controller->dynamicView() && m_controller->showLayoutTools();
    m_layoutTools->setVisible(tools);
    m_none->setChecked(m_controller->gridMode() == tableGrid::None);
    m_adjust->setChecked(m_controller->gridMode() == tableGrid::Move);
    m_measure->setChecked(m_controller->measureMode());

    auto *state = Get::find<GlobalStateController>();
    const int pending = state ? state->pendingOrderCount() : 0;
    m_pending->setVisible(pending > 0);
    m_pendingBadge->setText(QString::number(pending));
    m_info->setText(Pref::getPref(QStringLiteral("USER_NAME")) + TablePlanTexts::separator + UiUtil::getCurrentTerminalName()
        + TablePlanTexts::separator + m_controller->staffName());
    const bool lan = UiUtil::isLocalSyncEnabled();
    m_lanDot->setVisible(lan);
    if (lan) {
        const bool up = state && state->isLocalSyncConnected();
        auto *dot = static_cast<TouchButton *>(m_lanDot);
        dot->setBackground(up ? colors().success : colors().danger);
        dot->setBorder(Qt::transparent, 0);
        dot->setRadius(-1);
    }
}

void TableScreen::renderBody()
{
    if (!m_controller->enableTable()) {
        const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                                .arg(landscape())
                                .arg(m_controller->enableDelivery())
                                .arg(m_controller->enableBar())
                                .arg(m_controller->enableTakeout())
                                .arg(m_controller->showsDineInTile())
                                .arg(m_controller->showsPickupTile())
                                .arg(m_controller->openTicketCount());
        if (!m_noTable || key != m_noTableKey) {
            if (m_noTable) m_noTable->deleteLater();
            NoTableView::Actions actions;
            TableScreenController *c = m_controller;
            actions.gotoProduct = [c](const QString &type) { c->spawn(c->gotoProduct(type), QStringLiteral("gotoProduct")); };
            actions.gotoOrders = [c] { c->spawn(c->gotoOrders(), QStringLiteral("gotoOrders")); };
            actions.options = [c] { c->openMenu(); };
            Navigator *nav = Navigator::of(this);
            if (nav && nav->hasRoute(TablePlanRoutes::onlineOrder))
                actions.onlineOrders = [c] { c->spawn(c->selectOptions(TableScreenController::onlineOrdersCode), QStringLiteral("onlineOrders")); };
            m_noTable = new NoTableView(*m_controller, actions, landscape(), content());
            m_views->addWidget(m_noTable);
            m_noTableKey = key;
        }
        m_views->setCurrentWidget(m_noTable);
        return;
    }
    m_views->setCurrentWidget(m_planView);
    m_body->setBackground(m_controller->background());
    renderGrid();
    renderOverlays();

    TableScreenController *c = m_controller;
    QList<TableBottomEntry> entries = m_controller->getBottomNav();
    // An entry whose screen this terminal does not have stays hidden.
    Navigator *nav = Navigator::of(this);
    entries.removeIf([nav](const TableBottomEntry &e) {
        return e.code == TableScreenController::onlineOrdersCode && !(nav && nav->hasRoute(TablePlanRoutes::onlineOrder));
    });
    if (entries != m_bottom->entries())
        m_bottom->setEntries(
            entries,
            [this, c](int code) {
                if (code == TableScreenController::floorCode)
                    selectGroup();
                else
                    c->spawn(c->selectOptions(code), QStringLiteral("selectOptions"));
            },
            [c](int code) {
                if (code == TableScreenController::moreCode) c->toggleLayoutTools();
            });
}

void TableScreen::renderGrid()
{
    const bool floor = m_controller->selectedGroup().has_value();
    m_noFloor->setVisible(!floor);
    auto *plan = Get::find<TableController>();
    const QList<TableDataModel> tables = plan && floor ? plan->tables() : QList<TableDataModel>();
    const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(m_controller->tableColumns())
                            .arg(m_controller->measureMode())
                            .arg(m_controller->dynamicView())
                            .arg(static_cast<int>(m_controller->gridMode()))
                            .arg(UiUtil::isDarkTheme());
    if (tables.isEmpty()) {
        if (m_grid) m_grid->deleteLater();
        return;
    }
    if (m_grid && key == m_gridKey) {
        if (m_tablesChanged) m_grid->setTables(tables);
        m_tablesChanged = false;
        return;
    }
    m_tablesChanged = false;
    if (m_grid) m_grid->deleteLater();
    TableGrid::Inputs inputs;
    inputs.tables = tables;
    TableScreenController *c = m_controller;
    inputs.onTap = [c](const TableDataModel &t) { c->spawn(c->onTableClicked(t), QStringLiteral("onTableClicked")); };
    inputs.onChange = [this] { render(); };
    inputs.columns = m_controller->tableColumns();
    inputs.capture = m_controller->measureMode();
    inputs.freeLayout = m_controller->dynamicView();
    inputs.mode = m_controller->gridMode();
    m_grid = new TableGrid(std::move(inputs), m_body);
    static_cast<QGridLayout *>(m_body->layout())->addWidget(m_grid, 0, 0);
    m_cards->raise();
    m_gridKey = key;
}

void TableScreen::renderOverlays()
{
    // The unprinted-ticket cards, lower right.
    auto *cards = static_cast<QVBoxLayout *>(m_cards->layout());
    while (QLayoutItem *item = cards->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    const bool showCards = m_controller->showsUnprintedCards();
    m_cards->setVisible(showCards);
    if (showCards)
        for (const TicketsObject &ticket : m_controller->unprintedTickets()) {
            auto *card = new QFrame(m_cards);
            card->setObjectName(QStringLiteral("table.unprinted.") + ticket.ticketId);
            UiUtil::setBoxStyle(card, colors().primaryDark, 8);
            auto *line = new QHBoxLayout(card);
            line->addWidget(plain(ticket.shortId.value_or(TablePlanTexts::noShortId), kInfoSize, colors().onColour, card));
            auto *print = new TouchButton(QString(), card);
            print->setIcon(QIcon(TablePlanPictures::picture(TablePlanPictures::printer, colors().text, 56)));
            print->setIconSize(QSize(28, 28));
            print->setObjectName(QStringLiteral("table.unprinted.") + ticket.ticketId + QStringLiteral(".print"));
            print->setFixedSize(44, 44);
            const QString id = ticket.ticketId;
            TableScreenController *c = m_controller;
            connect(print, &QPushButton::clicked, card, [c, id] { c->spawn(c->printTicket(id), QStringLiteral("printTicket")); });
            line->addWidget(print);
            cards->addWidget(card);
        }

    // The floor chips, docked above the bottom bar.
    auto *chips = static_cast<QHBoxLayout *>(m_chips->layout());
    while (QLayoutItem *item = chips->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    const bool showChips = m_controller->showsFloorChips();
    m_chips->setVisible(showChips);
    if (!showChips) return;
    const std::optional<qint64> selected =
        m_controller->selectedGroup() ? std::optional<qint64>(m_controller->selectedGroup()->id) : std::nullopt;
    for (const TableGroupObject &floor : m_controller->tableGroups()) {
        auto *chip = new TouchButton(floor.floorname, m_chips);
        chip->setObjectName(QStringLiteral("table.chip.%1").arg(floor.id));
        const bool on = selected && *selected == floor.id;
        chip->setBackground(on ? colors().primary : colors().outlinedBackground);
        chip->setLabelColor(on ? colors().onColour : colors().text);
        chip->setRadius(-1);
        chip->setFixedHeight(40);
        const qint64 id = floor.id;
        TableScreenController *c = m_controller;
        connect(chip, &QPushButton::clicked, chip, [c, id] { c->chooseChip(id); });
        chips->addWidget(chip);
    }
}

void TableScreen::selectGroup()
{
    QPointer<TableScreen> self(this);
    auto choose = [](QPointer<TableScreen> self) -> QCoro::Task<void> {
        std::vector<TableGroupObject> floors = self->m_controller->tableGroups();
        const std::optional<TableGroupObject> floor = co_await SelectTableGroup::choose(self, std::move(floors));
        if (self) self->m_controller->groupChosen(floor);
    };
    ::spawn(choose(self), QStringLiteral("TableScreen.selectGroup"));
}
