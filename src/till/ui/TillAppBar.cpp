#include "till/ui/TillAppBar.h"

#include "cart/ui/ComboTiles.h"
#include "events/EventController.h"
#include "platform/Get.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/MenuScrim.h"
#include "shell/ui/Page.h"
#include "shell/ui/UiUtil.h"
#include "till/TillBarTexts.h"
#include "till/TillSeams.h"

#include <QFrame>
#include <algorithm>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kMenuEntryHeight = 48;
constexpr int kMenuWidth = 240;
constexpr int kSideWidth = 300;
constexpr int kIconSize = 28;

// A person's head and shoulders, for the portrait bar's customer action.
QIcon peopleIcon(const QColor &colour)
{
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(9, 3, 10, 10));
    p.drawChord(QRectF(3, 15, 22, 22), 0, 180 * 16);
    return QIcon(pixmap);
}

QToolButton *iconAction(const QIcon &icon, const QString &name, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(icon);
    b->setIconSize(QSize(kIconSize, kIconSize));
    b->setAutoRaise(true);
    b->setMinimumSize(Page::kTouchHeight, Page::kTouchHeight);
    return b;
}

QToolButton *textAction(const QString &text, const QString &name, const QColor &colour, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setAutoRaise(true);
    b->setMinimumSize(Page::kTouchHeight, Page::kTouchHeight);
    b->setStyleSheet(QStringLiteral("QToolButton { color: %1; font-size: 26px; border: none; }").arg(colour.name()));
    return b;
}
}  // namespace

TillAppBar::TillAppBar(ProductScreenState &till, Page &page) : QWidget(page.titleBar()), m_till(till), m_page(page)
{
    setObjectName(QStringLiteral("till.bar"));
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(0, 0, 6, 0);
    m_row->setSpacing(5);

    // Retail: the side menu's button stands where the way back would.
    if (!m_till.sideMenuEntries().empty()) {
        page.setBackVisible(false);
        m_sideButton = textAction(QStringLiteral("\u2630"), QStringLiteral("till.bar.sideMenu"), page.colors().text,
            page.titleBar());
        if (auto *bar = qobject_cast<QHBoxLayout *>(page.titleBar()->layout())) bar->insertWidget(0, m_sideButton);
        connect(m_sideButton, &QToolButton::clicked, this, [this] {
            m_till.sideMenuOpen = true;
            render();
        });
    }

    auto close = [this] {
        m_menuOpen = false;
        m_till.sideMenuOpen = false;
        renderMenus();
    };
    m_menuScrim = new MenuScrim(&page);
    m_menuScrim->setObjectName(QStringLiteral("till.menu.scrim"));
    m_menuScrim->onTap = close;
    m_menuScrim->hide();
    m_menu = new QFrame(&page);
    m_menu->setObjectName(QStringLiteral("till.menu"));
    m_sideScrim = new MenuScrim(&page);
    m_sideScrim->setObjectName(QStringLiteral("till.side.scrim"));
    m_sideScrim->shade = page.colors().scrim;
    m_sideScrim->onTap = close;
    m_sideScrim->hide();
    m_side = new QFrame(&page);
    m_side->setObjectName(QStringLiteral("till.side"));
    for (QFrame *panel : {m_menu, m_side}) {
        UiUtil::setBoxStyle(panel, page.colors().dialogBackground, 4);
        auto *column = new QVBoxLayout(panel);
        column->setContentsMargins(8, 8, 8, 8);
        column->setSpacing(2);
        panel->hide();
    }
    // The weight follows the scale on its own.
    if (auto *events = Get::find<EventController>())
        connect(events, &EventController::weightChanged, this, &TillAppBar::render);
}

void TillAppBar::restyle()
{
    const UiUtil::ThemeColors &t = m_page.colors();
    for (QFrame *panel : {m_menu, m_side}) UiUtil::setBoxStyle(panel, t.dialogBackground, 4);
    if (m_sideButton)
        m_sideButton->setStyleSheet(QStringLiteral("QToolButton { color: %1; font-size: 26px; border: none; }").arg(t.text.name()));
    m_built.clear();
    m_portraitBuilt = false;
    m_menuBuilt.clear();
    m_sideBuilt.clear();
    render();
}

void TillAppBar::setPortrait(bool portrait)
{
    if (portrait == m_portrait && (m_portraitBuilt || !portrait)) return;
    m_portrait = portrait;
    m_built.clear();
    m_portraitBuilt = false;
    m_menuOpen = false;
    render();
}

TouchButton *TillAppBar::textButton(const ProductScreenState::BarControl &control)
{
    auto *b = new TouchButton(control.label, this);
    b->setObjectName(QStringLiteral("till.bar.") + control.key);
    b->setFontPixelSize(16);
    b->setBackground(Qt::transparent);
    b->setLabelColor(m_page.colors().text);
    b->setMinimumSize(100, 50);
    b->setPadding(QMargins(8, 0, 8, 0));
    ProductScreenState *t = &m_till;
    const QString key = control.key;
    connect(b, &QPushButton::clicked, this, [t, key] { t->spawn(t->barTapped(key), QStringLiteral("barTapped")); });
    if (key == TillBarKeys::search || key == TillBarKeys::recheckPayment) {
        b->setLongPressEnabled(true);
        connect(b, &TouchButton::longPressed, this, [t, key] { t->spawn(t->barLongPressed(key), QStringLiteral("barLongPressed")); });
    }
    // The date of birth is a label only.
    if (key == TillBarKeys::dateOfBirth) {
        b->setFontPixelSize(18);
        b->setEnabled(false);
    }
    return b;
}

