#pragma once
// Terminal registration ("/terminal"): "Select Terminal", the terminals this
// computer may take as tiles, the name search in manual mode, "Register",
// and the countdown before the registration goes out. It shows
// TerminalScreenController and forwards the operator's taps.
#include "shell/ui/DialogCard.h"
#include "shell/ui/Page.h"

#include <QJsonObject>
#include <QPointer>

class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class TerminalScreenController;
class TouchButton;

// "Logging in as" and the name, with "Cancel"; only the controller closes it.
class TerminalCountdownDialog : public DialogCard {
    Q_OBJECT
public:
    TerminalCountdownDialog(const QString &name, TerminalScreenController *controller, QWidget *parent = nullptr);
    void reject() override {}
};

class TerminalScreen : public Page {
    Q_OBJECT
public:
    explicit TerminalScreen(QJsonObject arguments = {}, QWidget *parent = nullptr);

    TerminalScreenController *controller() const { return m_controller; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void render();
    void renderTiles();
    void renderSuggestions();
    void syncCountdown();
    void fitColumn();

    TerminalScreenController *m_controller = nullptr;
    bool m_started = false;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_column = nullptr;
    QWidget *m_noTerminals = nullptr;
    QWidget *m_linkRow = nullptr;
    TouchButton *m_link = nullptr;
    QWidget *m_tiles = nullptr;
    QGridLayout *m_tileGrid = nullptr;
    QLineEdit *m_search = nullptr;
    QListWidget *m_suggestions = nullptr;
    TouchButton *m_register = nullptr;
    QPointer<TerminalCountdownDialog> m_countdown;
    QString m_tilesKey;  // what the tiles show, to rebuild them only on a change
};
