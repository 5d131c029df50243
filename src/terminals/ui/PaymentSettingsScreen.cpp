#include "terminals/ui/PaymentSettingsScreen.h"

#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "terminals/PaymentSettingsScreenController.h"
#include "terminals/TerminalTexts.h"

#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

PaymentSettingsScreen::PaymentSettingsScreen(QWidget *parent)
    : Page(QStringLiteral("paymentTerminal"), parent), m_controller(new PaymentSettingsScreenController(this))
{
    setTitle(TerminalTexts::terminalPageTitle);
    TouchButton *settlement = button(TerminalTexts::settlement, QStringLiteral("settlement"), titleBar());
    addTrailing(settlement);
    connect(settlement, &QPushButton::clicked, m_controller, &PaymentSettingsScreenController::settlement);

    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(16, 12, 16, 12);
    m_search = name(new QLineEdit(content()), QStringLiteral("search"));
    m_search->setPlaceholderText(TerminalTexts::search);
    m_search->setMinimumHeight(kTouchHeight);
    connect(m_search, &QLineEdit::textChanged, m_controller, &PaymentSettingsScreenController::setSearchText);
    column->addWidget(m_search);
    column->addWidget(name(new QWidget(content()), QStringLiteral("list")), 1);

    m_save = button(TerminalTexts::save, QStringLiteral("save"), content());
    m_save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_save->setRadius(-1);
    m_save->setFixedSize(140, 56);
    connect(m_save, &QPushButton::clicked, this, [this] {
        m_controller->save();
        Navigator::close(this);
    });

    // Over the lower right corner of the empty list, as a floating button sits.
    column->addWidget(m_save, 0, Qt::AlignRight | Qt::AlignBottom);

    connect(m_controller, &ScreenController::changed, this, &PaymentSettingsScreen::render);
    QTimer::singleShot(0, m_controller, [c = m_controller] { c->takePendingSearch(); });
    render();
}

void PaymentSettingsScreen::render()
{
    if (m_search->text() != m_controller->searchText()) m_search->setText(m_controller->searchText());
}
