#include "terminals/ui/EFTPOSPaymentSettings.h"

#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "settings/ui/SettingsRowKit.h"
#include "shell/ui/SearchWrapper.h"
#include "terminals/EFTPOSPaymentSettingsController.h"
#include "terminals/TerminalTexts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {
using Controller = EFTPOSPaymentSettingsController;
constexpr int kRowHeight = 56;
constexpr int kFieldWidth = 360;
}  // namespace

EFTPOSPaymentSettings::EFTPOSPaymentSettings(QWidget *parent)
    : Page(QStringLiteral("eftposSettings"), parent), m_controller(new Controller(this))
{
    setTitle(TerminalTexts::eftposPageTitle);
    const SettingsRowKit::RowsBody rowsBody =
        SettingsRowKit::rowsBody(*this, [c = m_controller](const QString &text) { c->setSearchText(text); });
    m_search = rowsBody.search;
    QWidget *body = rowsBody.body;
    QVBoxLayout *list = rowsBody.list;

    auto wrap = [&](QWidget *row, const QString &title, int number, bool hideInfo) {
        auto *wrapper = new SearchWrapper(row, m_controller->searchText(), title, hideInfo, number, body);
        wrapper->nameRow(nameOf(QStringLiteral("row.%1").arg(number)));
        m_rows << wrapper;
        list->addWidget(wrapper);
    };
    wrap(typeRow(), TerminalTexts::integrationType, 1, false);
    wrap(panelRow(), TerminalTexts::integration, 2, true);
    for (const Controller::Switch &s : Controller::switches())
        wrap(switchRow(s, nameOf(QStringLiteral("row.%1").arg(s.row))), s.title, s.row, false);
    SettingsRowKit::finishRows(*this, rowsBody);

    connect(m_controller, &ScreenController::changed, this, &EFTPOSPaymentSettings::render);
    // The settings search may have left its text for this page.
    QTimer::singleShot(0, m_controller, [c = m_controller] { c->takePendingSearch(); });
    render();
}

// Leaving saves, whichever way the page leaves the navigator.
EFTPOSPaymentSettings::~EFTPOSPaymentSettings() { m_controller->leave(); }

QWidget *EFTPOSPaymentSettings::typeRow()
{
    auto *line = new QWidget();
    line->setMinimumHeight(kRowHeight);
    auto *h = new QHBoxLayout(line);
    h->setContentsMargins(0, 0, 8, 0);
    h->addWidget(SettingsRowKit::rowLabel(*this, TerminalTexts::integrationType, line), 1);
    m_type = new QComboBox(line);
    m_type->setObjectName(nameOf(QStringLiteral("row.1.control")));
    for (const Controller::ProviderType &t : Controller::types()) m_type->addItem(t.label, t.type);
    m_type->setMinimumSize(200, kTouchHeight);
    // Activated, not changed: choosing the type already shown still stores it.
    connect(m_type, &QComboBox::activated, m_controller, [this](int at) {
        m_controller->spawn(m_controller->choose(m_type->itemData(at).toString()), QStringLiteral("choose"));
    });
    h->addWidget(m_type);
    TouchButton *settings = button(QStringLiteral("\u2699"), QStringLiteral("row.1.settings"), line);
    settings->setFixedSize(kTouchHeight, kTouchHeight);
    settings->setFontPixelSize(26);
    connect(settings, &QPushButton::clicked, this, [this] {
        if (Navigator *nav = Navigator::of(this))
            m_controller->spawn(nav->pushNamed(m_controller->settingsRoute()), QStringLiteral("settings"));
    });
    h->addWidget(settings);
    return line;
}

QLineEdit *EFTPOSPaymentSettings::fieldEdit(int field, const QString &hint, const QString &element, QWidget *parent)
{
    // The field's name stays above it once it holds a value.
    parent->layout()->addWidget(label(hint, 14, element + QStringLiteral(".label"), parent));
    auto *edit = name(new QLineEdit(parent), element);
    edit->setPlaceholderText(hint);
    edit->setMinimumHeight(kTouchHeight);
    edit->setMaximumWidth(kFieldWidth);
    const auto f = static_cast<Controller::Field>(field);
    connect(edit, &QLineEdit::textEdited, m_controller, [c = m_controller, f](const QString &text) { c->setField(f, text); });
    while (m_fields.size() <= field) m_fields << nullptr;
    m_fields[field] = edit;
    return edit;
}

