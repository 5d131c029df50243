#include "kiosk/ui/KioskComboDetail.h"

#include "kiosk/KioskTexts.h"
#include "kiosk/StringCasingExtension.h"
#include "kiosk/ui/BackNav.h"
#include "kiosk/ui/KioskPicture.h"
#include "kiosk/ui/KioskProductButton.h"
#include "shell/ui/UiUtil.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"

#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace comboDetailParts {
constexpr int kBuilderWidth = 600;
constexpr int kTileGap = 5;

QLabel *builderText(const QString &text, int size, const QColor &ink, QWidget *parent, bool bold = false)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(QStringLiteral("color:%1;font-size:%2px;%3background:transparent;")
                         .arg(ink.name())
                         .arg(size)
                         .arg(bold ? QStringLiteral("font-weight:bold;") : QString()));
    return l;
}

// Off the page at once, so that no name finds it again; deleted later, as
// the tap that led here may come from inside it.
void retire(QWidget *old)
{
    old->hide();
    old->setParent(nullptr);
    old->deleteLater();
}

QFrame *builderCard(QWidget *parent, const UiUtil::ThemeColors &k)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QStringLiteral("card"));
    f->setStyleSheet(QStringLiteral("QFrame#card{background:%1;border-radius:10px;}").arg(k.kioskPanel.name()));
    return f;
}
}  // namespace comboDetailParts
using namespace comboDetailParts;

KioskComboDetail::KioskComboDetail(const ComboBuilderAsk &ask, QWidget *parent)
    : KioskPage(QStringLiteral("comboDetail"), parent)
{
    m_controller = new KioskComboController(ask.combo, ask.update, ask.orderType, ask.customer, this);
    const UiUtil::ThemeColors k = UiUtil::theme();
    m_body = new QWidget();
    auto *page = new QVBoxLayout(m_body);
    page->setContentsMargins(12, 12, 12, 12);
    page->setSpacing(10);

    // The header: the picture on the left, the name, description and price on the right.
    QFrame *header = builderCard(m_body, k);
    header->setFixedWidth(kBuilderWidth);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(10, 10, 10, 10);
    headerRow->setSpacing(14);
    auto *picture = name(new KioskPicture(ask.combo.image.value_or(QString()), QColor(128, 128, 128, 40), 8, header),
        QStringLiteral("picture"));
    picture->setFixedSize(250, 180);
    headerRow->addWidget(picture);
    auto *about = new QVBoxLayout();
    about->setSpacing(6);
    QLabel *title = name(builderText(KioskComboController::displayName(ask.combo.comboName), 25, k.text, header, true), QStringLiteral("name"));
    title->setWordWrap(true);
    about->addWidget(title);
    QLabel *description = name(builderText(ask.combo.description, 15, k.text, header), QStringLiteral("description"));
    description->setWordWrap(true);
    description->setMaximumHeight(description->fontMetrics().lineSpacing() * 3 + 4);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    about->addWidget(description);
    about->addStretch(1);
    m_price = name(builderText(QString(), 25, k.kioskPrice, header), QStringLiteral("price"));
    about->addWidget(m_price);
    headerRow->addLayout(about, 1);
    page->addWidget(header, 0, Qt::AlignHCenter);

    // The group tabs, a centred row that scrolls sideways.
    QFrame *tabsCard = builderCard(m_body, k);
    tabsCard->setFixedWidth(kBuilderWidth);
    auto *tabsColumn = new QVBoxLayout(tabsCard);
    tabsColumn->setContentsMargins(6, 6, 6, 6);
    auto *tabsScroll = new QScrollArea(tabsCard);
    tabsScroll->setFrameShape(QFrame::NoFrame);
    tabsScroll->setWidgetResizable(true);
    tabsScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabsScroll->setFixedHeight(54);
    tabsScroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    tabsScroll->viewport()->setAutoFillBackground(false);
    auto *tabsHolder = new QWidget();
    tabsHolder->setAutoFillBackground(false);
    m_tabs = new QHBoxLayout(tabsHolder);
    m_tabs->setContentsMargins(0, 0, 0, 0);
    m_tabs->setSpacing(8);
    tabsScroll->setWidget(tabsHolder);
    tabsHolder->setAutoFillBackground(false);  // setWidget turns it on
    tabsColumn->addWidget(tabsScroll);
    page->addWidget(tabsCard, 0, Qt::AlignHCenter);

    // The current group's page.
    m_pane = name(new QScrollArea(m_body), QStringLiteral("pane"));
    m_pane->setFixedWidth(kBuilderWidth);
    m_pane->setFrameShape(QFrame::NoFrame);
    m_pane->setWidgetResizable(true);
    m_pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pane->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    m_pane->viewport()->setAutoFillBackground(false);
    page->addWidget(m_pane, 1, Qt::AlignHCenter);

    // The bottom bar.
    auto *bar = new QHBoxLayout();
    bar->setSpacing(20);
    bar->addStretch(1);
    TouchButton *cancel = name(new TouchButton(KioskTexts::cancel, m_body), QStringLiteral("cancel"));
    cancel->setBackground(Qt::transparent);
    cancel->setBorder(k.text, 1);
    cancel->setLabelColor(k.text);
    TouchButton *add = name(new TouchButton(KioskTexts::addToCart, m_body), QStringLiteral("addToCart"));
    add->setBackground(k.kioskAccent);
    add->setLabelColor(k.kioskOnAccent);
    for (TouchButton *b : {add, cancel}) {
        b->setFixedSize(200, 90);
        b->setFontPixelSize(22);
        b->setBold(true);
        b->setRadius(10);
        b->setFocusPolicy(Qt::NoFocus);
    }
    bar->addWidget(add);
    bar->addWidget(cancel);
    bar->addStretch(1);
    page->addLayout(bar);

    KioskComboController *c = m_controller;
    connect(add, &QPushButton::clicked, c, [c] { c->spawn(c->cartValidation(), QStringLiteral("addToCart")); });
    connect(cancel, &QPushButton::clicked, c, &KioskComboController::cancel);
    connect(c, &KioskComboController::changed, this, &KioskComboDetail::render);
    connect(c, &KioskComboController::pageRequested, this, [this](int, int) {
        renderPage();
        m_pane->verticalScrollBar()->setValue(0);
    });
    // The answer goes with the page's close.
    connect(c, &KioskComboController::finished, this, [this] {
        const std::optional<QList<ComboGroupCart>> result = m_controller->result();
        Navigator::close(this, result ? QVariant::fromValue(*result) : QVariant());
    });
    m_backNav = new BackNav(m_body, this);
    render();
    // Once on the navigator, so that a first question opens over the page.
    QTimer::singleShot(0, c, [c] { c->spawn(c->loaddata(), QStringLiteral("loaddata")); });
}

