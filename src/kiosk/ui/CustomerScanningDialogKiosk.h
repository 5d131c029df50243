#pragma once
// The kiosk customer's code prompt (CustomerCodeAsk), a full-screen page:
// the heading with a scanner sign, the field (which holds the focus, so a
// scanner's keystrokes land in it), "Continue", "Skip" and an on-screen
// keyboard into the same field. "Continue" and the field's Enter close it
// with the text (possibly empty); "Skip" closes it with nothing.
#include "kiosk/ui/KioskPage.h"

class QLineEdit;

class CustomerScanningDialogKiosk : public KioskPage {
    Q_OBJECT
public:
    explicit CustomerScanningDialogKiosk(QWidget *parent = nullptr);
    QLineEdit *field() const { return m_field; }

private:
    QLineEdit *m_field = nullptr;
};
