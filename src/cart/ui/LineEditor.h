#pragma once
// The line editor: the panel the till shows in place of the catalogue while a
// cart line is selected. Four bands: a gap, the modifier group tabs, the
// modifier tiles of the group on show, and the button bar, whose arrangement
// follows the screen's width (two rows and a tall "Confirm" from 600 units
// on, one scrolling row below). It draws its controller's state and hands
// every tap to it.
// Names: "editor.tab.<modicatId>", "editor.modifier.<id>" with ".name",
// ".price", ".minus", ".quantity", ".plus"; "editor.empty"; the buttons
// "editor.discount", "editor.changePrice", "editor.priceTag",
// "editor.changeSize", "editor.changeQty", "editor.notes", "editor.confirm".
#include "cart/LineEditorController.h"
#include "cart/ui/OrderList.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace ModifierPictures {
// The dark theme's tile without a colour of its own, drawn in code.
inline const QString modifierBackgroundDark = QStringLiteral("assets/images/modifier_background_dark.png");
QImage picture(const QString &name);
}  // namespace ModifierPictures

// One modifier: its colour or picture, its name (three lines at most, fading
// when longer) and, bottom right, its price or the minus, count and plus of
// a modifier on the line. A tap anywhere but the minus adds one.
class ModifierTile : public PressArea {
    Q_OBJECT
public:
    ModifierTile(const ModifiersObject &modifier, LineEditorController &controller, bool dark, QWidget *parent = nullptr);

    std::optional<QColor> fill() const { return m_fill; }
    bool hasPicture() const { return !m_fill && m_dark; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<QColor> m_fill;
    bool m_dark = false;
    QColor m_outline;  // none in the dark theme
};

class LineEditor : public QWidget {
    Q_OBJECT
public:
    explicit LineEditor(LineEditorController &controller, QWidget *parent = nullptr);

    // The screen the panel is laid out for; by default the size of its window.
    void setScreenSize(const QSizeF &size);
    QSizeF screenSize() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The four bands, built afresh on every change of the cart.
    void getModifierList();
    QWidget *tabs();
    QWidget *modifierArea();
    QWidget *buttonBar();
    QWidget *button(const QString &text, const QString &element, std::function<void()> onTap, int fontPixels = 18);
    void layTiles();

    LineEditorController &m_controller;
    QSizeF m_screen;
    QVBoxLayout *m_column = nullptr;
    QPointer<QWidget> m_grid;
    QList<QPointer<ModifierTile>> m_tiles;
    bool m_builtWide = false;
    bool m_builtPortrait = false;
};
