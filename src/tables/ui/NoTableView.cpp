#include "tables/ui/NoTableView.h"

#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"
#include "tables/TablePlanTexts.h"
#include "tables/TableScreenController.h"
#include "tables/ui/TablePlanPictures.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

NoTableView::NoTableView(const TableScreenController &state, Actions actions, bool landscape, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("table.noTable"));
    m_perRow = landscape ? 1 + state.showsDineInTile() + state.enableDelivery() + state.enableBar() + state.enableTakeout()
            + (state.showsPickupTile() ? 1 : 0)
                         : 3;
    m_maxSide = landscape ? kTileLandscape : kTilePortrait;
    const int side = m_maxSide;
    const auto product = [go = actions.gotoProduct](const QString &type) { return [go, type] { go(type); }; };

    QWidget *dineIn = state.showsDineInTile()
        ? tile(QStringLiteral("dining"), TablePlanTexts::dineInTile, TablePlanPictures::table, product(QStringLiteral("dining")), side)
        : nullptr;
    QWidget *delivery = state.enableDelivery()
        ? tile(QStringLiteral("delivery"), TablePlanTexts::deliveryTile, TablePlanPictures::delivery, product(QStringLiteral("delivery")), side)
        : nullptr;
    QWidget *bar = state.enableBar()
        ? tile(QStringLiteral("bar"), TablePlanTexts::barTile, TablePlanPictures::cocktail, product(QStringLiteral("bar")), side)
        : nullptr;
    QWidget *takeaway = state.enableTakeout()
        ? tile(QStringLiteral("takeout"), TablePlanTexts::takeawayTile, TablePlanPictures::takeaway, product(QStringLiteral("takeout")), side)
        : nullptr;
    QWidget *pickup = landscape && state.showsPickupTile()
        ? tile(QStringLiteral("PICKUP"), TablePlanTexts::pickupTile, TablePlanPictures::deliveryMan, product(QStringLiteral("PICKUP")), side)
        : nullptr;
    QWidget *orders = tile(QStringLiteral("orders"), TablePlanTexts::ordersTile, TablePlanPictures::orders, actions.gotoOrders, side,
        state.openTicketCount());

    auto *column = new QVBoxLayout(this);
    column->addStretch(1);
    const auto addRow = [&](std::initializer_list<QWidget *> row) {
        auto *line = new QHBoxLayout();
        line->setSpacing(kGap);
        line->addStretch(1);
        for (QWidget *w : row)
            if (w) line->addWidget(w);
        line->addStretch(1);
        column->addLayout(line);
    };
    if (landscape) {
        addRow({dineIn, delivery, bar, takeaway, pickup, orders});
        column->addSpacing(40);
        QWidget *online = nullptr;
        if (actions.onlineOrders && state.showsOnlineOrdersButton())
            online = wideButton(QStringLiteral("table.onlineOrders"), TablePlanTexts::onlineOrders, actions.onlineOrders);
        addRow({online, wideButton(QStringLiteral("table.options"), TablePlanTexts::options, actions.options)});
    } else {
        addRow({dineIn, delivery, bar});
        addRow({takeaway, orders});
        column->addSpacing(40);
        addRow({wideButton(QStringLiteral("table.options"), TablePlanTexts::options, actions.options)});
    }
    column->addStretch(1);
}

QWidget *NoTableView::wideButton(const QString &name, const QString &label, std::function<void()> tap)
{
    if (!tap) return nullptr;
    auto *button = new TouchButton(label, this);
    button->setObjectName(name);
    UiUtil::getButtonStyle().applyTo(button);
    button->setFontPixelSize(22);
    button->setFixedSize(400, 70);
    connect(button, &QPushButton::clicked, this, [go = std::move(tap)] { go(); });
    return button;
}

QWidget *NoTableView::tile(const QString &key, const QString &label, const QString &picture, std::function<void()> tap,
    int side, int badge)
{
    const UiUtil::ThemeColors colors = UiUtil::theme();
    auto *box = new TouchButton(QString(), this);
    m_tiles << box;
    box->setObjectName(QStringLiteral("table.tile.") + key);
    box->setBackground(colors.primaryDark);
    box->setBorder(Qt::transparent, 0);
    box->setRadius(12);
    box->setFixedSize(side, side);
    connect(box, &QPushButton::clicked, box, [tap = std::move(tap)] {
        if (tap) tap();
    });
    auto *column = new QVBoxLayout(box);
    column->setAlignment(Qt::AlignCenter);
    auto *image = new QLabel(box);
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    const int pictureSide = side >= kTileLandscape ? kPicture : kPicture * 2 / 3;
    image->setPixmap(TablePlanPictures::picture(picture, colors.onColour, pictureSide));
    image->setAlignment(Qt::AlignCenter);
    column->addWidget(image);
    auto *text = new QLabel(label, box);
    text->setTextFormat(Qt::PlainText);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    text->setAlignment(Qt::AlignCenter);
    UiUtil::setInk(text, colors.onColour, side >= kTileLandscape ? 24 : 18, QFont::DemiBold);
    column->addWidget(text);
    if (badge >= 0) {
        auto *mark = new QLabel(QString::number(badge), box);
        mark->setObjectName(QStringLiteral("table.tile.") + key + QStringLiteral(".badge"));
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        mark->setAlignment(Qt::AlignCenter);
        UiUtil::setBoxStyle(mark, colors.danger, 16, colors.onColour);
        QFont font = mark->font();
        font.setPixelSize(16);
        font.setBold(true);
        mark->setFont(font);
        mark->setFixedSize(std::max(32, mark->sizeHint().width() + 12), 32);
        m_badge = mark;
    }
    return box;
}

void NoTableView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // At most the full size, smaller where a row would not fit.
    const int room = width() - 48 - kGap * (m_perRow - 1);
    const int side = std::max(80, std::min(m_maxSide, room / std::max(1, m_perRow)));
    for (QWidget *tile : m_tiles) tile->setFixedSize(side, side);
    if (m_badge) m_badge->move(side - m_badge->width() - 8, 8);
}
