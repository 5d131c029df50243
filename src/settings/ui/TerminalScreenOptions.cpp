#include "settings/ui/TerminalScreenOptions.h"

#include "cart/ui/ComboTiles.h"
#include "customers/ui/CustomerMandatoryTiles.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "settings/MultiSelectPrompt.h"
#include "settings/SettingsTexts.h"
#include "settings/TerminalScreenOptionsController.h"
#include "shell/Config.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
QWidget *screenOptionsMandatoryTiles(const SettingsRow &row, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(0, 6, 0, 6);
    auto *heading = new QLabel(row.label, box);
    UiUtil::onTheme(heading, [heading](const UiUtil::ThemeColors &t) {
        heading->setStyleSheet(QStringLiteral("font-size: 17px; color: %1;").arg(t.text.name()));
    });
    v->addWidget(heading);
    for (const QString &type : Config::getOrderTypes()) v->addWidget(new CustomerMandatorySelectTile(type, box));
    return box;
}
}  // namespace

TerminalScreenOptions::TerminalScreenOptions(QWidget *parent)
    : SettingsRowsPage(QStringLiteral("screenOptions"), SettingsTexts::screenOptionsTitle, new TerminalScreenOptionsController(), parent,
          [](const SettingsRow &row, QWidget *line) { return screenOptionsMandatoryTiles(row, line); })
{
}

TerminalSelection::TerminalSelection(const std::vector<TerminalObject> &terminals, MultiSelectState *state, QWidget *parent)
    : DialogCard(QStringLiteral("dlg.terminalSelection"), parent), m_state(state)
{
    m_state->setParent(this);
    setPadding(QMargins(20, 16, 20, 12), 12);
    QLabel *heading = title(DisplayText(SettingsTexts::excludeTerminals), 21);
    heading->setWordWrap(true);
    auto *chips = new QWidget(this);
    new FlowLayout(chips, 5);
    chips->layout()->setContentsMargins(0, 0, 0, 0);
    for (const TerminalObject &t : terminals) {
        // A name is shown as text, never as markup.
        auto *chip = new TouchButton(t.name, chips);
        chip->setObjectName(nameOf(QStringLiteral("chip.%1").arg(t.id)));
        chip->setMinimumHeight(44);
        chip->setRadius(22);
        chips->layout()->addWidget(chip);
        const qint64 id = t.id;
        m_ids << id;
        connect(chip, &QPushButton::clicked, m_state, [s = m_state, id] { s->setOn(id, !s->isOn(id)); });
    }
    column()->addWidget(chips);
    TouchButton *ok = button(QStringLiteral("ok"), QStringLiteral("Ok"));
    UiUtil::getButtonStyle().applyTo(ok);
    ok->setMinimumSize(110, 48);
    column()->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, [this] {
        QVariantList ids;
        for (qint64 id : m_state->selection()) ids << id;
        answer(ids);
    });
    connect(m_state, &ScreenController::changed, this, &TerminalSelection::render);
    setFixedWidth(480);
    render();
}

void TerminalSelection::render()
{
    const UiUtil::ThemeColors &t = colors();
    for (qint64 id : m_ids) {
        auto *chip = findChild<TouchButton *>(nameOf(QStringLiteral("chip.%1").arg(id)));
        if (!chip) continue;
        const bool on = m_state->isOn(id);
        chip->setBackground(on ? t.success : t.surface);
        chip->setLabelColor(on ? t.onColour : t.text);
        chip->setBorder(t.edge, 1);
    }
}

QCoro::Task<std::optional<QList<qint64>>> TerminalSelectionDialogs::choose(QList<qint64> excluded, std::vector<TerminalObject> terminals)
{
    Navigator *nav = Navigator::root();
    if (!nav) co_return std::nullopt;
    QList<MultiSelectPrompt::Choice> rows;
    for (const TerminalObject &t : terminals) rows << MultiSelectPrompt::Choice{t.id, t.name};
    auto *dialog = new TerminalSelection(terminals, new MultiSelectState(std::move(rows), std::move(excluded)));
    const QVariant answer = co_await nav->showDialog(dialog);
    if (!answer.isValid()) co_return std::nullopt;
    QList<qint64> ids;
    for (const QVariant &v : answer.toList()) ids << v.toLongLong();
    co_return ids;
}