QWidget *EFTPOSPaymentSettings::panelRow()
{
    using F = Controller::Field;
    auto *row = new QWidget();
    auto *v = new QVBoxLayout(row);
    v->setContentsMargins(0, 8, 8, 8);
    v->addWidget(SettingsRowKit::rowLabel(*this, TerminalTexts::integration, row));

    m_verifone = name(new QWidget(row), QStringLiteral("verifonePanel"));
    auto *verifone = new QVBoxLayout(m_verifone);
    verifone->setContentsMargins(0, 4, 0, 0);
    verifone->setSpacing(4);
    verifone->addWidget(fieldEdit(int(F::Address), TerminalTexts::machineAddress, QStringLiteral("address"), m_verifone));
    verifone->addWidget(fieldEdit(int(F::Port), TerminalTexts::machinePort, QStringLiteral("port"), m_verifone));
    verifone->addSpacing(8);
    TouchButton *logOn = button(TerminalTexts::logOn, QStringLiteral("logOn"), m_verifone);
    logOn->setFixedWidth(160);
    connect(logOn, &QPushButton::clicked, m_controller, &Controller::logOn);
    verifone->addWidget(logOn);
    for (const Controller::Switch &s : Controller::verifoneSwitches()) {
        const QString rowName = nameOf(QStringLiteral("verifone.%1").arg(s.row));
        auto *wrapper = new SearchWrapper(switchRow(s, rowName), QString(), s.title, false, s.row, m_verifone);
        wrapper->nameRow(rowName);
        m_rows << wrapper;
        verifone->addWidget(wrapper);
    }
    v->addWidget(m_verifone);

    m_windcave = name(new QWidget(row), QStringLiteral("windcavePanel"));
    auto *windcave = new QVBoxLayout(m_windcave);
    windcave->setContentsMargins(0, 4, 0, 0);
    windcave->setSpacing(4);
    windcave->addWidget(fieldEdit(int(F::Station), TerminalTexts::station, QStringLiteral("station"), m_windcave));
    windcave->addWidget(fieldEdit(int(F::DeviceId), TerminalTexts::deviceId, QStringLiteral("deviceId"), m_windcave));
    QLineEdit *key = fieldEdit(int(F::Key), TerminalTexts::key, QStringLiteral("key"), m_windcave);
    // A secret: shown as dots, never in the clear.
    key->setEchoMode(QLineEdit::Password);
    windcave->addWidget(key);
    windcave->addWidget(fieldEdit(int(F::User), TerminalTexts::user, QStringLiteral("user"), m_windcave));
    v->addWidget(m_windcave);
    return row;
}

QWidget *EFTPOSPaymentSettings::switchRow(const EFTPOSPaymentSettingsController::Switch &s, const QString &rowName)
{
    auto *line = new QWidget();
    line->setMinimumHeight(kRowHeight);
    auto *h = new QHBoxLayout(line);
    h->setContentsMargins(0, 0, 8, 0);
    h->addWidget(SettingsRowKit::rowLabel(*this, s.title, line), 1);
    auto *toggle = new SettingsSwitch(line);
    toggle->setObjectName(rowName + QStringLiteral(".control"));
    connect(toggle, &QAbstractButton::clicked, m_controller, [c = m_controller, toggle, key = s.key] {
        c->spawn(c->toggle(key, !toggle->isOn()), QStringLiteral("toggle"));
    });
    h->addWidget(toggle);
    m_switches.append({toggle, s});
    return line;
}

void EFTPOSPaymentSettings::render()
{
    if (m_search->text() != m_controller->searchText()) m_search->setText(m_controller->searchText());
    for (SearchWrapper *row : std::as_const(m_rows)) row->setSearchText(m_controller->searchText());
    m_type->setCurrentIndex(m_type->findData(m_controller->chosenType()));
    m_verifone->setVisible(m_controller->panel() == Controller::Panel::Verifone);
    m_windcave->setVisible(m_controller->panel() == Controller::Panel::Windcave);
    for (int i = 0; i < m_fields.size(); ++i) {
        const QString text = m_controller->field(static_cast<Controller::Field>(i));
        if (m_fields[i]->text() != text) m_fields[i]->setText(text);
    }
    for (const auto &[toggle, s] : std::as_const(m_switches)) toggle->setOn(m_controller->isOn(s));
}
