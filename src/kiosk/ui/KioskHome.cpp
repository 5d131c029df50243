#include "kiosk/ui/KioskHome.h"
#include "kiosk/ui/CartGlyph.h"

#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "kiosk/KioskComboTap.h"
#include "kiosk/KioskMenuArguments.h"
#include "kiosk/KioskTexts.h"
#include "kiosk/ui/BackNav.h"
#include "kiosk/ui/KioskCategoryButton.h"
#include "kiosk/ui/KioskKeyboard.h"
#include "kiosk/ui/KioskProductButton.h"
#include "shell/ui/UiUtil.h"
#include "platform/Assets.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/Config.h"
#include "shell/ui/MultiTap.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonValue>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
const QString kLanding = QStringLiteral("/LandingScreen");
constexpr int kGap = 10;
constexpr int kBarHeight = 70;

std::optional<QString> textArgument(const QJsonObject &arguments, const QString &key)
{
    const QJsonValue v = arguments.value(key);
    if (!v.isString()) return std::nullopt;
    return v.toString();
}

}  // namespace

KioskHome::KioskHome(const QJsonObject &arguments, QWidget *parent) : KioskPage(QStringLiteral("kioskHome"), parent)
{
    // Everything the menu shows lies in one body, which the inactivity wrapper guards.
    m_body = new QWidget();
    std::optional<qint64> tableId;
    if (const QJsonValue table = arguments.value(KioskMenuArguments::tableId); table.isDouble())
        tableId = qint64(table.toDouble());
    m_controller = new KioskHomeController(
        arguments.value(KioskMenuArguments::orderType).toString(KioskMenuArguments::dineIn),
        textArgument(arguments, KioskMenuArguments::pager), tableId, this, this);
    using T = UiUtil::ThemeColors;

    auto *page = new QVBoxLayout(m_body);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    auto *main = new QHBoxLayout();
    main->setContentsMargins(8, 8, 8, 8);
    main->setSpacing(10);
    main->addWidget(buildColumn(), 17);

    auto *right = new QVBoxLayout();
    right->setSpacing(8);
    auto *searchRow = new QHBoxLayout();
    m_search = name(new QLineEdit(m_body), QStringLiteral("search"));
    m_search->setPlaceholderText(KioskTexts::searchHint);
    m_search->setMinimumHeight(50);
    UiUtil::onTheme(m_search, [search = m_search](const T &k) {
        search->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid %1;border-radius:6px;padding:4px 12px;font-size:20px;"
                                             "color:%2;background:%3;}")
                                  .arg(k.kioskFieldEdge.name(), k.text.name(), k.kioskField.name()));
    });
    m_search->installEventFilter(this);
    // The pane follows the text; an emptied one brings the pages back.
    connect(m_search, &QLineEdit::textChanged, m_controller, &KioskHomeController::setSearchText);
    searchRow->addWidget(m_search, 1);
    TouchButton *icon = name(new TouchButton(QStringLiteral("\U0001F50D"), m_body), QStringLiteral("searchIcon"));
    icon->setFixedSize(50, 50);
    UiUtil::paint(icon, &T::kioskAccent, &T::kioskOnAccent);
    icon->setFocusPolicy(Qt::NoFocus);
    connect(icon, &QPushButton::clicked, this, [this] {
        m_controller->hideKeyboard();
        m_search->clearFocus();
    });
    searchRow->addWidget(icon);
    right->addLayout(searchRow);

    m_heading = name(new QLabel(m_body), QStringLiteral("heading"));
    m_heading->setTextFormat(Qt::PlainText);
    UiUtil::setInk(m_heading, &T::text, 24, QFont::DemiBold);
    m_heading->setMinimumHeight(34);
    right->addWidget(m_heading);

    m_pane = name(new QScrollArea(m_body), QStringLiteral("pane"));
    m_pane->setFrameShape(QFrame::NoFrame);
    m_pane->setWidgetResizable(true);
    m_pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pane->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    m_pane->viewport()->setAutoFillBackground(false);
    m_pane->viewport()->installEventFilter(this);
    connect(m_pane->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value >= m_pane->verticalScrollBar()->maximum() - m_tileHeight) moreTiles();
    });
    right->addWidget(m_pane, 1);
    main->addLayout(right, 83);
    page->addLayout(main, 1);

    m_keyboardPanel = name(new QWidget(m_body), QStringLiteral("keyboardPanel"));
    m_keyboardPanel->setAttribute(Qt::WA_StyledBackground);
    UiUtil::onTheme(m_keyboardPanel, [panel = m_keyboardPanel](const T &k) {
        panel->setStyleSheet(QStringLiteral("QWidget#kioskHome\\.keyboardPanel{background:%1;}").arg(k.kioskKeyboard.name()));
    });
    auto *keyboardColumn = new QVBoxLayout(m_keyboardPanel);
    keyboardColumn->setContentsMargins(0, 4, 0, 0);
    keyboardColumn->setSpacing(0);
    TouchButton *close = name(new TouchButton(QStringLiteral("\u2715"), m_keyboardPanel), QStringLiteral("keyboard.close"));
    close->setFixedSize(48, 40);
    UiUtil::paint(close, &T::kioskAccent, &T::kioskOnAccent);
    close->setFocusPolicy(Qt::NoFocus);
    connect(close, &QPushButton::clicked, this, [this] {
        m_controller->hideKeyboard();
        m_search->clearFocus();
    });
    keyboardColumn->addWidget(close, 0, Qt::AlignRight);
    keyboardColumn->addWidget(new KioskKeyboard(m_search, objectName(), m_keyboardPanel));
    m_keyboardPanel->hide();
    page->addWidget(m_keyboardPanel);
    page->addWidget(buildBottomBar());

    connect(m_controller, &KioskHomeController::changed, this, &KioskHome::render);
    connect(m_controller, &KioskHomeController::pageRequested, this, [this](int index, int) { showPage(index); });
    m_relayout.setSingleShot(true);
    m_relayout.setInterval(0);
    connect(&m_relayout, &QTimer::timeout, this, &KioskHome::renderPane);
    m_backNav = new BackNav(m_body, this);
    // Once the menu is on the navigator, so that the customer prompt opens over it.
    QTimer::singleShot(0, m_controller, [c = m_controller] { c->spawn(c->start(), QStringLiteral("start")); });
}

