#pragma once
// The switches that make an order type need a customer, and which of the
// customer's fields: a card per order type with its main switch and, while
// that is on, a switch per field. Each writes its setting at once.
// Names: "mandatory.<type>" with ".control", and "mandatory.<type>.<field>"
// with ".control" ("Name", "Telephone", "Address").
#include <QFrame>
#include <QString>

class QHBoxLayout;
class SettingsSwitch;
class CustomerMandatoryOptionSelectTile;

namespace CustomerMandatory {
// The order type's setting, or with `field` that field's.
QString key(const QString &orderType, const QString &field = QString());
// "Name", "Telephone", "Address".
const QStringList &fields();
}  // namespace CustomerMandatory

class CustomerMandatoryOptionSelectTile : public QWidget {
    Q_OBJECT
public:
    CustomerMandatoryOptionSelectTile(const QString &orderType, const QString &field, QWidget *parent = nullptr);
    void render();

private:
    QString m_key;
    SettingsSwitch *m_switch;
};

class CustomerMandatorySelectTile : public QFrame {
    Q_OBJECT
public:
    explicit CustomerMandatorySelectTile(const QString &orderType, QWidget *parent = nullptr);
    void render();

private:
    QString m_orderType;
    SettingsSwitch *m_switch;
    QWidget *m_options;
    QList<CustomerMandatoryOptionSelectTile *> m_fields;
};