std::optional<QList<ComboGroupCart>> KioskComboDetail::resultOf(const QVariant &closed)
{
    if (closed.metaType() != QMetaType::fromType<QList<ComboGroupCart>>()) return std::nullopt;
    return closed.value<QList<ComboGroupCart>>();
}

void KioskComboDetail::render()
{
    m_price->setText(m_controller->priceText());
    renderTabs();
    renderPage();
}

void KioskComboDetail::renderTabs()
{
    while (QLayoutItem *item = m_tabs->takeAt(0)) {
        if (QWidget *w = item->widget()) retire(w);
        delete item;
    }
    const UiUtil::ThemeColors k = UiUtil::theme();
    KioskComboController *c = m_controller;
    m_tabs->addStretch(1);
    const QList<ComboGroupCart> &groups = c->groups();
    for (int i = 0; i < int(groups.size()); ++i) {
        const bool current = i == c->currentIndex();
        TouchButton *tab = name(new TouchButton(groups[i].comboGroupObject.groupName), QStringLiteral("tab.") + QString::number(i));
        tab->setFixedHeight(42);
        tab->setRadius(21);
        tab->setFontPixelSize(17);
        tab->setPadding(QMargins(18, 0, 18, 0));
        tab->setBackground(current ? k.kioskAccent : Qt::transparent);
        tab->setBorder(k.kioskAccent, current ? 0 : 1);
        tab->setLabelColor(current ? k.kioskOnAccent : k.text);
        tab->setFocusPolicy(Qt::NoFocus);
        connect(tab, &QPushButton::clicked, c, [c, i] { c->tapTab(i); });
        m_tabs->addWidget(tab);
    }
    m_tabs->addStretch(1);
}

