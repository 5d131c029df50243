#pragma once
// The shift options settings page, and the multi-select picker it opens for
// the terminals the cash-up skips.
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
