#include "customers/ui/CustomerMandatoryTiles.h"

#include "platform/Spawn.h"
#include "shell/Pref.h"
#include "shell/ui/SearchWrapper.h"
#include "shell/ui/UiUtil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <functional>

namespace {
// Written at once, redrawn when the write is in.
QCoro::Task<void> storeMandatory(QString key, bool on, QPointer<QWidget> tile, std::function<void()> redraw)
{
    co_await Pref::setPrefBool(key, on);
    if (tile) redraw();
}

QLabel *mandatoryText(const QString &words, int size, QWidget *parent)
{
    auto *l = new QLabel(words, parent);
    UiUtil::onTheme(l, [l, size](const UiUtil::ThemeColors &t) {
        l->setStyleSheet(QStringLiteral("color: %1; font-size: %2px;").arg(t.text.name()).arg(size));
    });
    return l;
}
}  // namespace

QString CustomerMandatory::key(const QString &orderType, const QString &field)
{
    return orderType + QStringLiteral("_CUSTOMER_INFO_MANDATORY") + field;
}

const QStringList &CustomerMandatory::fields()
{
    static const QStringList words{QStringLiteral("Name"), QStringLiteral("Telephone"), QStringLiteral("Address")};
    return words;
}

CustomerMandatoryOptionSelectTile::CustomerMandatoryOptionSelectTile(const QString &orderType, const QString &field, QWidget *parent)
    : QWidget(parent), m_key(CustomerMandatory::key(orderType, field)), m_switch(new SettingsSwitch(this))
{
    setObjectName(QStringLiteral("mandatory.%1.%2").arg(orderType, field));
    m_switch->setObjectName(objectName() + QStringLiteral(".control"));
    auto *h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(mandatoryText(field, 16, this));
    h->addWidget(m_switch);
    connect(m_switch, &QAbstractButton::clicked, this, [this] {
        spawn(storeMandatory(m_key, !m_switch->isOn(), this, [this] { render(); }), QStringLiteral("CustomerMandatoryOptionSelectTile"));
    });
    render();
}

void CustomerMandatoryOptionSelectTile::render() { m_switch->setOn(Pref::getPrefBool(m_key, false)); }

CustomerMandatorySelectTile::CustomerMandatorySelectTile(const QString &orderType, QWidget *parent)
    : QFrame(parent), m_orderType(orderType), m_switch(new SettingsSwitch(this)), m_options(new QWidget(this))
{
    setObjectName(QStringLiteral("mandatory.%1").arg(orderType));
    m_switch->setObjectName(objectName() + QStringLiteral(".control"));
    const UiUtil::ThemeColors &c = UiUtil::theme();
    setStyleSheet(QStringLiteral("QFrame#%1 { border: 1px solid %2; border-radius: 6px; }").arg(objectName(), c.edge.name()));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(12, 6, 8, 6);
    auto *head = new QHBoxLayout();
    // "PICKUP" reads "Pickup".
    const QString label = orderType.left(1).toUpper() + orderType.mid(1).toLower();
    head->addWidget(mandatoryText(label, 17, this), 1);
    head->addWidget(m_switch);
    v->addLayout(head);
    auto *options = new QHBoxLayout(m_options);
    options->setContentsMargins(0, 0, 0, 0);
    options->setSpacing(16);
    for (const QString &field : CustomerMandatory::fields()) {
        auto *tile = new CustomerMandatoryOptionSelectTile(orderType, field, m_options);
        m_fields << tile;
        options->addWidget(tile);
    }
    options->addStretch(1);
    v->addWidget(m_options);
    connect(m_switch, &QAbstractButton::clicked, this, [this] {
        spawn(storeMandatory(CustomerMandatory::key(m_orderType), !m_switch->isOn(), this, [this] { render(); }),
            QStringLiteral("CustomerMandatorySelectTile"));
    });
    render();
}

void CustomerMandatorySelectTile::render()
{
    const bool on = Pref::getPrefBool(CustomerMandatory::key(m_orderType), false);
    m_switch->setOn(on);
    // Off hides the fields; their settings stay as they are.
    m_options->setVisible(on);
    for (CustomerMandatoryOptionSelectTile *f : m_fields) f->render();
}