void KioskComboDetail::renderPage()
{
    if (QWidget *old = m_pane->takeWidget()) retire(old);
    auto *body = new QWidget();
    body->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_pane->setWidget(body);
    body->setAutoFillBackground(false);  // setWidget turns it on
    KioskComboController *c = m_controller;
    const int index = c->currentIndex();
    if (index < 0 || index >= int(c->groups().size())) {
        column->addStretch(1);
        return;
    }
    const UiUtil::ThemeColors k = UiUtil::theme();

    const std::vector<CategoryObject> categories = c->categoriesOf(index);
    if (!categories.empty()) {
        const std::optional<qint64> selected = c->selectedCategory(index);
        auto *row = new QHBoxLayout();
        row->setSpacing(8);
        for (const CategoryObject &cat : categories) {
            const bool on = selected == cat.catId;
            TouchButton *b = name(new TouchButton(StringCasingExtension::toTitleCase(cat.catName.toLower()), body),
                QStringLiteral("category.") + QString::number(cat.catId));
            b->setFixedHeight(40);
            b->setRadius(6);
            b->setFontPixelSize(16);
            b->setPadding(QMargins(14, 0, 14, 0));
            b->setBackground(on ? k.kioskAccent : k.kioskPanel);
            b->setBorder(k.kioskAccent, on ? 0 : 1);
            b->setLabelColor(on ? k.kioskOnAccent : k.text);
            b->setFocusPolicy(Qt::NoFocus);
            const qint64 catId = cat.catId;
            connect(b, &QPushButton::clicked, c, [c, catId] { c->selectCategory(catId); });
            row->addWidget(b);
        }
        row->addStretch(1);
        column->addLayout(row);
    }

    QLabel *heading = name(builderText(c->heading(index), 25, k.text, body), QStringLiteral("heading"));
    heading->setWordWrap(true);
    column->addWidget(heading);

    auto *gridHolder = new QWidget(body);
    auto *grid = new QGridLayout(gridHolder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(kTileGap);
    for (int col = 0; col < 3; ++col) grid->setColumnStretch(col, 1);
    const int width = (kBuilderWidth - 2 * kTileGap - m_pane->verticalScrollBar()->sizeHint().width()) / 3;
    const int height = int(width / 0.8);
    const std::vector<KioskComboController::Tile> tiles = c->tilesOf(index);
    for (int i = 0; i < int(tiles.size()); ++i) {
        const KioskComboController::Tile &t = tiles[std::size_t(i)];
        const qint64 id = t.product.id;
        auto *holder = name(new QWidget(gridHolder), QStringLiteral("tile.") + QString::number(id));
        holder->setFixedSize(width, height);
        auto *stack = new QGridLayout(holder);
        stack->setContentsMargins(0, 0, 0, 0);
        ProductObject shown = t.product;
        // The builder marks sold-out products itself.
        shown.is_inactive = 0;
        auto *button = new KioskProductButton({.prefix = objectName(), .product = shown, .cartCount = 0,
            .showPrice = false, .extraPrice = t.extraPrice, .tags = {},
            .onTap = [c, id] { c->spawn(c->tapProduct(id), QStringLiteral("tapProduct")); }});
        stack->addWidget(button, 0, 0);
        if (t.soldOut) {
            button->tappable = false;
            auto *faint = new QGraphicsOpacityEffect(holder);
            faint->setOpacity(0.5);
            holder->setGraphicsEffect(faint);
            QLabel *sold = name(builderText(KioskTexts::soldOut, 24, UiUtil::theme().alert, holder, true), QStringLiteral("soldOut.") + QString::number(id));
            sold->setAlignment(Qt::AlignCenter);
            sold->setAttribute(Qt::WA_TransparentForMouseEvents);
            stack->addWidget(sold, 0, 0);
        }
        if (t.chosenUnits > 0) {
            auto *marks = new QHBoxLayout();
            marks->setContentsMargins(4, 4, 4, 0);
            TouchButton *minus = name(new TouchButton(QStringLiteral("\u2212"), holder), QStringLiteral("remove.") + QString::number(id));
            minus->setFixedSize(34, 34);
            minus->setRadius(17);
            minus->setFontPixelSize(22);
            minus->setBold(true);
            minus->setBackground(UiUtil::theme().kioskRemove);
            minus->setLabelColor(UiUtil::theme().onColour);
            minus->setFocusPolicy(Qt::NoFocus);
            connect(minus, &QPushButton::clicked, c, [c, id] { c->removeProduct(id); });
            marks->addWidget(minus, 0, Qt::AlignTop);
            marks->addStretch(1);
            QLabel *units = name(builderText(QString::number(t.chosenUnits), 14, UiUtil::theme().onColour, holder, true),
                QStringLiteral("units.") + QString::number(id));
            units->setAlignment(Qt::AlignCenter);
            units->setFixedSize(26, 26);
            units->setStyleSheet(QStringLiteral("background:%1;color:%2;border-radius:13px;font-size:14px;font-weight:bold;")
                                     .arg(UiUtil::theme().kioskRemove.name(), UiUtil::theme().onColour.name()));
            marks->addWidget(units, 0, Qt::AlignTop);
            stack->addLayout(marks, 0, 0, Qt::AlignTop);
        }
        grid->addWidget(holder, i / 3, i % 3);
    }
    column->addWidget(gridHolder);
    column->addStretch(1);
}
