#pragma once
// The account login page (route "/login"): the code way with its countdown
// and the e-mail way, over LoginController. Names: "login.*".
#include "shell/ui/Page.h"

#include <QTimer>

class LoginController;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class TouchButton;
class LoginCountdown;

class LoginWidget : public Page {
    Q_OBJECT
public:
    explicit LoginWidget(QWidget *parent = nullptr);
    LoginController *controller() const { return m_controller; }

protected:
    void back() override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void chooseFlavor(int index);

    LoginController *m_controller = nullptr;
    QStackedWidget *m_ways = nullptr;
    QWidget *m_codeWay = nullptr;
    QWidget *m_emailWay = nullptr;
    QWidget *m_busy = nullptr;
    QLabel *m_digits[4] = {};
    LoginCountdown *m_countdown = nullptr;
    QLineEdit *m_email = nullptr;
    QLineEdit *m_password = nullptr;
    TouchButton *m_eye = nullptr;
    QComboBox *m_flavors = nullptr;
    QTimer m_redraw;
};

// The circular countdown: a 5 px ring with rounded ends and the whole seconds
// left, "--" at zero.
class LoginCountdown : public QWidget {
    Q_OBJECT
public:
    explicit LoginCountdown(const LoginController *controller, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {50, 50}; }
    QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const LoginController *m_controller;
};
