#include "settings/ui/MultiSelectDialog.h"

#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/SearchWrapper.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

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
        // The selection, not the drawn switch: a second tap may come before the redraw.
        connect(toggle, &QAbstractButton::clicked, m_state, [s = m_state, id] { s->setOn(id, !s->isOn(id)); });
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
