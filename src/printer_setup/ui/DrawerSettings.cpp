#include "printer_setup/ui/DrawerSettings.h"

#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "printer_setup/DrawerSettingsController.h"
#include "printer_setup/PrinterSetupTexts.h"
#include "settings/ui/SettingsRowKit.h"
#include "shell/ui/DialogCard.h"
#include "shell/ui/SearchWrapper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {
using S = DrawerSettingsController::Switch;
}

DrawerSettings::DrawerSettings(QWidget *parent) : Page(QStringLiteral("drawerSettings"), parent), m_controller(new DrawerSettingsController(this))
{
    setTitle(PrinterSetupTexts::drawerTitle);
    SettingsRowKit::darkPage(*this);
    auto *outer = new QVBoxLayout(content());
    outer->setContentsMargins(24, 24, 24, 24);
    auto *panel = new QWidget(content());
    panel->setMaximumWidth(560);
    auto *column = new QVBoxLayout(panel);
    column->setSpacing(14);
    const QString fieldStyle = QStringLiteral("QLineEdit { background: transparent; border: 1px solid %1; border-radius: 4px; padding: 0 8px; color: %2; font-size: 17px; }")
                                   .arg(colors().edge.name(), colors().text.name());

    auto *ipRow = new QHBoxLayout();
    m_ip = name(new QLineEdit(panel), QStringLiteral("ip"));
    m_ip->setPlaceholderText(PrinterSetupTexts::ip);
    m_ip->setMinimumHeight(kTouchHeight);
    m_ip->setStyleSheet(fieldStyle);
    m_devices = name(new QComboBox(panel), QStringLiteral("usbDevices"));
    m_devices->setMinimumSize(180, kTouchHeight);
    ipRow->addWidget(DialogCard::labelled(m_ip), 1);
    ipRow->addWidget(m_devices);
    column->addLayout(ipRow);
    m_port = name(new QLineEdit(panel), QStringLiteral("port"));
    m_port->setPlaceholderText(PrinterSetupTexts::drawerPort);
    m_port->setMinimumHeight(kTouchHeight);
    m_port->setStyleSheet(fieldStyle);
    column->addWidget(DialogCard::labelled(m_port));

    auto *boxes = new QHBoxLayout();
    const QString boxStyle = QStringLiteral("QCheckBox { color: %1; font-size: 17px; } QCheckBox::indicator { width: 28px; height: 28px; }")
                                 .arg(colors().text.name());
    m_inBuilt = name(new QCheckBox(PrinterSetupTexts::inBuiltDrawer, panel), QStringLiteral("inBuilt"));
    m_usb = name(new QCheckBox(PrinterSetupTexts::usbDrawer, panel), QStringLiteral("usb"));
    for (QCheckBox *b : {m_inBuilt, m_usb}) {
        b->setStyleSheet(boxStyle);
        b->setLayoutDirection(Qt::RightToLeft);
        b->setMinimumHeight(kTouchHeight);
        boxes->addWidget(b);
    }
    boxes->addStretch(1);
    column->addLayout(boxes);

    const struct {
        S which;
        const QString &text;
        const char *element;
    } switches[] = {{S::IminCash, PrinterSetupTexts::iminCashDrawer, "iminCash"},
        {S::IminCashV2, PrinterSetupTexts::iminCashDrawerV2, "iminCashV2"},
        {S::ViaReceiptPrinter, PrinterSetupTexts::drawerViaReceipt, "viaReceipt"}};
    DrawerSettingsController *c = m_controller;
    int i = 0;
    for (const auto &s : switches) {
        auto *row = new QHBoxLayout();
        row->addWidget(label(s.text, 17, {}, panel), 1);
        auto *toggle = name(new SettingsSwitch(panel), QString::fromLatin1(s.element));
        const S which = s.which;
        connect(toggle, &QAbstractButton::clicked, c, [c, toggle, which] { c->spawn(c->setSwitch(which, !toggle->isOn()), QStringLiteral("switch")); });
        row->addWidget(toggle);
        column->addLayout(row);
        m_switches[i++] = toggle;
    }
    column->addStretch(1);
    outer->addWidget(panel, 1, Qt::AlignHCenter);

    auto *bottom = new QHBoxLayout();
    bottom->addStretch(1);
    TouchButton *save = button(QStringLiteral("\U0001F4BE  ") + PrinterSetupTexts::save, QStringLiteral("save"), content());
    save->setMinimumSize(180, 56);
    save->setBackground(colors().primary);
    save->setLabelColor(colors().text);
    save->setRadius(28);
    bottom->addWidget(save);
    outer->addLayout(bottom);

    connect(m_ip, &QLineEdit::textEdited, c, &DrawerSettingsController::setIp);
    connect(m_port, &QLineEdit::textEdited, c, &DrawerSettingsController::setPort);
    connect(m_inBuilt, &QCheckBox::clicked, c, &DrawerSettingsController::setInBuilt);
    connect(m_usb, &QCheckBox::clicked, c, &DrawerSettingsController::setUsb);
    connect(m_devices, &QComboBox::activated, c, &DrawerSettingsController::chooseDevice);
    QPointer<DrawerSettings> self(this);
    connect(save, &QPushButton::clicked, this, [self, c] {
        c->spawn([](QPointer<DrawerSettings> page, DrawerSettingsController *ctl) -> QCoro::Task<void> {
            co_await ctl->save();
            if (page) Navigator::close(page);
        }(self, c), QStringLiteral("save"));
    });
    connect(m_controller, &ScreenController::changed, this, &DrawerSettings::render);
    m_ip->setText(c->ip());
    m_port->setText(c->port());
    render();
    QTimer::singleShot(0, c, [c] { c->discover(); });
}

void DrawerSettings::render()
{
    if (m_ip->text() != m_controller->ip()) m_ip->setText(m_controller->ip());
    m_inBuilt->setChecked(m_controller->inBuilt());
    m_usb->setChecked(m_controller->usb());
    m_devices->setVisible(m_controller->usb());
    if (m_devices->count() != m_controller->devices().size()) {
        m_devices->clear();
        for (const DiscoveredPrinter &d : m_controller->devices()) m_devices->addItem(d.name);
    }
    m_devices->setCurrentIndex(m_controller->chosenDevice().value_or(-1));
    m_switches[0]->setOn(m_controller->isOn(S::IminCash));
    m_switches[1]->setOn(m_controller->isOn(S::IminCashV2));
    m_switches[2]->setOn(m_controller->isOn(S::ViaReceiptPrinter));
}
