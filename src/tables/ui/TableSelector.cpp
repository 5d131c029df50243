#include "tables/ui/TableSelector.h"

#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"
#include "tables/TableController.h"
#include "tables/TableDialogs.h"
#include "tables/ui/SelectTableGroup.h"
#include "tables/ui/TableGrid.h"
#include "tables/ui/TableIcons.h"
#include "tables/ui/TableTexts.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

TableSelector::TableSelector(std::function<void(const TableDataModel &)> onPick, QWidget *parent)
    : DialogCard(QStringLiteral("tableSelector"), parent)
{
    m_controller = new TableSelectorController(this);
    setCornerRadius(4);
    setPadding(10, -1);
    QVBoxLayout *column = this->column();
    auto *top = new QHBoxLayout();
    top->addStretch(1);
    m_close = button(QStringLiteral("close"), TableTexts::close);
    m_close->setBackground(colors().danger);
    m_close->setLabelColor(colors().onLight);
    m_close->setFontPixelSize(16);
    connect(m_close, &QPushButton::clicked, this, [this] { answer(); });
    top->addWidget(m_close);
    column->addLayout(top);

    TableGrid::Inputs inputs;
    inputs.onTap = [this, onPick = std::move(onPick)](const TableDataModel &table) {
        if (m_controller->accepts(table)) onPick(table);
    };
    inputs.onChange = [this] { update(); };
    inputs.columns = m_controller->columns();
    inputs.freeLayout = m_controller->freeLayout();
    m_grid = new TableGrid(std::move(inputs), this);
    column->addWidget(m_grid, 1);
    m_floors = new QHBoxLayout();
    m_floors->addStretch(1);
    column->addLayout(m_floors);

    connect(m_controller, &ScreenController::changed, this, &TableSelector::refresh);
    if (auto *plan = Get::find<TableController>()) {
        connect(plan, &TableController::tablesChanged, this, [this, plan] {
            m_grid->setTables(plan->tables());
            refresh();
        });
        m_grid->setTables(plan->tables());
    }
    refresh();
}

void TableSelector::refresh()
{
    auto *plan = Get::find<TableController>();
    const bool empty = !plan || plan->tables().isEmpty();
    // An empty list shows the floor control alone.
    m_close->setVisible(!empty);
    m_grid->setVisible(!empty);
    rebuildFloors();
}

void TableSelector::rebuildFloors()
{
    qDeleteAll(m_floorWidgets);
    m_floorWidgets.clear();
    const UiUtil::ThemeColors theme = UiUtil::theme();
    int at = 0;
    if (m_controller->showsFloorChips()) {
        for (const TableGroupObject &floor : m_controller->floors()) {
            auto *chip = new QToolButton(this);
            chip->setObjectName(nameOf(QStringLiteral("chip.%1").arg(floor.id)));
            chip->setText(floor.floorname);
            chip->setCheckable(true);
            chip->setChecked(m_controller->shownFloor() == floor.id);
            chip->setMinimumHeight(40);
            const qint64 id = floor.id;
            connect(chip, &QToolButton::clicked, this, [this, id] { m_controller->chooseChip(id); });
            m_floors->insertWidget(at++, chip);
            m_floorWidgets << chip;
        }
        return;
    }
    auto *button = new QToolButton(this);
    button->setObjectName(nameOf(QStringLiteral("floor")));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIcon(QIcon(TableIcons::table(theme.secondaryText, 24)));
    button->setIconSize(QSize(24, 24));
    button->setText(m_controller->floorLabel());
    button->setMinimumHeight(44);
    QFont f = button->font();
    f.setPixelSize(16);
    button->setFont(f);
    connect(button, &QToolButton::clicked, this, [this] { spawn(selectGroup(), QStringLiteral("TableSelector.selectGroup")); });
    m_floors->insertWidget(at, button);
    m_floorWidgets << button;
}

QCoro::Task<void> TableSelector::selectGroup()
{
    QPointer<TableSelector> self(this);
    const std::vector<TableGroupObject> floors = m_controller->floors();
    const std::optional<TableGroupObject> chosen = co_await SelectTableGroup::choose(this, floors);
    if (!self || !chosen) co_return;
    m_controller->selectGroup(*chosen);
}

QSize TableSelector::sizeHint() const
{
    // The tables want the room: as much of the window as the navigator gives.
    if (const QWidget *area = parentWidget()) return area->size();
    return {1000, 700};
}

QCoro::Task<std::optional<TableDataModel>> TableSelector::pick(QWidget *context, bool dismissible)
{
    Navigator *nav = context ? Navigator::of(context) : Navigator::root();
    if (!nav) co_return std::nullopt;
    QPointer<Navigator> guard(nav);
    auto picked = std::make_shared<std::optional<TableDataModel>>();
    // The tap may come after this task moved on: the handler holds its own view of the dialog.
    auto self = std::make_shared<QPointer<TableSelector>>();
    auto *dialog = new TableSelector([picked, self](const TableDataModel &table) {
        TableSelector *d = self->data();
        if (!d || picked->has_value()) return;
        *picked = table;
        d->answer();
    });
    *self = dialog;
    const std::optional<TableDataModel> atOnce = co_await dialog->controller()->open();
    if (atOnce || !guard || !*self) {
        delete self->data();
        co_return atOnce;
    }
    RouteOptions options;
    options.barrierDismissible = dismissible;
    co_await guard->showDialog(self->data(), options);
    co_return *picked;
}
