#include "printer_setup/ui/SendKitchenPrint.h"

#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "printer_setup/KitchenMessage.h"
#include "printer_setup/PrinterSetupTexts.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

SendKitchenPrint::SendKitchenPrint(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sendKitchenPrint"));
    setAttribute(Qt::WA_TranslucentBackground);
}

void SendKitchenPrint::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_started) return;
    m_started = true;
    QPointer<SendKitchenPrint> self(this);
    spawn([](QPointer<SendKitchenPrint> route) -> QCoro::Task<void> {
        (void)co_await KitchenMessage::send();
        if (route) Navigator::close(route);
    }(self), QStringLiteral("SendKitchenPrint"));
}

KitchenMessageDialog::KitchenMessageDialog(QWidget *parent) : DialogCard(QStringLiteral("dlg.kitchenMessage"), parent)
{
    setPadding(QMargins(16, 16, 16, 16), 12);
    auto *row = new QHBoxLayout();
    auto *field = new QLineEdit(this);
    field->setObjectName(nameOf(QStringLiteral("field")));
    field->setPlaceholderText(PrinterSetupTexts::kitchenMessageHint);
    field->setFixedWidth(200);
    field->setMinimumHeight(48);
    field->setFrame(false);
    field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: %1; font-size: 18px; }").arg(colors().text.name()));
    TouchButton *send = button(QStringLiteral("send"), PrinterSetupTexts::send);
    send->setBackground(colors().success);
    send->setLabelColor(colors().onColour);
    send->setMinimumSize(96, 48);
    row->addWidget(field);
    row->addWidget(send);
    column()->addLayout(row);
    // As typed: an empty text is sent too.
    connect(send, &QPushButton::clicked, this, [this, field] { answer(QVariant::fromValue(field->text())); });
    field->setFocus();
}

QDialog *KitchenMessageDialog::build(const KitchenMessageAsk &, RouteOptions *) { return new KitchenMessageDialog(); }
