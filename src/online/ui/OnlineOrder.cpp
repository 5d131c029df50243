#include "online/ui/OnlineOrder.h"

#include "online/OnlineOrderScreenController.h"
#include "online/ui/OnlinePictures.h"
#include "online/ui/OrderGrid.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/Config.h"
#include "shell/ui/MenuScrim.h"
#include "shell/ui/OnlineWidget.h"
#include "shell/ui/SearchWrapper.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace online_order_screen {
constexpr int kMenuWidth = 320;
constexpr int kMenuEntryHeight = 56;
constexpr int kTabHeight = 64;

// The lists' body: the background picture under the grid.
class Backdrop : public QWidget {
public:
    Backdrop(const UiUtil::ThemeColors &colors, QWidget *parent) : QWidget(parent), m_colors(colors) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), m_colors.pageBackground);
        QColor ink = m_colors.text;
        ink.setAlpha(m_colors.dark ? 34 : 28);
        if (m_picture.size() != size()) m_picture = OnlinePictures::picture(OnlinePictures::onlineOrderBackground, size(), ink);
        p.drawPixmap(0, 0, m_picture);
    }

private:
    UiUtil::ThemeColors m_colors;
    QPixmap m_picture;
};

void clear(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        if (item->layout()) clear(item->layout());
        delete item;
    }
}
}  // namespace online_order_screen

using namespace online_order_screen;
using Buffer = OnlineOrderScreenController::Buffer;

OnlineOrder::OnlineOrder(std::function<bool(const QString &)> registered, QWidget *parent)
    : Page(QStringLiteral("onlineOrder"), parent),
      m_state(new OnlineOrderScreenController(registered ? std::move(registered) : [](const QString &route) {
          Navigator *nav = Navigator::root();
          return nav && nav->hasRoute(route);
      }, this))
{
    setTitle(QStringLiteral("Online Orders"));
    setBackVisible(!Config::onlineOrdering());
    const UiUtil::ThemeColors &t = colors();

    // The connection state stands in the title's place in the wide form.
    QLabel *connected = label(QStringLiteral("Connected"), 20, QStringLiteral("connection.on"), titleBar());
    QLabel *disconnected = label(QStringLiteral("Disconnected"), 20, QStringLiteral("connection.off"), titleBar());
    UiUtil::setInk(connected, t.success, 20, QFont::Bold);
    UiUtil::setInk(disconnected, t.danger, 20, QFont::Bold);
    m_connection = name(new OnlineWidget(connected, disconnected, titleBar()), QStringLiteral("connection"));
    static_cast<QHBoxLayout *>(titleBar()->layout())->insertWidget(2, m_connection);
    m_actions = name(new QWidget(titleBar()), QStringLiteral("actions"));
    new QHBoxLayout(m_actions);
    m_actions->layout()->setContentsMargins(0, 0, 0, 0);
    addTrailing(m_actions);

    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_strip = name(new QWidget(content()), QStringLiteral("strip"));
    new QHBoxLayout(m_strip);
    m_strip->layout()->setContentsMargins(12, 6, 12, 6);
    column->addWidget(m_strip);
    m_body = name(new Backdrop(t, content()), QStringLiteral("body"));
    new QVBoxLayout(m_body);
    m_body->layout()->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_body, 1);

    auto *bottom = name(new QFrame(content()), QStringLiteral("bottom"));
    UiUtil::setBoxStyle(bottom, t.bottomBar, 0);
    auto *bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(8, 4, 8, 4);
    m_tabs = new QWidget(bottom);
    auto *tabsRow = new QHBoxLayout(m_tabs);
    tabsRow->setContentsMargins(0, 0, 0, 0);
    OnlineOrderScreenController *c = m_state;
    const QList<OnlineOrderScreenController::Tab> &tabs = OnlineOrderScreenController::tabs();
    for (int i = 0; i < tabs.size(); ++i) {
        auto *tab = new TouchButton(QString(), m_tabs);
        tab->setObjectName(nameOf(QStringLiteral("tab.") + tabs.at(i).key));
        tab->setFixedHeight(kTabHeight);
        tab->setFontPixelSize(16);
        tab->setBold(true);
        tab->setRadius(8);
        connect(tab, &QPushButton::clicked, c, [c, i] { c->selectTab(i); });
        tabsRow->addWidget(tab, 1);
    }
    bottomRow->addWidget(m_tabs, 1);
    auto *menuButton = new TouchButton(QStringLiteral("\u25A6  MENU"), bottom);
    menuButton->setObjectName(nameOf(QStringLiteral("menuButton")));
    menuButton->setFixedHeight(kTabHeight);
    menuButton->setFontPixelSize(16);
    menuButton->setBackground(t.outlinedBackground);
    menuButton->setLabelColor(t.text);
    menuButton->setRadius(8);
    connect(menuButton, &QPushButton::clicked, c, [c] { c->openMenu(); });
    bottomRow->addWidget(menuButton);
    m_menuButton = menuButton;
    column->addWidget(bottom);

    m_menuScrim = new MenuScrim(this);
    m_menuScrim->setObjectName(nameOf(QStringLiteral("menu.scrim")));
    m_menuScrim->shade = t.scrim;
    m_menuScrim->onTap = [c] { c->closeMenu(); };
    m_menuScrim->hide();
    m_menu = name(new QFrame(this), QStringLiteral("menu"));
    UiUtil::setBoxStyle(m_menu, t.dialogBackground, 0);
    auto *entries = new QVBoxLayout(m_menu);
    entries->setContentsMargins(12, 24, 12, 24);
    entries->setSpacing(6);
    m_menu->hide();

    connect(m_state, &ScreenController::changed, this, &OnlineOrder::render);
    QTimer::singleShot(0, m_state, [c] { c->spawn(c->open(), QStringLiteral("open")); });
    render();
}

