#pragma once
// One customer's journal ("/CustomerTabs"): the total, "Add Credit", the
// statement print, the range between two picked times, the "Expanded"
// switch and the entries. Names: "customerTabs.<element>", entries
// "customerTabs.entry.<index>".
#include "shell/ui/Page.h"

#include <QJsonObject>

class CustomerTabsController;
class QCheckBox;
class QLabel;
class TouchButton;

class CustomerTabs : public Page {
    Q_OBJECT
public:
    explicit CustomerTabs(CustomerTabsController *controller, QWidget *parent = nullptr);
    // "customerId", and what the form fetched: "customerJournals", "customerTotalAmount".
    static QWidget *fromArguments(const QJsonObject &arguments);

    CustomerTabsController *controller() const { return m_controller; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void render();
    void pick(bool fromEnd);

    CustomerTabsController *m_controller = nullptr;
    QLabel *m_total = nullptr;
    TouchButton *m_from = nullptr;
    TouchButton *m_to = nullptr;
    QCheckBox *m_expanded = nullptr;
    QWidget *m_list = nullptr;
    QJsonObject m_handed;
    bool m_started = false;
};
