#pragma once
// "Screen Configure": the till's quick buttons, four to a line, each with a
// delete control; a drag moves one; "Add" asks for a new one and "Save"
// stores the list. Names: "screenConfigure", ".button.<i>", ".delete.<i>",
// ".add", ".save".
#include "shell/ui/DialogCard.h"
#include "shell/ui/Page.h"

#include <QPointer>

class AddButtonState;
class QGridLayout;
class QLabel;
class QLineEdit;
class ScreenConfigureController;
class TouchButton;

class ScreenConfigure : public Page {
    Q_OBJECT
public:
    explicit ScreenConfigure(QWidget *parent = nullptr);
    ScreenConfigureController *controller() const { return m_controller; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QCoro::Task<void> addNewButton();
    void render();
    int cellAt(const QPoint &globalPos) const;

    ScreenConfigureController *m_controller;
    QWidget *m_grid;
    QGridLayout *m_cells;
    QList<QWidget *> m_cellWidgets;
    int m_dragFrom = -1;
};

// The dialog for one new quick button: its title, type, size, colour and
// item. Names: "dlg.addButton", ".title", ".type.Category", ".type.Product",
// ".width", ".height", ".message", ".color", ".item", ".add".
class AddButtonDialog : public DialogCard {
    Q_OBJECT
public:
    explicit AddButtonDialog(QWidget *parent = nullptr);
    AddButtonState *state() const { return m_state; }

private:
    QCoro::Task<void> pickItem();
    QCoro::Task<void> showColorPickerDialog();
    void render();

    AddButtonState *m_state;
    QLineEdit *m_title;
    QLineEdit *m_width;
    QLineEdit *m_height;
    QLabel *m_message;
    TouchButton *m_color;
    TouchButton *m_item;
    TouchButton *m_category;
    TouchButton *m_product;
};

// "Pick a color!": the material primary and accent colours and "OK"; a
// colour tapped is taken at once. Names: "dlg.pickColor", ".swatch.<rrggbb>", ".ok".
class ColorPickerDialog : public DialogCard {
    Q_OBJECT
public:
    ColorPickerDialog(QRgb current, std::function<void(QRgb)> picked, QWidget *parent = nullptr);
    static const QList<QRgb> &palette();
};
