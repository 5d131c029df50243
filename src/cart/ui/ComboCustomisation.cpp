#include "cart/ui/ComboCustomisation.h"

#include "cart/CartTexts.h"
#include "cart/ComboCustomisationState.h"
#include "cart/StepperController.h"
#include "cart/ui/ComboTiles.h"
#include "cart/ui/CountStepper.h"
#include "cart/ui/PictureTile.h"
#include "data/CatalogPort.h"
#include "platform/ui/TouchButton.h"
#include "shell/Pref.h"
#include "shell/ui/UiUtil.h"
#include "store/ShortestDecimal.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {
int productColumns()
{
    bool ok = false;
    const int n = Pref::getPref(QStringLiteral("PRODUCT_COLUMNS"), QStringLiteral("5")).toInt(&ok);
    return ok ? std::max(1, n) : 5;
}

QLabel *plainLabel(const QString &text, int pixels, const QString &name, QWidget *parent, bool bold = false)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    label->setFont(f);
    return label;
}
}  // namespace

ComboCustomisation::ComboCustomisation(ComboCustomisationState &state, CatalogPort &catalog, QWidget *parent)
    : QWidget(parent), m_state(state), m_catalog(catalog)
{
    setObjectName(QStringLiteral("combo.builder"));
    const UiUtil::ThemeColors colors = UiUtil::theme();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 6, 10, 0);
    column->setSpacing(6);

    m_header = new QWidget(this);
    auto *header = new QHBoxLayout(m_header);
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(plainLabel(m_state.combo.comboName, 20, QStringLiteral("combo.builder.name"), m_header, true), 1);
    auto *close = ComboTiles::iconButton(ComboTiles::Icon::Close, colors.danger,
        QStringLiteral("combo.builder.close"), m_header, 36);
    auto *done = ComboTiles::iconButton(ComboTiles::Icon::Done, colors.success,
        QStringLiteral("combo.builder.done"), m_header, 36);
    header->addWidget(close);
    header->addWidget(done);
    column->addWidget(m_header);
    connect(close, &QPushButton::clicked, this, [this] { m_state.close(); });
    connect(done, &QPushButton::clicked, this,
        [this] { m_state.spawn(m_state.productValidation(), QStringLiteral("productValidation")); });

    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("combo.builder.tabs"));
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setDrawBase(false);
    m_tabs->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 8px 18px; min-height: 48px; font-size: 16px; color: %1;"
                                         " background: %3; border: 1px solid %4; border-radius: 6px; margin-right: 6px; }"
                                         "QTabBar::tab:selected { background: %2; color: %5; }")
                              .arg(colors.text.name(), colors.success.name(), colors.surface.name(), colors.edge.name(),
                                  colors.onColour.name()));
    column->addWidget(m_tabs);
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) { m_state.selectTab(index); });

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("combo.builder.page"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(m_scroll, 1);

    m_add = new TouchButton(CartTexts::add, this);
    m_add->setObjectName(QStringLiteral("combo.builder.add"));
    m_add->setFontPixelSize(22);
    m_add->setBackground(colors.success);
    m_add->setLabelColor(colors.onColour);
    m_add->setRadius(-1);
    m_add->setPadding(QMargins(28, 10, 28, 10));
    connect(m_add, &QPushButton::clicked, this,
        [this] { m_state.spawn(m_state.productValidation(), QStringLiteral("productValidation")); });

    connect(&m_state, &ComboCustomisationState::changed, this, &ComboCustomisation::render);
    render();
}

void ComboCustomisation::render()
{
    // With no groups the builder shows nothing.
    const bool any = !m_state.groups.empty();
    for (QWidget *w : {m_header, static_cast<QWidget *>(m_tabs), static_cast<QWidget *>(m_scroll),
             static_cast<QWidget *>(m_add)})
        w->setVisible(any);
    if (!any) return;
    {
        const QSignalBlocker quiet(m_tabs);
        while (m_tabs->count() > int(m_state.groups.size())) m_tabs->removeTab(m_tabs->count() - 1);
        for (int i = 0; i < int(m_state.groups.size()); ++i) {
            const ComboGroupObject &g = m_state.groups[size_t(i)];
            const QString text = g.groupName + QLatin1Char('\n') + CartTexts::minLabel + QString::number(g.min)
                + CartTexts::maxLabel + QString::number(g.max);
            if (i < m_tabs->count()) m_tabs->setTabText(i, text);
            else m_tabs->addTab(text);
        }
        m_tabs->setCurrentIndex(m_state.currentTab);
    }
    renderPage();
    placeAdd();
}