KioskHome::~KioskHome() = default;

void KioskHome::applyTheme(const UiUtil::ThemeColors &)
{
    // The column and the pane are built from the theme: built again.
    m_columnDrawn.clear();
    render();
}

QWidget *KioskHome::buildColumn()
{
    auto *column = new QWidget(m_body);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto *logo = name(new QLabel(column), QStringLiteral("logo"));
    QPixmap art(Assets::path(Config::logo()));
    // The file's "@4x" would draw it at a quarter of its height.
    art.setDevicePixelRatio(1);
    if (!art.isNull()) logo->setPixmap(art.scaledToHeight(30, Qt::SmoothTransformation));
    logo->setAlignment(Qt::AlignCenter);
    logo->setMinimumHeight(40);
    logo->installEventFilter(this);
    m_logo = logo;
    m_logoPress.setSingleShot(true);
    m_logoPress.setInterval(Timing::scaled(KioskHomeController::kLongPress));
    connect(&m_logoPress, &QTimer::timeout, this,
        [this] { m_controller->spawn(m_controller->logoGesture(), QStringLiteral("logo")); });
    layout->addWidget(logo);

    m_home = name(new TouchButton(QStringLiteral("\u2302  ") + KioskTexts::home, column), QStringLiteral("home"));
    m_home->setFixedHeight(45);
    m_home->setRadius(0);
    m_home->setFontPixelSize(18);
    UiUtil::paint(m_home, &UiUtil::ThemeColors::kioskAccent, &UiUtil::ThemeColors::kioskOnAccent);
    m_home->setFocusPolicy(Qt::NoFocus);
    m_home->installEventFilter(this);
    m_homeLongPress.setSingleShot(true);
    m_homeLongPress.setInterval(Timing::scaled(KioskHomeController::kLongPress));
    connect(&m_homeLongPress, &QTimer::timeout, this, [this] {
        m_homeLong = true;
        m_controller->spawn(m_controller->homeLongPressed(), QStringLiteral("homeLongPress"));
    });
    layout->addWidget(m_home);

    auto *list = new QWidget(column);
    m_entries = new QVBoxLayout(list);
    m_entries->setContentsMargins(0, 0, 0, 0);
    m_entries->setSpacing(0);
    m_entries->addStretch(1);
    QScrollArea *scroll = UiUtil::clearScroll(list, column, nameOf(QStringLiteral("entries")));
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll, 1);
    return column;
}

