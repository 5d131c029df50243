#include "kds/ui/KdsHomePage.h"

#include "kds/KdsTexts.h"
#include "kds/ui/KdsCardView.h"
#include "kds/ui/KdsSettings.h"
#include "kds/ui/WholeItem.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/ui/MasonryLayout.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/ShortcutLayer.h"
#include "platform/ui/TouchButton.h"
#include "shell/TerminalFlags.h"
#include "shell/ui/OnlineWidget.h"
#include "state/GlobalStateController.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <memory>
#include <QStackedWidget>
#include <QVBoxLayout>

KdsHomePage::KdsHomePage(QWidget *parent) : Page(QStringLiteral("kds"), parent), m_state(new KdsBoardState(this))
{
    setTitle(KdsTexts::title);

    if (UiUtil::isLocalSyncEnabled()) {
        m_dot = new TouchButton(QString(), titleBar());
        m_dot->setObjectName(nameOf(QStringLiteral("lan")));
        m_dot->setFixedSize(30, 30);
        m_dot->setRadius(15);
        m_dot->setLongPressEnabled(true);
        auto *global = Get::find<GlobalStateController>();
        auto paint = [this, global] {
            const bool up = global && global->isLocalSyncConnected();
            m_dot->setBackground(up ? colors().success : colors().danger);
        };
        paint();
        if (global) {
            connect(global, &GlobalStateController::isLocalSyncConnectedChanged, m_dot, paint);
            connect(m_dot, &QAbstractButton::clicked, this, [global] { ::spawn(global->loacSyncInit(), QStringLiteral("KdsHomePage.lan")); });
            connect(m_dot, &TouchButton::longPressed, this, [global] { global->closeSocket(); });
        }
        auto *row = static_cast<QHBoxLayout *>(titleBar()->layout());
        row->insertSpacing(2, 10);
        row->insertWidget(3, m_dot);
    }

    // The tab choices, the event server's state, "Clear All", the settings.
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < m_state->tabs().size(); ++i) {
        auto *choice = new QRadioButton(titleBar());
        choice->setObjectName(nameOf(QStringLiteral("tab.") + tabWord(m_state->tabs().at(i))));
        choice->setFocusPolicy(Qt::NoFocus);
        group->addButton(choice, i);
        m_choices << choice;
        addTrailing(choice);
    }
    connect(group, &QButtonGroup::idClicked, this, [this](int index) { m_state->setCurrentTab(index); });
    auto status = [this](const QString &word, UiUtil::Role colour) {
        QLabel *l = label(word, 18, QString(), titleBar());
        UiUtil::setInk(l, colour);
        return l;
    };
    auto *online = new OnlineWidget(status(KdsTexts::online, &UiUtil::ThemeColors::success),
        status(KdsTexts::offline, &UiUtil::ThemeColors::danger));
    online->setObjectName(nameOf(QStringLiteral("online")));
    addTrailing(online);
    TouchButton *clear = button(KdsTexts::clearAll, QStringLiteral("clearAll"), titleBar());
    clear->setFocusPolicy(Qt::NoFocus);
    connect(clear, &QAbstractButton::clicked, this, [this] { m_state->spawn(m_state->clearAll(), QStringLiteral("clearAll")); });
    addTrailing(clear);
    auto *settings = m_settings = new TouchButton(QStringLiteral("\u2699"), titleBar());
    settings->setObjectName(nameOf(QStringLiteral("settings")));
    settings->setFocusPolicy(Qt::NoFocus);
    settings->setFontPixelSize(28);
    settings->setBackground(Qt::transparent);
    settings->setFixedSize(Page::kTouchHeight, Page::kTouchHeight);
    connect(settings, &QAbstractButton::clicked, this, &KdsHomePage::openSettings);
    addTrailing(settings);

    // The tab views inside the key layer.
    m_tabs = new QStackedWidget();
    m_tabs->setObjectName(nameOf(QStringLiteral("tabs")));
    for (int i = 0; i < m_state->tabs().size(); ++i) {
        auto *scroll = new QScrollArea(m_tabs);
        scroll->setObjectName(nameOf(QStringLiteral("view.") + tabWord(m_state->tabs().at(i))));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setFocusPolicy(Qt::NoFocus);
        m_tabs->addWidget(scroll);
    }
    m_layer = new ShortcutLayer(m_tabs);
    using B = ShortcutLayer::Binding;
    auto bump = [this] { m_state->spawn(m_state->bump(), QStringLiteral("bump")); };
    auto next = [this] { m_state->selectNext(); };
    auto previous = [this] { m_state->selectPrevious(); };
    auto tabs = [this] { m_state->switchTabs(); };
    m_layer->setBindings({
        B{Qt::Key_Return, false, QStringLiteral("Enter"), KdsTexts::keyBump, bump},
        B{Qt::Key_Enter, true, QStringLiteral("Keypad Enter"), KdsTexts::keyBump, bump},
        B{Qt::Key_6, false, QStringLiteral("6"), KdsTexts::keyRight, next},
        B{Qt::Key_6, true, QStringLiteral("Keypad 6"), KdsTexts::keyRight, next},
        B{Qt::Key_4, false, QStringLiteral("4"), KdsTexts::keyLeft, previous},
        B{Qt::Key_4, true, QStringLiteral("Keypad 4"), KdsTexts::keyLeft, previous},
        B{Qt::Key_5, false, QStringLiteral("5"), KdsTexts::keyExpand, [this] { expand(m_state->selected(), true); }},
        B{Qt::Key_5, true, QStringLiteral("Keypad 5"), KdsTexts::keyExpand, [this] { expand(m_state->selected(), false); }},
        B{Qt::Key_Backspace, false, QStringLiteral("Backspace"), KdsTexts::keyTabs, tabs},
        B{Qt::Key_Period, true, QStringLiteral("Keypad ."), KdsTexts::keyTabs, tabs},
    });
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_layer);

    connect(m_state, &KdsBoardState::listsChanged, this, &KdsHomePage::layOutCards);
    connect(m_state, &ScreenController::changed, this, &KdsHomePage::refreshSelection);
    connect(&m_state->tick(), &QTimer::timeout, this, &KdsHomePage::refreshTick);
    styleThemed(colors());
    layOutCards();
}

