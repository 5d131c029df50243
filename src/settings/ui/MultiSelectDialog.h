#pragma once
// The multi-select picker's dialog: a switch and a name per row, "CANCEL" and
// "OK". Names: "dlg.multiSelect", ".row.<id>", ".cancel", ".ok".
#include "settings/MultiSelectPrompt.h"
#include "shell/ui/DialogCard.h"

class QVBoxLayout;

// "Select Categories": a switch and a name per row, "CANCEL" and "OK".
class MultiSelectDialog : public DialogCard {
    Q_OBJECT
public:
    MultiSelectDialog(const QString &title, MultiSelectState *state, QWidget *parent = nullptr);
    MultiSelectState *state() const { return m_state; }

private:
    void render();
    MultiSelectState *m_state;
    QVBoxLayout *m_list = nullptr;
};

class MultiSelectDialogs : public MultiSelectPrompt {
public:
    QCoro::Task<std::optional<QList<qint64>>> select(QString title, QList<Choice> rows, QList<qint64> selected) override;
};