void ComboCustomisation::renderPage()
{
    const int scroll = m_scroll->verticalScrollBar() ? m_scroll->verticalScrollBar()->value() : 0;
    const ComboGroupObject group = m_state.groups[size_t(std::clamp(m_state.currentTab, 0, int(m_state.groups.size()) - 1))];
    const UiUtil::ThemeColors colors = UiUtil::theme();
    auto *page = new QWidget;
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 100);  // room under the last row for "Add"
    m_tiles = new QGridLayout;
    m_tiles->setSpacing(10);
    outer->addLayout(m_tiles);
    outer->addStretch(1);

    const int n = productColumns();
    const ProductQuantities chosen = m_state.selection.value(group.id);
    const std::vector<ComboGroupProductObject> products = m_state.groupProducts(group.id);
    int i = 0;
    for (const ComboGroupProductObject &p : products) {
        const std::optional<ProductObject> product = m_catalog.productByIdSync(p.productId);
        if (!product) continue;  // nothing to show for a product that is not stored
        const QString name = QStringLiteral("combo.product.%1").arg(p.productId);
        auto *tile = new PictureTile(colors.surface, page);
        tile->setObjectName(name);
        auto *inside = new QVBoxLayout(tile);
        inside->setContentsMargins(10, 8, 8, 6);
        auto *title = plainLabel(product->name, 18, name + QStringLiteral(".name"), tile, true);
        title->setWordWrap(true);
        title->setMaximumHeight(title->fontMetrics().lineSpacing() * 2 + 2);
        inside->addWidget(title);
        QLabel *extra = nullptr;
        if (p.extraPricee && *p.extraPricee != 0) {
            extra = plainLabel(QStringLiteral("+") + utils::shortestDecimal(*p.extraPricee), 16, name + QStringLiteral(".extra"), tile);
            inside->addWidget(extra);
        }
        inside->addStretch(1);
        const bool picture = m_state.showImages && ComboTiles::hasImageText(product->photo);
        if (picture) tile->showPicture(*product->photo);
        for (QLabel *l : {title, extra}) {
            if (!l) continue;
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText, picture ? colors.onColour : colors.text);
            l->setPalette(pal);
        }

        const qint64 groupId = group.id;
        const qint64 productId = p.productId;
        QFont countFont = font();
        countFont.setPixelSize(20);
        countFont.setBold(true);
        auto *stepper = new CountStepper(
            int(chosen.value(productId, 0)), new StepperController,
            [this, groupId, productId](int value) { m_state.stepperChanged(groupId, productId, value); }, countFont,
            name + QStringLiteral(".stepper"), tile);
        inside->addWidget(stepper, 0, Qt::AlignLeft | Qt::AlignBottom);
        tile->onTap = [this, groupId, productId] { m_state.tapProduct(groupId, productId); };
        m_tiles->addWidget(tile, i / n, i % n);
        ++i;
    }
    for (int c = 0; c < n; ++c) m_tiles->setColumnStretch(c, 1);
    m_scroll->setWidget(page);
    sizeTiles();
    if (m_scroll->verticalScrollBar()) m_scroll->verticalScrollBar()->setValue(scroll);
}

void ComboCustomisation::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    sizeTiles();
    placeAdd();
}

void ComboCustomisation::sizeTiles() { ComboTiles::sizeTiles(m_tiles, m_scroll, productColumns()); }

void ComboCustomisation::placeAdd()
{
    m_add->adjustSize();
    m_add->move(width() - m_add->width() - 20, height() - m_add->height() - 20);
    m_add->raise();
}
