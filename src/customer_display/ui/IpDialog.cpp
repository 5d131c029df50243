#include "customer_display/ui/IpDialog.h"

#include "customer_display/DisplayTexts.h"
#include "customer_display/ui/DisplayWidgets.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace customer_display {

IpDialog::IpDialog(const QString &code, const QString &address, QWidget *parent) : QWidget(parent), m_code(code)
{
    setObjectName(QStringLiteral("dlg.ipDialog"));
    setGeometry(parent->rect());
    m_card = new Card(Qt::white, this);
    m_card->setObjectName(QStringLiteral("dlg.ipDialog.card"));
    m_card->installEventFilter(this);
    auto *layout = new QVBoxLayout(m_card);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);
    QLabel *shown = textLabel(code, 18, Qt::black, QFont::Normal, m_card);
    shown->setObjectName(QStringLiteral("dlg.ipDialog.key"));
    shown->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(shown);
    auto field = [this, layout](const QString &name, const QString &placeholder) {
        auto *edit = new QLineEdit(m_card);
        edit->setObjectName(name);
        edit->setFixedWidth(250);
        edit->setPlaceholderText(placeholder);
        edit->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #757575; border-radius: 4px; padding: 8px; color: black; background: white; }"));
        layout->addWidget(edit);
        return edit;
    };
    m_address = field(QStringLiteral("dlg.ipDialog.address"), QString());
    m_address->setText(address);
    m_key = field(QStringLiteral("dlg.ipDialog.syncKey"), Texts::kLocalSyncKey);
    m_key->setEchoMode(QLineEdit::Password);
    m_card->adjustSize();
    m_card->move((width() - m_card->width()) / 2, (height() - m_card->height()) / 2);
    show();
    raise();
    m_address->setFocus();
}

void IpDialog::dismiss()
{
    if (m_closed) return;
    m_closed = true;
    hide();
    emit closed(m_address->text(), m_key->text());
    deleteLater();
}

void IpDialog::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_card->geometry().contains(event->position().toPoint())) dismiss();
}

bool IpDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_card && event->type() == QEvent::MouseButtonPress) {
        if (QClipboard *clipboard = QGuiApplication::clipboard()) clipboard->setText(m_code);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void IpDialog::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, 138));
}

}  // namespace customer_display