QWidget *KioskHome::buildBottomBar()
{
    using T = UiUtil::ThemeColors;
    auto *bar = name(new QWidget(m_body), QStringLiteral("bottomBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    UiUtil::onTheme(bar, [bar](const T &k) {
        bar->setStyleSheet(QStringLiteral("QWidget#kioskHome\\.bottomBar{background:%1;}").arg(k.kioskBar.name()));
    });
    bar->setFixedHeight(kBarHeight);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 6, 16, 6);
    row->setSpacing(16);

    auto *summary = new QWidget(bar);
    auto *summaryRow = new QHBoxLayout(summary);
    summaryRow->setContentsMargins(0, 0, 0, 0);
    summaryRow->setSpacing(10);
    auto *glyph = new CartGlyph(QColor(), QColor(), summary);
    UiUtil::onTheme(glyph, [glyph](const T &k) { glyph->setColours(k.kioskOnBar, k.kioskBarBadge); });
    summaryRow->addWidget(glyph);
    auto *label = new QLabel(KioskTexts::totalLabel, summary);
    UiUtil::setInk(label, &T::kioskOnBar, 20, QFont::DemiBold);
    summaryRow->addWidget(label);
    m_total = name(new QLabel(summary), QStringLiteral("total"));
    UiUtil::setInk(m_total, &T::kioskBarPrice, 22, QFont::Bold);
    summaryRow->addWidget(m_total);
    // Seven quick taps start a staff sync; a single tap does nothing.
    auto *taps = new MultiTap(summary, KioskHomeController::kSyncTaps,
        [this] { m_controller->spawn(m_controller->staffSync(), QStringLiteral("staffSync")); }, {}, bar);
    taps->setObjectName(nameOf(QStringLiteral("summary")));
    connect(m_controller, &KioskHomeController::changed, glyph, [this, glyph] { glyph->setCount(int(m_controller->cart().size())); });
    row->addWidget(taps);
    row->addStretch(1);

    const auto barButton = [&](const QString &text, const QString &element) {
        TouchButton *b = name(new TouchButton(text, bar), element);
        b->setFixedHeight(50);
        b->setMinimumWidth(180);
        b->setFontPixelSize(20);
        b->setRadius(6);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    TouchButton *cancel = barButton(KioskTexts::cancel, QStringLiteral("cancel"));
    UiUtil::paint(cancel, &T::kioskPanel, &T::text);
    connect(cancel, &QPushButton::clicked, this, [this] { m_controller->spawn(m_controller->cancel(), QStringLiteral("cancel")); });
    row->addWidget(cancel);
    m_viewOrders = barButton(KioskTexts::viewMyOrders, QStringLiteral("viewOrders"));
    UiUtil::paint(m_viewOrders, &T::kioskBarAction, &T::kioskOnBarAction);
    connect(m_viewOrders, &QPushButton::clicked, this, [this] { m_controller->spawn(m_controller->viewOrders(), QStringLiteral("viewOrders")); });
    row->addWidget(m_viewOrders);
    return bar;
}

void KioskHome::render()
{
    m_keyboardPanel->setVisible(m_controller->keyboardShown());
    if (m_search->text() != m_controller->searchText()) {
        const QSignalBlocker quiet(m_search);
        m_search->setText(m_controller->searchText());
    }
    m_heading->setText(m_controller->isSearching() ? QString() : m_controller->heading());
    m_total->setText(m_controller->totalText());
    renderColumn();
    renderPane();
}

void KioskHome::renderColumn()
{
    // A keystroke in the search changes nothing here: keep the column then.
    const std::vector<KioskHomeController::Entry> entries = m_controller->entries();
    QString drawn = m_controller->showHidden() ? QStringLiteral("E") : QStringLiteral("-");
    for (const KioskHomeController::Entry &e : entries)
        drawn += QStringLiteral("|%1%2%3%4").arg(e.position).arg(e.selected).arg(e.hidden).arg(e.title);
    if (drawn == m_columnDrawn && m_controller->timedRedraws() == m_columnRedraws) return;
    m_columnDrawn = drawn;
    m_columnRedraws = m_controller->timedRedraws();
    while (m_entries->count() > 1) {
        QLayoutItem *item = m_entries->takeAt(0);
        if (QWidget *w = item->widget()) w->deleteLater();
        delete item;
    }
    int at = 0;
    for (const KioskHomeController::Entry &entry : entries) {
        // A hidden entry takes no room, but keeps its page.
        if (!m_controller->isEntryShown(entry)) continue;
        const int position = entry.position;
        KioskCategoryButton::Options o{.objectName = nameOf(QStringLiteral("entry.") + QString::number(position)),
            .category = entry.category,
            .title = entry.title,
            .isSelected = entry.selected,
            .isEditMode = m_controller->showHidden(),
            .hidden = entry.hidden,
            .onTap = [this, position] { m_controller->tapEntry(position); },
            .onHideChanged = [this, position](bool hidden) { m_controller->setEntryHidden(position, hidden); }};
        m_entries->insertWidget(at++, new KioskCategoryButton(std::move(o)));
    }
}

