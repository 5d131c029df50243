#pragma once
// The combo list of the till's catalogue area over its ComboSelectionState:
// the search field, the groupings as chips, and the combos as tiles. A tap on
// a tile adds the combo with its default choices; a long press or its edit
// icon hands it to the builder.
// Names: "combo.search", "combo.chip.<id>", "combo.tile.<comboId>" with
// ".name", ".price", ".edit".
#include <QWidget>

class ComboSelectionState;
class QGridLayout;
class QLineEdit;
class QScrollArea;

class ComboSelectionDialog : public QWidget {
    Q_OBJECT
public:
    // The state stays the caller's; opening it starts here.
    explicit ComboSelectionDialog(ComboSelectionState &state, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    void sizeTiles();
    int columns() const;

    ComboSelectionState &m_state;
    QLineEdit *m_search = nullptr;
    QWidget *m_chips = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_grid = nullptr;
    QGridLayout *m_tiles = nullptr;
};
