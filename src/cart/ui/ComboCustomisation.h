#pragma once
// The combo builder of the till's catalogue area over its
// ComboCustomisationState: the combo's name with the close and done icons,
// one tab per choice group ("<group>\nMin <min>  Max <max>"), the group's
// products as tiles with a count stepper, and the floating "Add".
// Names: "combo.builder.name", ".close", ".done", ".tabs", ".add",
// "combo.product.<productId>" with ".name", ".extra", ".stepper".
#include <QWidget>

class CatalogPort;
class ComboCustomisationState;
class QGridLayout;
class QScrollArea;
class QTabBar;
class TouchButton;

class ComboCustomisation : public QWidget {
    Q_OBJECT
public:
    // The state stays the caller's, loaded; the catalogue gives the tiles their products.
    ComboCustomisation(ComboCustomisationState &state, CatalogPort &catalog, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    void renderPage();
    void sizeTiles();
    void placeAdd();

    ComboCustomisationState &m_state;
    CatalogPort &m_catalog;
    QWidget *m_header = nullptr;
    QTabBar *m_tabs = nullptr;
    QScrollArea *m_scroll = nullptr;
    QGridLayout *m_tiles = nullptr;
    TouchButton *m_add = nullptr;
};