void KioskHome::showPage(int index)
{
    m_shownPage = index;
    renderPane();
    m_pane->verticalScrollBar()->setValue(0);
}

void KioskHome::renderPane()
{
    m_pending.clear();
    m_placed = 0;
    // Later, not now: the tap that led here may come from inside it.
    if (QWidget *old = m_pane->takeWidget()) old->deleteLater();
    m_paneBody = new QWidget();
    m_paneBody->setAutoFillBackground(false);
    m_paneColumn = new QVBoxLayout(m_paneBody);
    m_paneColumn->setContentsMargins(0, 0, 0, 0);
    m_paneColumn->setSpacing(kGap);
    DatabaseController *db = Get::find<DatabaseController>();
    const QString prefix = objectName();
    KioskHomeController *c = m_controller;
    const auto productTile = [this, db, prefix, c](const ProductObject *p) {
        return [this, db, prefix, c, p]() -> QWidget * {
            KioskProductButton::Options o{.prefix = prefix,
                .product = *p,
                .cartCount = c->cartCount(p->id),
                .showPrice = true,
                .extraPrice = 0,
                .tags = db ? db->menu().getTags(p->id) : std::vector<ProductTagObject>{},
                .onTap = [c, p] { c->spawn(c->tapProduct(*p), QStringLiteral("tapProduct")); }};
            return withAvailability(new KioskProductButton(std::move(o)), p->isAVailable(), nullptr);
        };
    };
    const auto comboTile = [prefix, c](const ComboObject *combo) {
        return [prefix, c, combo]() -> QWidget * {
            const ComboObject tapped = *combo;
            const auto tap = [c, tapped] { c->spawn(KioskComboTap::run(c, tapped), QStringLiteral("comboTap")); };
            return withAvailability(new ComboCoreButton(prefix, *combo, tap), combo->isAVailable(), nullptr);
        };
    };
    std::vector<std::function<QWidget *()>> tiles;
    double aspect = 0.8;
    if (c->isSearching()) {
        aspect = 0.7;
        const KioskMenuSearch::Results found = c->searchResults();
        for (const ComboObject *combo : found.combos) tiles.push_back(comboTile(combo));
        for (const ProductObject *p : found.products) tiles.push_back(productTile(p));
    } else {
        const std::vector<KioskHomeController::Entry> entries = c->entries();
        if (m_shownPage >= 0 && m_shownPage < int(entries.size())) {
            const KioskHomeController::Entry &entry = entries[std::size_t(m_shownPage)];
            if (entry.isComboGroup) {
                for (const ComboObject *combo : c->comboPage(entry.category.id)) tiles.push_back(comboTile(combo));
            } else {
                const bool chips = c->selectedCategory() && c->selectedCategory()->catId == entry.category.catId
                    && !c->subCategories().empty();
                if (chips) {
                    const UiUtil::ThemeColors k = UiUtil::theme();
                    auto *wrap = new QWidget(m_paneBody);
                    auto *row = new QHBoxLayout(wrap);
                    row->setContentsMargins(0, 0, 0, 0);
                    row->setSpacing(8);
                    const auto chip = [&](const QString &text, const QString &id, bool on, std::optional<SubCategoryObject> sub) {
                        TouchButton *b = name(new TouchButton(text, wrap), QStringLiteral("chip.") + id);
                        b->setFixedHeight(40);
                        b->setRadius(20);
                        b->setFontPixelSize(16);
                        b->setPadding(QMargins(16, 0, 16, 0));
                        b->setBackground(on ? k.kioskAccent : Qt::transparent);
                        b->setBorder(k.kioskAccent, on ? 0 : 1);
                        b->setLabelColor(on ? (k.kioskOnAccent) : k.text);
                        b->setFocusPolicy(Qt::NoFocus);
                        connect(b, &QPushButton::clicked, this, [c, sub] { c->selectSubCategory(sub); });
                        row->addWidget(b);
                    };
                    chip(KioskTexts::allChip, QStringLiteral("all"), !c->selectedSubCategory(), std::nullopt);
                    for (const SubCategoryObject &sub : c->subCategories())
                        chip(sub.subName, QString::number(sub.subId),
                            c->selectedSubCategory() && c->selectedSubCategory()->subId == sub.subId, sub);
                    row->addStretch(1);
                    m_paneColumn->addWidget(wrap);
                }
                for (const ProductObject *p : c->categoryPage(entry.category.catId)) tiles.push_back(productTile(p));
            }
        }
    }
    auto *gridHolder = new QWidget(m_paneBody);
    m_grid = new QGridLayout(gridHolder);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(kGap);
    for (int col = 0; col < 3; ++col) m_grid->setColumnStretch(col, 1);
    m_paneColumn->addWidget(gridHolder);
    m_paneColumn->addStretch(1);
    m_pane->setWidget(m_paneBody);
    // The page's ground shows between the tiles.
    m_paneBody->setAutoFillBackground(false);
    fillTiles(std::move(tiles), aspect);
}

