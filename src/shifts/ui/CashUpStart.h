#pragma once
// The count screens: the float count of a shift start (CashUpStart) and the
// cash-up of a shift end (CashUp), one terminal each, over their controllers.
// A page of the terminal pager, or a screen of its own when another terminal
// asked this one to count.
#include "shell/ui/Page.h"
#include "shifts/CashCountPage.h"

#include <memory>

class CashUpStartState;
class CashUpState;
class DenominationRows;
class QCheckBox;
class QLabel;
class QWidget;
class TapField;

// What both screens have: the title, "Skip To Next Terminal", the drawer
// button, the keypad, and the opening once first shown.
class CashCountScreen : public Page {
    Q_OBJECT
public:
    ~CashCountScreen() override;
    CashCountPage *page() const { return m_page; }

protected:
    CashCountScreen(const QString &screen, CashCountPage *page, QWidget *parent);
    QWidget *keyPad();
    void showEvent(QShowEvent *event) override;
    virtual void refresh() = 0;

    CashCountPage *m_page;
    std::unique_ptr<DenominationRows> m_rows;

private:
    bool m_opened = false;
};

class CashUpStart : public CashCountScreen {
    Q_OBJECT
public:
    explicit CashUpStart(CashCountParams params, QWidget *parent = nullptr);
    ~CashUpStart() override;
    CashUpStartState *state() const { return m_state; }

private:
    void refresh() override;

    CashUpStartState *m_state;
    QCheckBox *m_manual = nullptr;
    TapField *m_float = nullptr;
};

class CashUp : public CashCountScreen {
    Q_OBJECT
public:
    explicit CashUp(CashCountParams params, QWidget *parent = nullptr);
    ~CashUp() override;
    CashUpState *state() const { return m_state; }

private:
    void refresh() override;
    void showPaymentTypes();

    CashUpState *m_state;
    QWidget *m_types = nullptr;
    int m_typesShown = 0;
    QLabel *m_total = nullptr;
    QLabel *m_actual = nullptr;
    QLabel *m_variance = nullptr;
    QWidget *m_loading = nullptr;
};
