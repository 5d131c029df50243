#pragma once
// The kitchen display's settings page: card text sizes, alert, relay and
// hold fields, the display switches and the categories the board shows.
// The back arrow puts a new board in its place.
#include "kds/KdsSettingsState.h"
#include "shell/ui/Page.h"

#include <QList>

class QCheckBox;

class KdsSettings : public Page {
    Q_OBJECT
public:
    explicit KdsSettings(QWidget *parent = nullptr);
    KdsSettingsState &state() { return *m_state; }

protected:
    void back() override;

private:
    void refresh();
    void openHub();

    KdsSettingsState *m_state = nullptr;
    QList<QCheckBox *> m_switches;
    QWidget *m_removeRow = nullptr;
};
