#pragma once
// "Screen Options": how this terminal's order screen, table plan, staff lock
// and theme work, on the row kit; row 33 holds a customer card per order
// type. Names: "screenOptions", "screenOptions.row.<n>" (see SettingsRowKit).
#include "settings/TerminalSelectionPrompt.h"
#include "settings/ui/SettingsRowKit.h"
#include "shell/ui/DialogCard.h"

class MultiSelectState;
class TerminalScreenOptionsController;

class TerminalScreenOptions : public SettingsRowsPage {
    Q_OBJECT
public:
    explicit TerminalScreenOptions(QWidget *parent = nullptr);
};

// "Choose an terminals to exclude": a chip per terminal and "Ok".
// Names: "dlg.terminalSelection", ".chip.<id>", ".ok".
class TerminalSelection : public DialogCard {
    Q_OBJECT
public:
    TerminalSelection(const std::vector<TerminalObject> &terminals, MultiSelectState *state, QWidget *parent = nullptr);

private:
    void render();
    MultiSelectState *m_state;
    QList<qint64> m_ids;
};

class TerminalSelectionDialogs : public TerminalSelectionPrompt {
public:
    QCoro::Task<std::optional<QList<qint64>>> choose(QList<qint64> excluded, std::vector<TerminalObject> terminals) override;
};
