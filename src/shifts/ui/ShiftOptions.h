#pragma once
// The shift options settings page, and the multi-select picker it opens for
// the terminals the cash-up skips.
#include "shell/ui/DialogCard.h"
#include "shell/ui/Page.h"
#include "shifts/ShiftOptionsState.h"

class QLineEdit;
class SearchWrapper;
class QVBoxLayout;

class ShiftOptions : public Page {
    Q_OBJECT
public:
    explicit ShiftOptions(QWidget *parent = nullptr);
    ShiftOptionsState *state() const { return m_state; }

    static inline const QString title = QStringLiteral("Shift Options");

protected:
    void showEvent(QShowEvent *event) override;

private:
    void render();

    ShiftOptionsState *m_state;
    QLineEdit *m_search = nullptr;
    QList<SearchWrapper *> m_rows;
    bool m_opened = false;
};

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
