#include "shifts/ui/ShiftOptions.h"

#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "settings/ui/SettingsRowKit.h"
#include "shell/ui/SearchWrapper.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kRowHeight = 56;
}  // namespace

ShiftOptions::ShiftOptions(QWidget *parent) : Page(QStringLiteral("shiftOptions"), parent), m_state(new ShiftOptionsState(this))
{
    using State = ShiftOptionsState;
    setTitle(title);
    const SettingsRowKit::RowsBody rowsBody =
        SettingsRowKit::rowsBody(*this, [c = m_state](const QString &text) { c->setSearchText(text); });
    m_search = rowsBody.search;
    QWidget *body = rowsBody.body;
    QVBoxLayout *list = rowsBody.list;

    for (const State::Row &row : State::rows()) {
        auto *line = new QWidget();
        line->setMinimumHeight(kRowHeight);
        auto *h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 8, 0);
        h->addWidget(SettingsRowKit::rowLabel(*this, row.title, line), 1);
        const QString rowName = nameOf(QStringLiteral("row.%1").arg(row.number));
        const int number = row.number;
        State *s = m_state;
        if (row.control == State::Control::Switch) {
            auto *toggle = new SettingsSwitch(line);
            toggle->setObjectName(rowName + QStringLiteral(".control"));
            connect(toggle, &QAbstractButton::clicked, m_state,
                [s, toggle, number] { s->spawn(s->toggle(number, !toggle->isOn()), QStringLiteral("toggle")); });
            h->addWidget(toggle);
        } else if (row.control == State::Control::CheckBox) {
            auto *box = new QCheckBox(line);
            box->setObjectName(rowName + QStringLiteral(".control"));
            box->setStyleSheet(QStringLiteral("QCheckBox::indicator{width:28px;height:28px;}"));
            box->setMinimumSize(kTouchHeight, kTouchHeight);
            connect(box, &QAbstractButton::clicked, m_state, [s, box, number](bool checked) {
                // The box shows the stored value until the change is confirmed.
                box->setChecked(!checked);
                s->spawn(s->toggle(number, checked), QStringLiteral("toggle"));
            });
            h->addWidget(box);
        } else {
            auto *open = new TouchButton(QStringLiteral("\u203A"), line);
            open->setObjectName(rowName + QStringLiteral(".control"));
            open->setFixedSize(kTouchHeight, kTouchHeight);
            open->setFontPixelSize(26);
            connect(open, &QPushButton::clicked, m_state, [s] { s->spawn(s->chooseSkipTerminals(), QStringLiteral("pick")); });
            h->addWidget(open);
        }
        auto *wrapper = new SearchWrapper(line, m_state->searchText(), row.title, false, row.number, body);
        wrapper->nameRow(rowName);
        m_rows << wrapper;
        list->addWidget(wrapper);
    }
    SettingsRowKit::finishRows(*this, rowsBody);
    connect(m_state, &ScreenController::changed, this, &ShiftOptions::render);
    render();
}

void ShiftOptions::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    if (m_opened) return;
    m_opened = true;
    m_state->spawn(m_state->opened(), QStringLiteral("opened"));
}

void ShiftOptions::render()
{
    if (m_search->text() != m_state->searchText()) m_search->setText(m_state->searchText());
    const auto &rows = ShiftOptionsState::rows();
    for (int i = 0; i < rows.size(); ++i) {
        SearchWrapper *wrapper = m_rows.at(i);
        wrapper->setSearchText(m_state->searchText());
        QWidget *control = wrapper->child()->findChild<QWidget *>(wrapper->objectName() + QStringLiteral(".control"));
        if (auto *toggle = qobject_cast<SettingsSwitch *>(control)) toggle->setOn(m_state->isOn(rows.at(i)));
        if (auto *box = qobject_cast<QCheckBox *>(control)) box->setChecked(m_state->isOn(rows.at(i)));
    }
}
