#pragma once
// The full-screen pager (or table) number prompt (PagerAsk): " Enter Your "
// and the label, the field with its own on-screen keyboard, and "Continue".
// Closes with the text as typed; the back arrow closes it with nothing.
#include "shell/ui/Page.h"

class QLineEdit;

class PagerDialogPopUp : public Page {
    Q_OBJECT
public:
    explicit PagerDialogPopUp(QWidget *parent = nullptr);
    QLineEdit *field() const { return m_field; }

private:
    void onContinue();

    QString m_label;
    QLineEdit *m_field = nullptr;
};