void KdsHomePage::styleThemed(const UiUtil::ThemeColors &look)
{
    for (QRadioButton *choice : m_choices)
        choice->setStyleSheet(QStringLiteral("QRadioButton { color: %1; font-size: 17px; spacing: 6px; }").arg(look.text.name()));
    m_settings->setLabelColor(look.text);
    for (int i = 0; i < m_tabs->count(); ++i)
        m_tabs->widget(i)->setStyleSheet(look.dark
                ? QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: black; }")
                : QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
}

QString KdsHomePage::tabWord(const QString &status)
{
    if (status == QStringLiteral("PENDING")) return QStringLiteral("running");
    if (status == QStringLiteral("PREPARED")) return QStringLiteral("ready");
    return QStringLiteral("completed");
}

QList<KdsCardView *> KdsHomePage::cards() const
{
    QList<KdsCardView *> out;
    for (const QPointer<KdsCardView> &c : m_cards)
        if (c) out << c;
    return out;
}

void KdsHomePage::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    Navigator *nav = Navigator::of(this);
    setBackVisible(nav && nav->depth() > 1 && nav->previousRouteName() != QStringLiteral("/Home"));
    if (!m_opened) {
        m_opened = true;
        m_state->open();
    } else {
        m_state->tick().start();
    }
}

void KdsHomePage::hideEvent(QHideEvent *event)
{
    // The clock redraws only while the board is shown.
    m_state->tick().stop();
    Page::hideEvent(event);
}

