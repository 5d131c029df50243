#pragma once
// The till's catalogue area. CatalogueArea shows, by the cart's state, the
// combo builder, the combo list, the line editor, or the product catalogue;
// ProductCatalogue is that catalogue column: the quick buttons, the
// sub-category bar, the product grid, the category bar and, in portrait,
// the "Send" button beneath them.
// Names: "till.catalogue", "till.catalogueArea", "till.send" (portrait).
#include <QPointer>
#include <QWidget>
#include <memory>

class CatalogueGrid;
class ComboCustomisationState;
class ComboSelectionState;
class ProductScreenState;
class StoreCatalogPort;
class TileFigures;
class QVBoxLayout;

class ProductCatalogue : public QWidget {
    Q_OBJECT
public:
    ProductCatalogue(ProductScreenState &till, TileFigures &figures, bool portrait, QWidget *parent = nullptr);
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

    explicit CatalogueArea(ProductScreenState &till, QWidget *parent = nullptr);
    ~CatalogueArea() override;

    void setPortrait(bool portrait);
    Shows shows() const { return m_shows; }
    // The catalogue column while it shows; none otherwise.
    ProductCatalogue *catalogue() const { return m_catalogue; }
    TileFigures &figures() const { return *m_figures; }

private:
    Shows wanted() const;
    void rebuild(bool force = false);
    QWidget *build(Shows shows);

    ProductScreenState &m_till;
    std::unique_ptr<StoreCatalogPort> m_port;  // the combo builder's product reads
    TileFigures *m_figures = nullptr;
    bool m_portrait = false;
    Shows m_shows = Shows::Catalogue;
    bool m_built = false;
    QVBoxLayout *m_column = nullptr;
    QPointer<QWidget> m_content;
    QPointer<ProductCatalogue> m_catalogue;
    std::unique_ptr<ComboSelectionState> m_comboList;
    std::unique_ptr<ComboCustomisationState> m_comboBuilder;
};
