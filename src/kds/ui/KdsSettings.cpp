#include "kds/ui/KdsSettings.h"

#include "kds/KdsTexts.h"
#include "kds/ui/KdsHomePage.h"
#include "kds/ui/SettingsFontItem.h"
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>


KdsSettings::KdsSettings(QWidget *parent) : Page(QStringLiteral("kdsSettings"), parent), m_state(new KdsSettingsState(this))
{
    setTitle(KdsTexts::settingsTitle);
    auto *scroll = new QScrollArea(content());
    scroll->setObjectName(nameOf(QStringLiteral("scroll")));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *sheet = new QWidget();
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(24, 16, 24, 24);
    column->setSpacing(8);
    const QColor ink = colors().text;

    auto field = [&](const QString &element, const QString &hint, const QString &value) {
        auto *edit = new QLineEdit(value, sheet);
        edit->setObjectName(nameOf(element));
        edit->setPlaceholderText(hint);
        edit->setStyleSheet(SettingsFontItem::fieldStyle());
        edit->setMinimumHeight(Page::kTouchHeight);
        return edit;
    };
    for (const KdsSettingsState::FontRow &row : KdsSettingsState::fontRows())
        column->addWidget(new SettingsFontItem(row, m_state, *this, sheet));

    struct TextRow {
        QString label, hint, key, def, element;
    };
    for (const TextRow &r : {TextRow{KdsTexts::alertDuration, KdsTexts::alertDurationHint, "ALERT_DURATION", "10", "alert"},
             TextRow{KdsTexts::orderRelay, KdsTexts::orderRelay, "ORDER_RELAY", "", "relay"},
             TextRow{KdsTexts::orderHold, KdsTexts::orderHold, "ORDER_HOLD_STATUS", "24", "hold"}}) {
        column->addWidget(label(r.label, 18, QString(), sheet));
        QLineEdit *edit = field(r.element, r.hint, KdsSettingsState::text(r.key, r.def));
        const QString key = r.key;
        connect(edit, &QLineEdit::textEdited, this, [this, key](const QString &text) { m_state->setText(key, text); });
        column->addWidget(edit);
    }

    // No action is defined for these three.
    m_removeRow = new QWidget(sheet);
    auto *removeRow = new QHBoxLayout(m_removeRow);
    removeRow->setContentsMargins(0, 8, 0, 8);
    auto removeButton = [&](const QString &text, const QString &element, const QColor &ground, const QColor &labelColour) {
        TouchButton *b = button(text, element, m_removeRow);
        b->setBackground(ground);
        b->setLabelColor(labelColour);
        removeRow->addWidget(b);
    };
    removeButton(KdsTexts::removePending, QStringLiteral("removePending"), colors().accent, colors().onLight);
    removeButton(KdsTexts::removePrepared, QStringLiteral("removePrepared"), colors().keyBackground, colors().keyLabel);
    removeButton(KdsTexts::removeAll, QStringLiteral("removeAll"), colors().danger, colors().onColour);
    column->addWidget(m_removeRow);

    for (const KdsSettingsState::Switch &s : KdsSettingsState::switches()) {
        auto *toggle = new QCheckBox(s.label, sheet);
        toggle->setObjectName(nameOf(QStringLiteral("switch.") + s.key));
        toggle->setMinimumHeight(Page::kTouchHeight);
        toggle->setStyleSheet(QStringLiteral("QCheckBox { color: %1; font-size: 18px; spacing: 14px; }"
                                             "QCheckBox::indicator { width: 44px; height: 24px; border-radius: 12px; background: %3; }"
                                             "QCheckBox::indicator:checked { background: %2; }")
                                  .arg(ink.name(), colors().success.name(), colors().edge.name()));
        const QString key = s.key;
        connect(toggle, &QCheckBox::toggled, this, [this, key](bool on) {
            if (on != KdsSettingsState::isOn(key)) m_state->setOn(key, on);
        });
        column->addWidget(toggle);
        m_switches << toggle;
    }

    TouchButton *category = button(KdsTexts::selectCategory + QStringLiteral("  \u25BE"), QStringLiteral("category"), sheet);
    category->setBackground(colors().kdsCategory);
    category->setLabelColor(colors().onLight);
    category->setBorder(colors().kdsCategoryEdge, 2);
    connect(category, &QAbstractButton::clicked, this, [this] { m_state->spawn(m_state->selectCategories(), QStringLiteral("category")); });
    column->addWidget(category, 0, Qt::AlignLeft);

    TouchButton *hub = button(KdsTexts::hubButton, QStringLiteral("hub"), sheet);
    hub->setFixedHeight(50);
    hub->setBackground(Qt::transparent);
    hub->setLabelColor(ink);
    connect(hub, &QAbstractButton::clicked, this, &KdsSettings::openHub);
    column->addWidget(hub);
    column->addStretch(1);

    scroll->setWidget(sheet);
    auto *fill = new QVBoxLayout(content());
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(scroll);
    connect(m_state, &ScreenController::changed, this, &KdsSettings::refresh);
    refresh();
}

void KdsSettings::refresh()
{
    const QList<KdsSettingsState::Switch> &rows = KdsSettingsState::switches();
    for (int i = 0; i < m_switches.size(); ++i) {
        QSignalBlocker quiet(m_switches.at(i));
        m_switches.at(i)->setChecked(KdsSettingsState::isOn(rows.at(i).key));
    }
    m_removeRow->setVisible(KdsSettingsState::showsRemoveRow());
}

void KdsSettings::back()
{
    if (Navigator *nav = Navigator::of(this)) ::spawn(nav->replace(new KdsHomePage()), QStringLiteral("KdsSettings.back"));
}

void KdsSettings::openHub()
{
    QPointer<KdsSettings> self(this);
    m_state->spawn([](QPointer<KdsSettings> page) -> QCoro::Task<void> {
        const bool granted = co_await page->m_state->mayOpenHub();
        if (!granted || !page) co_return;
        if (Navigator *nav = Navigator::of(page)) co_await nav->pushNamed(QStringLiteral("/settings"));
    }(self), QStringLiteral("hub"));
}