void OnlineOrder::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    const bool wide = OnlineOrderScreenController::formFor(event->size().width()) == OnlineOrderScreenController::Form::Wide;
    if (wide != m_wide) {
        m_wide = wide;
        render();
    }
    placeMenu();
}

void OnlineOrder::render()
{
    renderControls();
    renderTabs();
    renderMenu();
}

QWidget *OnlineOrder::statusSwitch(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(label(QStringLiteral("Order Status"), 16, QString(), box));
    auto *toggle = name(new SettingsSwitch(box), QStringLiteral("status"));
    toggle->setOn(m_state->orderingActive());
    OnlineOrderScreenController *c = m_state;
    connect(toggle, &QAbstractButton::clicked, c,
        [c, toggle] { c->spawn(c->setOrderingActive(!toggle->isOn()), QStringLiteral("setOrderingActive")); });
    h->addWidget(toggle);
    return box;
}

QWidget *OnlineOrder::bufferChoice(const QString &element, const QString &text, int which, bool withCurrent, QWidget *parent)
{
    const auto buffer = Buffer(which);
    const int current = m_state->buffer(buffer);
    auto *box = new QWidget(parent);
    // Narrow, the label stands above its drop-down so that three fit a row.
    QBoxLayout *h = m_wide ? static_cast<QBoxLayout *>(new QHBoxLayout(box)) : new QVBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(m_wide ? 6 : 2);
    h->addWidget(label(text, m_wide ? 15 : 13, QString(), box));
    auto *choice = name(new QComboBox(box), element);
    choice->setPlaceholderText(QStringLiteral("Please choose a Buffer Time"));
    const QList<int> values = withCurrent ? OnlineOrderScreenController::choicesWith(current) : OnlineOrderScreenController::choices();
    for (int v : values) choice->addItem(QString::number(v), QString::number(v));
    choice->setCurrentIndex(values.indexOf(current));
    choice->setMinimumHeight(40);
    if (m_wide)
        choice->setFixedWidth(110);
    else
        choice->setMinimumWidth(200);
    OnlineOrderScreenController *c = m_state;
    connect(choice, &QComboBox::activated, c, [c, choice, buffer](int index) {
        const int minutes = index < 0 ? 0 : choice->itemData(index).toString().toInt();
        c->spawn(c->setBuffer(buffer, minutes), QStringLiteral("setBuffer"));
    });
    h->addWidget(choice);
    return box;
}

