#include "platform/ui/ShortcutLayer.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

ShortcutLayer::ShortcutLayer(QWidget *content, QWidget *parent) : QWidget(parent), m_content(content)
{
    setObjectName(QStringLiteral("shortcuts"));
    setFocusPolicy(Qt::StrongFocus);
    auto *fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(content);
    m_list = new QWidget(this);
    m_list->setObjectName(QStringLiteral("shortcuts.list"));
    m_list->setAttribute(Qt::WA_StyledBackground);
    m_list->setStyleSheet(QStringLiteral("#shortcuts\\.list { background: rgba(0,0,0,200); border-radius: 12px; }"
                                         "QLabel { color: white; font-size: 18px; }"));
    m_rows = new QVBoxLayout(m_list);
    m_rows->setContentsMargins(24, 20, 24, 20);
    m_list->hide();
}

void ShortcutLayer::setBindings(QList<Binding> bindings)
{
    m_bindings = std::move(bindings);
    fillList();
}

bool ShortcutLayer::isListShown() const { return m_list->isVisible(); }

void ShortcutLayer::fillList()
{
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto *grid = new QWidget(m_list);
    auto *rows = new QGridLayout(grid);
    rows->setHorizontalSpacing(24);
    int row = 0;
    for (const Binding &b : m_bindings) {
        auto *key = new QLabel(b.keyName, grid);
        key->setTextFormat(Qt::PlainText);
        QFont bold = key->font();
        bold.setBold(true);
        key->setFont(bold);
        auto *what = new QLabel(b.description, grid);
        what->setTextFormat(Qt::PlainText);
        rows->addWidget(key, row, 0);
        rows->addWidget(what, row, 1);
        ++row;
    }
    m_rows->addWidget(grid);
    if (isListShown()) setListShown(true);
}

void ShortcutLayer::setListShown(bool shown)
{
    if (!shown) {
        m_list->hide();
        return;
    }
    m_list->adjustSize();
    m_list->move((width() - m_list->width()) / 2, (height() - m_list->height()) / 2);
    m_list->show();
    m_list->raise();
}

void ShortcutLayer::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers held = event->modifiers();
    if (held & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_F1) {
        setListShown(!isListShown());
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        setListShown(false);
        return;
    }
    const bool keypad = held.testFlag(Qt::KeypadModifier);
    for (const Binding &b : m_bindings) {
        if (b.key == event->key() && b.keypad == keypad) {
            // A copy: the action may set new bindings.
            const std::function<void()> action = b.action;
            if (action) action();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void ShortcutLayer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isListShown()) setListShown(true);
}

void ShortcutLayer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
}
