#include "tables/ui/SelectTableGroup.h"

#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

SelectTableGroup::SelectTableGroup(const std::vector<TableGroupObject> &floors, QWidget *parent)
    : DialogCard(QStringLiteral("selectTableGroup"), parent)
{
    const UiUtil::ThemeColors &theme = colors();
    setCornerRadius(4);
    setPadding(12, -1);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *list = new QWidget(scroll);
    list->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (int i = 0; i < static_cast<int>(floors.size()); ++i) {
        TouchButton *row = button(QStringLiteral("floor.%1").arg(floors[i].id), floors[i].floorname);
        row->setBackground(Qt::transparent);
        row->setLabelColor(theme.text);
        row->setFontPixelSize(18);
        connect(row, &QPushButton::clicked, this, [this, i] { answer(i); });
        rows->addWidget(row);
        auto *divider = new QFrame(list);
        divider->setFixedHeight(1);
        divider->setAutoFillBackground(true);
        QPalette pal = divider->palette();
        pal.setColor(QPalette::Window, theme.rowRule);
        divider->setPalette(pal);
        rows->addWidget(divider);
    }
    rows->addStretch(1);
    scroll->setWidget(list);
    column()->addWidget(scroll);
}

void SelectTableGroup::showEvent(QShowEvent *event)
{
    DialogCard::showEvent(event);
    if (QWidget *area = parentWidget()) resize(qMin(area->width() - 40, 420), qMin(area->height() - 40, 480));
}

QCoro::Task<std::optional<TableGroupObject>> SelectTableGroup::choose(QWidget *context, std::vector<TableGroupObject> floors)
{
    Navigator *nav = context ? Navigator::of(context) : Navigator::root();
    if (!nav) co_return std::nullopt;
    auto *dialog = new SelectTableGroup(floors);
    const QVariant answer = co_await nav->showDialog(dialog);
    bool ok = false;
    const int i = answer.toInt(&ok);
    if (!answer.isValid() || !ok || i < 0 || i >= static_cast<int>(floors.size())) co_return std::nullopt;
    co_return floors[i];
}
