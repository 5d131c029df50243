#include "cart/ui/ComboSelectionDialog.h"

#include "cart/CartTexts.h"
#include "cart/ComboSelectionState.h"
#include "cart/ui/ComboTiles.h"
#include "cart/ui/PictureTile.h"
#include "platform/ui/TouchButton.h"
#include "shell/Pref.h"
#include "shell/ui/UiUtil.h"
#include "shell/ui/UnavailableWidget.h"
#include "store/ShortestDecimal.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace {
double chipHeight()
{
    bool ok = false;
    const double h = Pref::getPref(QStringLiteral("ENLARDED_SUB_CATEGORY_SINGLE_HEIGHT"), QStringLiteral("70")).toDouble(&ok);
    return ok && h > 0 ? h : 70;
}

int comboNameSize()
{
    bool ok = false;
    const double size = Pref::getPref(QStringLiteral("COMBO_NAME"), QStringLiteral("16")).toDouble(&ok);
    return ok && size > 0 ? int(size) : 16;
}
}  // namespace

ComboSelectionDialog::ComboSelectionDialog(ComboSelectionState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("combo.list"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(10);

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("combo.search"));
    m_search->setPlaceholderText(CartTexts::searchCombos);
    m_search->addAction(ComboTiles::searchIcon(UiUtil::theme().text), QLineEdit::LeadingPosition);
    m_search->setMinimumHeight(48);
    QFont f = m_search->font();
    f.setPixelSize(18);
    m_search->setFont(f);
    column->addWidget(m_search);
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) { m_state.setSearch(text); });

    m_chips = new QWidget(this);
    m_chips->setObjectName(QStringLiteral("combo.chips"));
    column->addWidget(m_chips);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("combo.grid"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(m_scroll, 1);

    connect(&m_state, &ComboSelectionState::changed, this, &ComboSelectionDialog::render);
    render();
    m_state.spawn(m_state.open(), QStringLiteral("open"));
}

int ComboSelectionDialog::columns() const
{
    bool ok = false;
    int n = Pref::getPref(QStringLiteral("PRODUCT_COLUMNS"), QStringLiteral("5")).toInt(&ok);
    if (!ok) n = 5;
    if (!ComboTiles::landscape(this)) n -= 2;
    return std::max(1, n);
}

void ComboSelectionDialog::render()
{
    const UiUtil::ThemeColors colors = UiUtil::theme();

    // Chips: until the groupings are read the area stays empty.
    delete m_chips->layout();
    qDeleteAll(m_chips->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    auto *flow = new FlowLayout(m_chips, 8);
    if (m_state.groupings) {
        for (const ComboCategoryGroupingObject &g : *m_state.groupings) {
            auto *chip = new TouchButton(g.catName);
            chip->setObjectName(QStringLiteral("combo.chip.%1").arg(g.id));
            chip->setRadius(-1);
            chip->setFontPixelSize(18);
            chip->setMinimumHeight(int(chipHeight()));
            chip->setMinimumWidth(150);  // room for the "Unavailable" mark
            chip->setPadding(QMargins(20, 4, 20, 4));
            const bool selected = m_state.selectedGroupingId == g.id;
            chip->setBackground(selected ? colors.success : colors.surface);
            chip->setLabelColor(selected ? colors.onColour : colors.text);
            chip->setBorder(colors.edge, 1);
            const ComboCategoryGroupingObject grouping = g;
            connect(chip, &QPushButton::clicked, this, [this, grouping] { m_state.tapChip(grouping); });
            auto *wrapped = new UnavailableWidget(chip, g.isAVailable(), m_chips);
            wrapped->setObjectName(chip->objectName() + QStringLiteral(".wrap"));
            flow->addWidget(wrapped);
        }
    }

    // The tiles.
    m_grid = new QWidget;
    m_tiles = new QGridLayout(m_grid);
    m_tiles->setContentsMargins(0, 0, 0, 0);
    m_tiles->setSpacing(10);
    const int n = columns();
    const int nameSize = comboNameSize();
    int i = 0;
    for (const ComboObject &combo : m_state.combos) {
        const QString name = QStringLiteral("combo.tile.%1").arg(combo.comboId);
        auto *tile = new PictureTile(colors.surface);
        tile->setObjectName(name);
        auto *inside = new QVBoxLayout(tile);
        inside->setContentsMargins(10, 8, 8, 10);
        auto *top = new QHBoxLayout;
        auto *title = new QLabel(combo.comboName, tile);
        title->setObjectName(name + QStringLiteral(".name"));
        title->setTextFormat(Qt::PlainText);
        title->setWordWrap(true);
        QFont tf = title->font();
        tf.setPixelSize(nameSize);
        tf.setBold(true);
        title->setFont(tf);
        top->addWidget(title, 1, Qt::AlignTop);
        auto *edit = ComboTiles::iconButton(ComboTiles::Icon::Edit, colors.text, name + QStringLiteral(".edit"), tile);
        top->addWidget(edit, 0, Qt::AlignTop);
        inside->addLayout(top);
        inside->addStretch(1);
        auto *price = new QLabel(utils::shortestDecimal(combo.comboPrice), tile);
        price->setObjectName(name + QStringLiteral(".price"));
        price->setTextFormat(Qt::PlainText);
        QFont pf = price->font();
        pf.setPixelSize(16);
        price->setFont(pf);
        price->setStyleSheet(QStringLiteral("QLabel { border: 1px solid %1; border-radius: 5px; padding: 2px 8px; }")
                                 .arg(colors.text.name()));
        inside->addWidget(price, 0, Qt::AlignLeft | Qt::AlignBottom);

        const bool picture = m_state.showImages && (ComboTiles::hasImageText(combo.image) || !combo.image);
        if (picture && combo.image) tile->showPicture(*combo.image);
        if (m_state.showImages && !combo.image) tile->setPicture(ComboTiles::placeholder());
        for (QLabel *l : {title, price}) {
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText, picture ? colors.onColour : colors.text);
            l->setPalette(pal);
        }

        const ComboObject held = combo;
        tile->onTap = [this, held] { m_state.tapCombo(held); };
        tile->onLongPress = [this, held] { m_state.editCombo(held); };
        connect(edit, &QPushButton::clicked, this, [this, held] { m_state.editCombo(held); });

        auto *wrapped = new UnavailableWidget(tile, combo.isAVailable(), m_grid);
        // The mark shows; the tile still takes the long press (its tap adds nothing).
        if (wrapped->mark()) wrapped->mark()->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_tiles->addWidget(wrapped, i / n, i % n);
        ++i;
    }
    for (int c = 0; c < n; ++c) m_tiles->setColumnStretch(c, 1);
    m_tiles->setRowStretch(i / n + 1, 1);
    m_scroll->setWidget(m_grid);
    sizeTiles();
}

void ComboSelectionDialog::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    sizeTiles();
}

void ComboSelectionDialog::sizeTiles() { ComboTiles::sizeTiles(m_tiles, m_scroll, columns()); }
