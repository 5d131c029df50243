#pragma once
// The till's catalogue area. CatalogueArea shows, by the cart's state, the
// combo builder, the combo list, the line editor, or the product catalogue;
// ProductCatalogue is that catalogue column: the quick buttons, the
// sub-category bar, the product grid, the category bar and, in portrait,
// the "Send" button beneath them.
// Names: "till.catalogue", "till.catalogueArea", "till.send" (portrait).
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class CartController;
class CatalogPort;
class CatalogueGrid;
class DatabaseController;
class LineEditorController;
class ComboSelectionState;
class ComboCustomisationState;
class TileFigures;
class TillCatalogue;
class QVBoxLayout;

// What the catalogue works on: the store, the cart and the catalogue's own
// state, with the till's settings for it.
struct CatalogueParts {
    DatabaseController &db;
    CatalogPort &port;
    CartController &cart;
    TillCatalogue &catalogue;
    TileFigures &figures;
    bool showImages = false;        // "SHOW_IMAGES"
    bool gridStyleCategory = true;  // "GRIDSTYLECATEGORY"
    int productColumns = 5;         // "PRODUCT_COLUMNS", at least 4
    std::function<void()> onSend;   // the till's Send; none: no button
};

class ProductCatalogue : public QWidget {
    Q_OBJECT
public:
    ProductCatalogue(const CatalogueParts &parts, bool portrait, QWidget *parent = nullptr);
    CatalogueGrid *grid() const { return m_grid; }

private:
    CatalogueGrid *m_grid = nullptr;
};

class CatalogueArea : public QWidget {
    Q_OBJECT
public:
    enum class Shows {
        Catalogue,
        LineEditor,
        ComboList,
        ComboSetUp,
    };

    explicit CatalogueArea(CatalogueParts parts, QWidget *parent = nullptr);
    ~CatalogueArea() override;

    void setPortrait(bool portrait);
    Shows shows() const { return m_shows; }
    // The catalogue column while it shows; none otherwise.
    ProductCatalogue *catalogue() const { return m_catalogue; }

private:
    Shows wanted() const;
    void rebuild(bool force = false);
    QWidget *build(Shows shows);

    CatalogueParts m_parts;
    bool m_portrait = false;
    Shows m_shows = Shows::Catalogue;
    bool m_built = false;
    QVBoxLayout *m_column = nullptr;
    QPointer<QWidget> m_content;
    QPointer<ProductCatalogue> m_catalogue;
    std::unique_ptr<LineEditorController> m_editor;
    std::unique_ptr<ComboSelectionState> m_comboList;
    std::unique_ptr<ComboCustomisationState> m_comboBuilder;
};
