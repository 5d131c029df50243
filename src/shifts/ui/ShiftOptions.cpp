#include "shifts/ui/ShiftOptions.h"

#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "settings/ui/SettingsPadding.h"
#include "shell/ui/SearchWrapper.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kRowTitleSize = 17;
constexpr int kRowHeight = 56;
}  // namespace

ShiftOptions::ShiftOptions(QWidget *parent) : Page(QStringLiteral("shiftOptions"), parent), m_state(new ShiftOptionsState(this))
{
    using State = ShiftOptionsState;
    setTitle(title);
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(0, 12, 0, 0);
    auto *body = new QWidget();
    auto *list = new QVBoxLayout(body);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(4);
    m_search = name(new QLineEdit(body), QStringLiteral("search"));
    m_search->setPlaceholderText(QStringLiteral("Search"));
    m_search->setMinimumHeight(kTouchHeight);
    connect(m_search, &QLineEdit::textChanged, m_state, &State::setSearchText);
    list->addWidget(m_search);
    list->addSpacing(12);

    for (const State::Row &row : State::rows()) {
        auto *line = new QWidget();
        line->setMinimumHeight(kRowHeight);
        auto *h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 8, 0);
        QLabel *text = label(row.title, kRowTitleSize, QString(), line);
        text->setWordWrap(true);
        h->addWidget(text, 1);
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
    list->addStretch(1);
    column->addWidget(SettingsPadding::scrolling(body, nameOf(QStringLiteral("rows")), content()), 1);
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

// --- the picker -------------------------------------------------------------------

MultiSelectDialog::MultiSelectDialog(const QString &title, MultiSelectState *state, QWidget *parent)
    : DialogCard(QStringLiteral("dlg.multiSelect"), parent), m_state(state)
{
    m_state->setParent(this);
    const UiUtil::ThemeColors &t = colors();
    setPadding(QMargins(20, 16, 20, 12), -1);
    QVBoxLayout *column = this->column();
    QLabel *heading = this->heading(title, 22);
    heading->setStyleSheet(QStringLiteral("color:%1;").arg(t.text.name()));
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(nameOf(QStringLiteral("list")));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMinimumHeight(240);
    auto *rows = new QWidget(scroll);
    m_list = new QVBoxLayout(rows);
    for (const MultiSelectPrompt::Choice &c : m_state->rows()) {
        auto *line = new QHBoxLayout();
        auto *toggle = new SettingsSwitch(rows);
        toggle->setObjectName(nameOf(QStringLiteral("row.%1").arg(c.id)));
        const qint64 id = c.id;
        connect(toggle, &QAbstractButton::clicked, m_state, [s = m_state, toggle, id] { s->setOn(id, !toggle->isOn()); });
        line->addWidget(toggle);
        auto *name = new QLabel(c.name, rows);
        name->setStyleSheet(QStringLiteral("color:%1;font-size:18px;").arg(t.text.name()));
        line->addWidget(name, 1);
        m_list->addLayout(line);
    }
    m_list->addStretch(1);
    scroll->setWidget(rows);
    column->addWidget(scroll, 1);
    auto *buttons = new QHBoxLayout();
    buttons->addStretch(1);
    TouchButton *cancel = answerButton(QStringLiteral("cancel"), QStringLiteral("CANCEL"), QVariant());
    TouchButton *ok = button(QStringLiteral("ok"), QStringLiteral("OK"));
    for (TouchButton *b : {cancel, ok}) {
        UiUtil::getButtonStyle().applyTo(b);
        b->setMinimumSize(110, 48);
        buttons->addWidget(b);
    }
    column->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] {
        QVariantList ids;
        for (qint64 id : m_state->selection()) ids << id;
        answer(ids);
    });
    connect(m_state, &ScreenController::changed, this, &MultiSelectDialog::render);
    setFixedWidth(440);
    render();
}

void MultiSelectDialog::render()
{
    for (const MultiSelectPrompt::Choice &c : m_state->rows())
        if (auto *toggle = findChild<SettingsSwitch *>(nameOf(QStringLiteral("row.%1").arg(c.id))))
            toggle->setOn(m_state->isOn(c.id));
}

QCoro::Task<std::optional<QList<qint64>>> MultiSelectDialogs::select(QString title, QList<Choice> rows, QList<qint64> selected)
{
    Navigator *nav = Navigator::root();
    if (!nav) co_return std::nullopt;
    const QVariant answer = co_await nav->showDialog(new MultiSelectDialog(title, new MultiSelectState(std::move(rows), std::move(selected))));
    if (!answer.isValid()) co_return std::nullopt;
    QList<qint64> ids;
    for (const QVariant &v : answer.toList()) ids << v.toLongLong();
    co_return ids;
}