void OnlineOrder::renderControls()
{
    const OnlineOrderScreenController &s = *m_state;
    const QString shown = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                              .arg(m_wide)
                              .arg(s.orderingActive())
                              .arg(s.deliveryOffered())
                              .arg(s.pickupOffered())
                              .arg(s.buffer(Buffer::Delivery))
                              .arg(s.buffer(Buffer::Pickup))
                              .arg(s.buffer(Buffer::Kiosk))
                              .arg(s.wideStatusShown())
                              .arg(s.kioskBufferShown());
    if (shown == m_controlsShown) return;
    m_controlsShown = shown;
    clear(m_actions->layout());
    clear(m_strip->layout());
    auto *actions = static_cast<QHBoxLayout *>(m_actions->layout());
    actions->setSpacing(14);
    OnlineOrderScreenController *c = m_state;
    auto addSync = [this, actions, c] {
        TouchButton *sync = button(QStringLiteral("\u21BB"), QStringLiteral("sync"), m_actions);
        sync->setFixedSize(kTouchHeight, kTouchHeight);
        sync->setFontPixelSize(22);
        connect(sync, &QPushButton::clicked, c, [c] { c->sync(); });
        actions->addWidget(sync);
    };
    if (!m_wide) {
        setTitle(QStringLiteral("Online Orders"));
        m_connection->hide();
        actions->addWidget(statusSwitch(m_actions));
        addSync();
        auto *strip = static_cast<QHBoxLayout *>(m_strip->layout());
        strip->setSpacing(16);
        strip->addWidget(bufferChoice(QStringLiteral("delivery"), QStringLiteral("Delivery In"), int(Buffer::Delivery), false, m_strip));
        strip->addWidget(bufferChoice(QStringLiteral("pickup"), QStringLiteral("Takeout Buffer"), int(Buffer::Pickup), false, m_strip));
        strip->addWidget(bufferChoice(QStringLiteral("kiosk"), QStringLiteral("Kiosk Buffer"), int(Buffer::Kiosk), false, m_strip));
        strip->addStretch(1);
        m_strip->show();
    } else {
        setTitle(QString());
        m_connection->show();
        if (s.wideStatusShown()) actions->addWidget(statusSwitch(m_actions));
        addSync();
        if (s.deliveryOffered())
            actions->addWidget(bufferChoice(QStringLiteral("delivery"), QStringLiteral("Delivery In"), int(Buffer::Delivery), false, m_actions));
        if (s.pickupOffered())
            actions->addWidget(bufferChoice(QStringLiteral("pickup"), QStringLiteral("Pickup In"), int(Buffer::Pickup), true, m_actions));
        if (s.kioskBufferShown())
            actions->addWidget(bufferChoice(QStringLiteral("kiosk"), QStringLiteral("Kiosk buff"), int(Buffer::Kiosk), true, m_actions));
        m_strip->hide();
    }
}

void OnlineOrder::renderTabs()
{
    const UiUtil::ThemeColors &t = colors();
    const QList<OnlineOrderScreenController::Tab> &tabs = OnlineOrderScreenController::tabs();
    QStringList ids;
    for (int i = 0; i < tabs.size(); ++i) {
        auto *tab = m_tabs->findChild<TouchButton *>(nameOf(QStringLiteral("tab.") + tabs.at(i).key));
        const int count = int(m_state->list(i).size());
        const bool selected = i == m_state->selectedTab();
        tab->setText(QStringLiteral("%1\n%2").arg(count).arg(tabs.at(i).label));
        tab->setBackground(selected ? t.success : t.outlinedBackground);
        tab->setLabelColor(selected ? t.onColour : t.text);
    }
    const QList<TicketsObject> &list = m_state->list(m_state->selectedTab());
    ids << QString::number(m_state->selectedTab());
    for (const TicketsObject &ticket : list) 
        ids << ticket.ticketId << ticket.ticketStatus.value_or(QString()) << ticket.order_state.value_or(QString())
            << QString::number(ticket.paid);
    // The grid is drawn anew only when what it shows changed.
    const QString shown = ids.join(u'|');
    if (shown == m_gridShown && m_grid) return;
    m_gridShown = shown;
    if (m_grid) m_grid->deleteLater();
    m_grid = new OrderGrid(list, tabs.at(m_state->selectedTab()).key, m_body);
    m_body->layout()->addWidget(m_grid);
}

void OnlineOrder::renderMenu()
{
    // The narrow form keeps only the grid symbol.
    static_cast<TouchButton *>(m_menuButton)->setText(m_wide ? QStringLiteral("\u25A6  MENU") : QStringLiteral("\u25A6"));
    const bool open = m_state->menuOpen();
    m_menuScrim->setVisible(open);
    m_menu->setVisible(open);
    if (!open) return;
    const QList<OnlineOrderScreenController::MenuEntry> entries = m_state->menuEntries();
    QStringList keys;
    for (const auto &e : entries) keys << e.key;
    if (keys != m_menuKeys) {
        m_menuKeys = keys;
        auto *column = static_cast<QVBoxLayout *>(m_menu->layout());
        clear(column);
        OnlineOrderScreenController *c = m_state;
        for (const auto &e : entries) {
            auto *b = new TouchButton(e.label, m_menu);
            b->setObjectName(nameOf(QStringLiteral("menu.") + e.key));
            b->setFixedHeight(kMenuEntryHeight);
            b->setFontPixelSize(20);
            b->setBackground(colors().outlinedBackground);
            b->setLabelColor(colors().text);
            b->setRadius(8);
            const QString key = e.key;
            connect(b, &QPushButton::clicked, m_menu, [c, key] { c->spawn(c->menuTap(key), QStringLiteral("menuTap")); });
            column->addWidget(b);
        }
        column->addStretch(1);
    }
    placeMenu();
    m_menuScrim->raise();
    m_menu->raise();
}

void OnlineOrder::placeMenu()
{
    m_menuScrim->setGeometry(rect());
    const int width = qMin(kMenuWidth, this->width());
    m_menu->setGeometry(this->width() - width, 0, width, height());
}
