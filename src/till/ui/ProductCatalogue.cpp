#include "till/ui/ProductCatalogue.h"

#include "cart/CartController.h"
#include "cart/ComboCustomisationState.h"
#include "cart/ComboSelectionState.h"
#include "cart/LineEditorController.h"
#include "cart/ui/ComboCustomisation.h"
#include "cart/ui/ComboSelectionDialog.h"
#include "cart/ui/LineEditor.h"
#include "data/DatabaseController.h"
#include "data/StoreCatalogPort.h"
#include "platform/Get.h"
#include "platform/ui/TouchButton.h"
#include "shell/Config.h"
#include "shell/ui/UiUtil.h"
#include "till/CartPanelModel.h"
#include "till/CatalogueTexts.h"
#include "till/ProductScreenState.h"
#include "till/QuickButtons.h"
#include "till/TileFigures.h"
#include "till/ui/CatalogueBars.h"
#include "till/ui/CatalogueGrid.h"
#include "till/ui/DynamicButtonHolder.h"
#include "till/ui/FastCashRows.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QVBoxLayout>

ProductCatalogue::ProductCatalogue(ProductScreenState &till, TileFigures &figures, bool portrait, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("till.catalogue"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(5);

    ProductScreenState *state = &till;
    column->addWidget(new DynamicButtonHolder([state](const QString &type, qint64 id) {
        if (auto *db = Get::find<DatabaseController>())
            state->spawn(QuickButtons::quickButtonTapped(*db, *state, type, id), QStringLiteral("quickButton"));
    },
        this));
    column->addWidget(new SubCategoryBar(till, this));

    m_grid = new CatalogueGrid(till, figures, this);
    m_grid->setPortrait(portrait);
    column->addWidget(m_grid, 1);

    column->addWidget(new CategoryBar(till, this));

    // In portrait the ticket actions stand under the grid.
    const bool pay = !Config::isHandHeld();
    if (portrait && (CartPanelModel::showsSend() || pay)) {
        auto *row = new QHBoxLayout;
        if (CartPanelModel::showsSend()) {
            auto *send = new TouchButton(CatalogueTexts::send, this);
            send->setObjectName(QStringLiteral("till.send"));
            send->setFixedHeight(60);
            send->setFontPixelSize(20);
            UiUtil::getButtonStyle().applyTo(send);
            connect(send, &QPushButton::clicked, this, [state] { state->spawn(state->sendTo(), QStringLiteral("sendTo")); });
            row->addWidget(send);
        }
        if (pay) {
            TouchButton *payButton = FastCashRows::payButton(till, this);
            payButton->setFixedHeight(60);
            row->addWidget(payButton);
        }
        column->addLayout(row);
    }
}

CatalogueArea::CatalogueArea(ProductScreenState &till, QWidget *parent) : QWidget(parent), m_till(till)
{
    setObjectName(QStringLiteral("till.catalogueArea"));
    DatabaseController *db = Get::find<DatabaseController>();
    m_port = std::make_unique<StoreCatalogPort>(*db);
    m_figures = new TileFigures(*db, till, this);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    connect(&till, &ScreenController::changed, this, [this] { rebuild(); });
    rebuild(true);
}

CatalogueArea::~CatalogueArea()
{
    // The panels go before the states they draw.
    delete m_content.data();
}

void CatalogueArea::setPortrait(bool portrait)
{
    if (m_portrait == portrait && m_built) return;
    m_portrait = portrait;
    rebuild(true);
}

CatalogueArea::Shows CatalogueArea::wanted() const
{
    const CartController &cart = m_till.cart();
    if (cart.selectedCombo && cart.comboView) return Shows::ComboSetUp;
    if (!cart.comboView) return cart.selectedOrder ? Shows::LineEditor : Shows::Catalogue;
    return Shows::ComboList;
}

void CatalogueArea::rebuild(bool force)
{
    const Shows shows = wanted();
    if (!force && m_built && shows == m_shows) return;
    delete m_content.data();
    m_comboList.reset();
    m_comboBuilder.reset();
    m_shows = shows;
    m_built = true;
    QWidget *content = nullptr;
    try {
        content = build(shows);
    } catch (const std::exception &e) {
        // The area stays empty; the rest of the till goes on working.
        qWarning().noquote() << "the catalogue area could not be built:" << e.what();
        content = nullptr;
    }
    if (!content) content = new QWidget(this);
    m_content = content;
    m_catalogue = qobject_cast<ProductCatalogue *>(content);
    m_column->addWidget(content);
    content->show();
}

QWidget *CatalogueArea::build(Shows shows)
{
    CartController &cart = m_till.cart();
    switch (shows) {
    case Shows::ComboSetUp:
        m_comboBuilder = cart.comboBuilder();
        if (!m_comboBuilder) return nullptr;
        return new ComboCustomisation(*m_comboBuilder, *m_port, this);
    case Shows::ComboList:
        m_comboList = cart.comboList();
        return new ComboSelectionDialog(*m_comboList, this);
    case Shows::LineEditor:
        return new LineEditor(m_till.lineEditor(), this);
    case Shows::Catalogue:
        return new ProductCatalogue(m_till, *m_figures, m_portrait, this);
    }
    return nullptr;
}