void KioskHome::fillTiles(std::vector<std::function<QWidget *()>> tiles, double aspect)
{
    const int width = std::max(240, m_pane->viewport()->width());
    m_tileWidth = (width - 2 * kGap) / 3;
    m_tileHeight = int(m_tileWidth / aspect);
    m_pending = std::move(tiles);
    m_placed = 0;
    moreTiles();
}

void KioskHome::moreTiles()
{
    const int until = std::min<int>(int(m_pending.size()), m_placed + kTileBatch);
    for (; m_placed < until; ++m_placed) {
        QWidget *tile = m_pending[std::size_t(m_placed)]();
        tile->setFixedHeight(m_tileHeight);
        m_grid->addWidget(tile, m_placed / 3, m_placed % 3);
    }
}

bool KioskHome::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_search && type == QEvent::MouseButtonPress) {
        m_controller->showKeyboard();
    } else if (watched == m_pane->viewport() && type == QEvent::MouseButtonPress) {
        m_controller->hideKeyboard();
        m_search->clearFocus();
    } else if (watched == m_logo) {
        if (type == QEvent::MouseButtonDblClick) {
            m_logoPress.stop();
            m_controller->spawn(m_controller->logoGesture(), QStringLiteral("logo"));
        } else if (type == QEvent::MouseButtonPress) {
            m_logoPress.start();
        } else if (type == QEvent::MouseButtonRelease) {
            m_logoPress.stop();
        }
    } else if (watched == m_home && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove
                                        || type == QEvent::MouseButtonRelease)) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        switch (type) {
        case QEvent::MouseButtonPress:
            m_homeDown = mouse->position().toPoint();
            m_homeDragged = false;
            m_homeLong = false;
            m_homeLongPress.start();
            m_controller->homePressed();
            return true;
        case QEvent::MouseMove:
            // A drag is no tap and no long press; the hold goes on.
            if (!m_homeDragged && (mouse->position().toPoint() - m_homeDown).manhattanLength()
                    >= QApplication::startDragDistance()) {
                m_homeDragged = true;
                m_homeLongPress.stop();
            }
            return true;
        case QEvent::MouseButtonRelease:
            m_homeLongPress.stop();
            if (m_homeDragged || m_homeLong) return true;
            m_controller->homeHoldCancelled();
            if (m_home->rect().contains(mouse->position().toPoint())) m_controller->homeTapped();
            return true;
        default:
            break;
        }
    }
    return KioskPage::eventFilter(watched, event);
}

void KioskHome::resizeEvent(QResizeEvent *event)
{
    KioskPage::resizeEvent(event);
    m_relayout.start();
}

void KioskHome::backToLanding()
{
    if (Navigator *nav = Navigator::of(this)) nav->popUntil(kLanding);
}

void KioskHome::closeMenu() { Navigator::close(this); }

QCoro::Task<void> KioskHome::openSettings()
{
    QPointer<Navigator> nav = Navigator::of(this);
    if (!nav) co_return;
    co_await nav->pushNamed(QStringLiteral("/settings"));
}
