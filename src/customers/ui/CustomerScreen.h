#pragma once
// The customer list page ("/customer"): the search field narrowing the list
// after every change, one line per live customer (a tap opens the form on
// it, the red mark deletes it after a question), and the floating "+".
#include "customers/CustomerListController.h"
#include "shell/ui/Page.h"

#include <memory>

class QLineEdit;
class QVBoxLayout;
class TouchButton;

class CustomerScreen : public Page {
    Q_OBJECT
public:
    explicit CustomerScreen(QWidget *parent = nullptr);
    CustomerListController *controller() const { return m_controller.get(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void render();
    void placeAdd();

    std::unique_ptr<CustomerListController> m_controller;
    QLineEdit *m_search = nullptr;
    QWidget *m_list = nullptr;
    QVBoxLayout *m_lines = nullptr;
    TouchButton *m_add = nullptr;
    bool m_focused = false;
};
