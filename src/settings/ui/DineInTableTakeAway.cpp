#include "settings/ui/DineInTableTakeAway.h"

#include "settings/ui/SettingsRowKit.h"
#include "shell/ui/SearchWrapper.h"
#include "tables/DineInTableTakeAwayController.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kRowHeight = 56;
}  // namespace

DineInTableTakeAway::DineInTableTakeAway(QWidget *parent)
    : Page(QStringLiteral("dineInTable"), parent), m_controller(new DineInTableTakeAwayController(this))
{
    using Controller = DineInTableTakeAwayController;
    setTitle(title);
    SettingsRowKit::darkPage(*this);
    const SettingsRowKit::RowsBody rowsBody =
        SettingsRowKit::rowsBody(*this, [c = m_controller](const QString &text) { c->setSearchText(text); });
    m_search = rowsBody.search;
    QWidget *body = rowsBody.body;
    QVBoxLayout *list = rowsBody.list;

    for (const Controller::Row &row : Controller::rows()) {
        auto *line = new QWidget();
        line->setMinimumHeight(kRowHeight);
        auto *h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 8, 0);
        h->addWidget(SettingsRowKit::rowLabel(*this, row.title, line), 1);
        const QString rowName = nameOf(QStringLiteral("row.%1").arg(row.number));
        if (row.control == Controller::Control::Columns) {
            auto *choice = new QComboBox(line);
            choice->setObjectName(rowName + QStringLiteral(".control"));
            choice->addItems(Controller::columnChoices());
            choice->setMinimumSize(110, kTouchHeight);
            connect(choice, &QComboBox::textActivated, m_controller,
                [c = m_controller](const QString &text) { c->spawn(c->setColumns(text), QStringLiteral("setColumns")); });
            h->addWidget(choice);
        } else {
            auto *toggle = new SettingsSwitch(line);
            toggle->setObjectName(rowName + QStringLiteral(".control"));
            const int number = row.number;
            connect(toggle, &QAbstractButton::clicked, m_controller, [c = m_controller, toggle, number] {
                c->spawn(c->toggle(number, !toggle->isOn()), QStringLiteral("toggle"));
            });
            h->addWidget(toggle);
        }
        auto *wrapper = new SearchWrapper(line, m_controller->searchText(), row.title, false, row.number, body);
        wrapper->nameRow(rowName);
        m_rows << wrapper;
        list->addWidget(wrapper);
    }
    SettingsRowKit::finishRows(*this, rowsBody);

    connect(m_controller, &ScreenController::changed, this, &DineInTableTakeAway::render);
    // The settings search may have left its text for this page.
    QTimer::singleShot(0, m_controller, [c = m_controller] { c->takePendingSearch(); });
    render();
}

void DineInTableTakeAway::render()
{
    using Controller = DineInTableTakeAwayController;
    if (m_search->text() != m_controller->searchText()) m_search->setText(m_controller->searchText());
    const QList<Controller::Row> &rows = Controller::rows();
    for (int i = 0; i < rows.size(); ++i) {
        SearchWrapper *wrapper = m_rows.at(i);
        wrapper->setSearchText(m_controller->searchText());
        QWidget *control = wrapper->child()->findChild<QWidget *>(wrapper->objectName() + QStringLiteral(".control"));
        if (auto *toggle = qobject_cast<SettingsSwitch *>(control)) toggle->setOn(m_controller->isOn(rows.at(i)));
        if (auto *choice = qobject_cast<QComboBox *>(control)) {
            const int at = choice->findText(m_controller->columns());
            // A stored value outside the list shows the first choice.
            choice->setCurrentIndex(at < 0 ? 0 : at);
        }
    }
}
