#include "terminals/ui/SmartPaySettings.h"

#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "terminals/SmartPaySettingsController.h"

#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {
constexpr int kSmartPaySettingsTextSize = 20;
constexpr int kBoxWidth = 420;
}  // namespace

SmartPaySettings::SmartPaySettings(QWidget *parent)
    : Page(QStringLiteral("smartPaySettings"), parent), m_controller(new SmartPaySettingsController(this))
{
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(24, 24, 24, 24);
    column->addStretch(1);

    auto *box = name(new QFrame(content()), QStringLiteral("box"));
    box->setFrameShape(QFrame::Box);
    box->setFixedWidth(kBoxWidth);
    box->setStyleSheet(QStringLiteral("QFrame#%1 { border: 1px solid %2; border-radius: 6px; }")
                           .arg(box->objectName(), colors().text.name()));
    auto *inside = new QVBoxLayout(box);
    inside->setContentsMargins(20, 20, 20, 20);
    inside->setSpacing(16);

    m_key = name(new QLineEdit(box), QStringLiteral("key"));
    m_key->setPlaceholderText(QStringLiteral("Enter a pairing key"));
    m_key->setMinimumHeight(kTouchHeight);
    QFont fieldFont = m_key->font();
    fieldFont.setPixelSize(kSmartPaySettingsTextSize);
    m_key->setFont(fieldFont);
    inside->addWidget(m_key);

    m_pair = button(QStringLiteral("Pair"), QStringLiteral("pair"), box);
    inside->addWidget(m_pair);
    column->addWidget(box, 0, Qt::AlignHCenter);
    column->addStretch(1);

    connect(m_pair, &QPushButton::clicked, this, &SmartPaySettings::pair);
    connect(m_key, &QLineEdit::returnPressed, this, &SmartPaySettings::pair);
    connect(m_controller, &SmartPaySettingsController::changed, this, &SmartPaySettings::render);
    render();
}

void SmartPaySettings::render() { m_pair->setEnabled(!m_controller->isPairing()); }

void SmartPaySettings::pair()
{
    auto follow = [](QPointer<SmartPaySettings> page, QCoro::Task<SmartPaySettingsController::Next> task) -> QCoro::Task<void> {
        const SmartPaySettingsController::Next next = co_await std::move(task);
        if (!page) co_return;
        Navigator *navigator = Navigator::of(page);
        if (!navigator) co_return;
        switch (next) {
        case SmartPaySettingsController::Next::Stay: break;
        // The hub is a route of the settings screens: the registry names it when it is not there.
        case SmartPaySettingsController::Next::SettingsHub:
            co_await navigator->removeAllAndPushNamed(QStringLiteral("/settings"));
            break;
        case SmartPaySettingsController::Next::Table:
            if (navigator->currentRouteName() != QLatin1String("/table")) co_await navigator->pushNamed(QStringLiteral("/table"));
            break;
        }
    };
    m_controller->spawn(follow(QPointer<SmartPaySettings>(this), m_controller->pair(m_key->text())), QStringLiteral("pair"));
}
