#pragma once
// The settings search: the entries whose title or description holds the
// typed text, each opening its page filtered on the entry's title. Names:
// "settingsSearch", ".field", ".clear", ".result.<position in the table>".
#include "shell/ui/Page.h"

class QLineEdit;
class QVBoxLayout;
class SearchScreenController;

class SearchScreen : public Page {
    Q_OBJECT
public:
    explicit SearchScreen(QWidget *parent = nullptr);
    SearchScreenController *controller() const { return m_controller; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void render();

    SearchScreenController *m_controller;
    QLineEdit *m_field = nullptr;
    QVBoxLayout *m_list = nullptr;
};