void TillAppBar::buildRow(const Controls &controls)
{
    while (QLayoutItem *item = m_row->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    m_row->addStretch(1);
    for (const ProductScreenState::BarControl &c : controls) m_row->addWidget(textButton(c));
}

void TillAppBar::buildPortrait()
{
    while (QLayoutItem *item = m_row->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    m_row->addStretch(1);
    ProductScreenState *t = &m_till;
    if (t->screens && t->screens->hasRoute(TillRoutes::customerForm)) {
        QToolButton *people = iconAction(peopleIcon(m_page.colors().barIcon), QStringLiteral("till.bar.people"), this);
        connect(people, &QToolButton::clicked, this, [t] { t->spawn(t->openCustomer(), QStringLiteral("openCustomer")); });
        m_row->addWidget(people);
    }
    QToolButton *search = iconAction(ComboTiles::icon(ComboTiles::Icon::Search, m_page.colors().barIcon, kIconSize),
        QStringLiteral("till.bar.searchIcon"), this);
    connect(search, &QToolButton::clicked, this, [t] { t->spawn(t->searchProd(), QStringLiteral("searchProd")); });
    m_row->addWidget(search);
    QToolButton *more = textAction(QStringLiteral("\u22EE"), QStringLiteral("till.bar.more"), m_page.colors().text, this);
    connect(more, &QToolButton::clicked, this, [this] {
        m_menuOpen = true;
        renderMenus();
    });
    m_row->addWidget(more);
    m_portraitBuilt = true;
}

void TillAppBar::render()
{
    if (m_portrait) {
        if (!m_portraitBuilt) buildPortrait();
    } else {
        const Controls controls = m_till.appBarControls();
        if (controls != m_built) {
            m_built = controls;
            buildRow(controls);
        }
    }
    renderMenus();
}

void TillAppBar::fillMenu(QFrame *panel, const Controls &entries, const QString &prefix, bool side)
{
    auto *column = static_cast<QVBoxLayout *>(panel->layout());
    while (QLayoutItem *item = column->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    ProductScreenState *t = &m_till;
    for (const ProductScreenState::BarControl &e : entries) {
        auto *button = new TouchButton(e.label, panel);
        button->setObjectName(prefix + e.key);
        button->setFixedHeight(kMenuEntryHeight);
        button->setFontPixelSize(18);
        button->setBackground(side ? m_page.colors().outlinedBackground : QColor(Qt::transparent));
        button->setLabelColor(m_page.colors().text);
        button->setRadius(side ? 8 : 0);
        const QString key = e.key;
        if (side) {
            connect(button, &QPushButton::clicked, panel, [t, key] { t->spawn(t->sideMenuTapped(key), QStringLiteral("sideMenuTapped")); });
        } else {
            connect(button, &QPushButton::clicked, panel, [this, t, key] {
                m_menuOpen = false;
                renderMenus();
                // "Tables" is the landscape "Change Table"; the rest share their keys.
                t->spawn(t->barTapped(key), QStringLiteral("menuTapped"));
            });
        }
        column->addWidget(button);
    }
    if (side) column->addStretch(1);
}

void TillAppBar::renderMenus()
{
    if (m_menuOpen) {
        const Controls entries = m_till.portraitMenuEntries();
        if (entries != m_menuBuilt) {
            m_menuBuilt = entries;
            fillMenu(m_menu, entries, QStringLiteral("till.menu."), false);
        }
    }
    const bool side = m_till.sideMenuOpen;
    if (side) {
        const Controls entries = m_till.sideMenuEntries();
        if (entries != m_sideBuilt) {
            m_sideBuilt = entries;
            fillMenu(m_side, entries, QStringLiteral("till.side."), true);
        }
    }
    m_menuScrim->setVisible(m_menuOpen);
    m_menu->setVisible(m_menuOpen);
    m_sideScrim->setVisible(side);
    m_side->setVisible(side);
    placeMenus();
}

void TillAppBar::placeMenus()
{
    const QRect area = m_page.rect();
    if (m_menu->isVisible()) {
        m_menuScrim->setGeometry(area);
        const int height = m_menu->layout()->sizeHint().height();
        m_menu->setGeometry(area.right() - kMenuWidth - 4, 4, kMenuWidth, height);
        m_menuScrim->raise();
        m_menu->raise();
    }
    if (m_side->isVisible()) {
        m_sideScrim->setGeometry(area);
        m_side->setGeometry(0, 0, std::min(kSideWidth, area.width()), area.height());
        m_sideScrim->raise();
        m_side->raise();
    }
}

// --- the floating switch -----------------------------------------------------------------------

TillComboSwitch::TillComboSwitch(ProductScreenState &till, QWidget *page) : QWidget(page), m_till(till)
{
    setObjectName(QStringLiteral("till.comboSwitchBox"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_button = new TouchButton(QString(), this);
    m_button->setObjectName(QStringLiteral("till.comboSwitch"));
    m_button->setFontPixelSize(12);
    m_button->setRadius(-1);
    UiUtil::paint(m_button, &UiUtil::ThemeColors::primary, &UiUtil::ThemeColors::onColour);
    m_button->setPreferredSize(QSize(110, 48));
    layout->addWidget(m_button);
    ProductScreenState *t = &m_till;
    connect(m_button, &QPushButton::clicked, this, [t] { t->toggleComboView(); });
    render();
}

void TillComboSwitch::render()
{
    const bool shown = m_till.showsFloatingSwitch();
    setVisible(shown);
    if (!shown) return;
    m_button->setText(m_till.comboSwitchLabel());
    adjustSize();
    // 5 from the right edge, 110 above the bottom.
    const QWidget *page = parentWidget();
    move(page->width() - width() - 5, page->height() - height() - 110);
    raise();
}