// The cook's place on the board stays through a reload. The new sheet's
// height settles only over its layout passes (its range falls to 0 and
// grows again), so the place is taken again at each, until the cook scrolls.
void KdsHomePage::keepScrolled(QScrollArea *scroll, int scrolled)
{
    QScrollBar *bar = scroll->verticalScrollBar();
    bar->setValue(scrolled);
    if (scrolled == 0) return;
    auto grown = std::make_shared<QMetaObject::Connection>();
    auto moved = std::make_shared<QMetaObject::Connection>();
    *grown = connect(bar, &QScrollBar::rangeChanged, scroll->widget(), [bar, scrolled] { bar->setValue(scrolled); });
    // A move to anywhere else the range allows is the cook's own.
    *moved = connect(bar, &QScrollBar::valueChanged, scroll->widget(), [bar, scrolled, grown, moved](int value) {
        if (value == scrolled || bar->maximum() < scrolled) return;
        QObject::disconnect(*grown);
        QObject::disconnect(*moved);
    });
}

void KdsHomePage::layOutCards()
{
    const int index = m_state->currentTab();
    m_tabs->setCurrentIndex(index);
    auto *scroll = static_cast<QScrollArea *>(m_tabs->widget(index));
    const int scrolled = scroll->widget() ? scroll->verticalScrollBar()->value() : 0;
    m_cards.clear();
    auto *sheet = new QWidget();
    const KdsTickets &list = m_state->ticketsOf(index);
    if (list.isEmpty()) {
        auto *column = new QVBoxLayout(sheet);
        QLabel *none = label(KdsTexts::noData, 22, QStringLiteral("noData"), sheet);
        // White on the dark theme's black; the theme's text on the light one's page.
        none->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(colors().dark ? QStringLiteral("white") : colors().text.name()));
        none->setAlignment(Qt::AlignCenter);
        column->addWidget(none, 1, Qt::AlignCenter);
    } else {
        auto *grid = new MasonryLayout(4, sheet);
        grid->setSpacing(4, 4);
        grid->setContentsMargins(16, 4, 16, 16);
        for (const KdsTicket &t : list) {
            KdsCardView::Actions actions;
            actions.action = [this, t] { m_state->spawn(m_state->action(t), QStringLiteral("action")); };
            actions.expand = [this, t] { expand(t, false); };
            auto *card = new KdsCardView(t, KdsCardView::Mode::Board, m_state->isSelected(*t), actions, sheet);
            grid->addWidget(card);
            m_cards << card;
        }
    }
    scroll->setWidget(sheet);
    keepScrolled(scroll, scrolled);
    refreshTabs();
    m_layer->setFocus(Qt::OtherFocusReason);
}

void KdsHomePage::applyTheme(const UiUtil::ThemeColors &look)
{
    if (!m_settings) return;  // still being built
    styleThemed(look);
    layOutCards();
}

void KdsHomePage::refreshSelection()
{
    for (KdsCardView *card : cards()) {
        card->setSelected(m_state->isSelected(*card->ticket()));
        // A bump changed the ticket object: its label and stamps follow.
        card->rebuild();
    }
    refreshTabs();
}

void KdsHomePage::refreshTabs()
{
    for (int i = 0; i < m_choices.size(); ++i) {
        m_choices.at(i)->setText(m_state->tabLabel(i));
        m_choices.at(i)->setChecked(i == m_state->currentTab());
    }
}

void KdsHomePage::refreshTick()
{
    const qint64 now = Clock::nowMs();
    for (KdsCardView *card : cards()) card->refreshTime(now, m_state->alertMinutes());
    refreshTabs();
}

void KdsHomePage::expand(const KdsTicket &ticket, bool inPlace)
{
    Navigator *nav = Navigator::of(this);
    if (!ticket || !nav) return;
    if (inPlace) ::spawn(nav->replace(new WholeItem(ticket)), QStringLiteral("KdsHomePage.expand"));
    else ::spawn(nav->push(new WholeItem(ticket)), QStringLiteral("KdsHomePage.expand"));
}

void KdsHomePage::openSettings()
{
    if (Navigator *nav = Navigator::of(this)) ::spawn(nav->replace(new KdsSettings()), QStringLiteral("KdsHomePage.settings"));
}
