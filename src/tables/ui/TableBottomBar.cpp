#include "tables/ui/TableBottomBar.h"

#include "shell/ui/ButtonMaker.h"
#include "shell/ui/UiUtil.h"
#include "tables/ui/TablePlanPictures.h"

#include <QHBoxLayout>
#include <QIcon>

namespace {
QString pictureOf(int code)
{
    switch (code) {
    case TableScreenController::floorCode: return TablePlanPictures::floor;
    case TableScreenController::deliveryCode: return TablePlanPictures::delivery;
    case TableScreenController::takeAwayCode: return TablePlanPictures::takeaway;
    case TableScreenController::barCode: return TablePlanPictures::cocktail;
    case TableScreenController::ordersCode: return TablePlanPictures::orders;
    case TableScreenController::onlineOrdersCode: return TablePlanPictures::online;
    default: return TablePlanPictures::more;
    }
}
}  // namespace

TableBottomBar::TableBottomBar(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("table.bottom"));
    setFixedHeight(kHeight + 12);
    UiUtil::setBoxStyle(this, &UiUtil::ThemeColors::bottomBar, 12);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(4);
    // The icons are drawn in the theme's ink: drawn again when it switches.
    UiUtil::onTheme(this, [this](const UiUtil::ThemeColors &) {
        if (!m_entries.isEmpty()) setEntries(QList<TableBottomEntry>(m_entries), m_onTap, m_onLongPress);
    });
}

void TableBottomBar::setEntries(const QList<TableBottomEntry> &entries, std::function<void(int)> onTap,
    std::function<void(int)> onLongPress)
{
    m_entries = entries;
    m_onTap = onTap;
    m_onLongPress = onLongPress;
    auto *row = static_cast<QHBoxLayout *>(layout());
    while (QLayoutItem *item = row->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    const QColor ink = UiUtil::theme().secondaryText;
    for (const TableBottomEntry &entry : entries) {
        const int code = entry.code;
        auto *button = new ButtonMaker(
            QIcon(TablePlanPictures::picture(pictureOf(code), ink, 56)), entry.label,
            [onTap, code] { onTap(code); },
            onLongPress ? std::function<void()>([onLongPress, code] { onLongPress(code); }) : std::function<void()>(), this);
        button->setObjectName(QStringLiteral("table.bottom.%1").arg(code));
        button->setFixedHeight(kHeight);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        row->addWidget(button, 1);
    }
}
