#pragma once
// The support page ("/CustomerSupport", the table plan's "Support"): the
// chat link as a QR code half the screen high and a button opening it in the
// browser; neither without an https link set.
#include "shell/ui/Page.h"

class QLabel;
class TouchButton;

class CustomerSupport : public Page {
    Q_OBJECT
public:
    explicit CustomerSupport(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void drawCode();

    QLabel *m_code = nullptr;
    TouchButton *m_chat = nullptr;
    int m_drawnFor = -1;
};
