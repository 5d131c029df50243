#include "support/CatalogueFixture.h"
#include "support/TestBoxes.h"

#include "catalogue/ProModiCatObject.h"
#include "catalogue/ProductPriceTagObject.h"
#include "catalogue/SizesObject.h"
#include "data/DatabaseController.h"

ProductObject CatalogueFixture::product(qint64 id, double salePrice, Flags flags, std::optional<qint64> categoryId,
    std::optional<QString> code)
{
    ProductObject p;
    p.id = id;
    p.name = QStringLiteral("Product %1").arg(id);
    p.salePrice = salePrice;
    p.categoryId = categoryId;
    p.askprice = flags.askprice;
    p.askqty = flags.askqty;
    p.weight = flags.weight;
    p.kitchennote = flags.kitchennote;
    p.code = code;
    p.isDelete = 0;
    testBoxes(m_db).products->put(p);
    return p;
}

void CatalogueFixture::size(qint64 id, qint64 productId, const QString &name, double amount)
{
    SizesObject s;
    s.id = id;
    s.productId = productId;
    s.sizeName = name;
    s.sizeAmount = amount;
    testBoxes(m_db).sizes->put(s);
}

PriceTagObject CatalogueFixture::priceTag(qint64 id, const QString &name)
{
    PriceTagObject t;
    t.id = id;
    t.tagName = name;
    testBoxes(m_db).priceTags->put(t);
    return t;
}

void CatalogueFixture::tagPrice(qint64 tagId, qint64 productId, double price)
{
    ProductPriceTagObject p;
    p.pricetagsId = tagId;
    p.productId = productId;
    p.price = price;
    testBoxes(m_db).productPriceTag->put(p);
}

ModifierCategoryObject CatalogueFixture::modifierGroup(qint64 modicatId, qint64 productId, const QString &name,
    std::optional<qint64> min, std::optional<qint64> max, bool mandatory, qint64 position)
{
    ModifierCategoryObject c;
    c.id = modicatId;
    c.modicatId = modicatId;
    c.modifierscategoriesName = name;
    c.minModifier = min;
    c.maxModifier = max;
    c.isMandatory = mandatory ? 1 : 0;
    c.position = position;
    testBoxes(m_db).modifierCategory->put(c);
    ProModiCatObject link;
    link.productId = productId;
    link.modfiercatId = modicatId;
    testBoxes(m_db).productModifierNew->put(link);
    return c;
}

ModifiersObject CatalogueFixture::modifier(qint64 id, qint64 modicatId, const QString &name, double price, bool preselect)
{
    ModifiersObject m;
    m.id = id;
    m.modifiersCategoryId = modicatId;
    m.modifiersName = name;
    m.price = price;
    m.preselect = preselect ? 1 : 0;
    m.isDelete = 0;
    m.position = QString::number(id);
    testBoxes(m_db).modifiers->put(m);
    return m;
}

PromotionsObject CatalogueFixture::promotion(qint64 id, const QString &type, const QString &clause,
    std::optional<QString> name, qint64 isInactive, qint64 isDelete)
{
    PromotionsObject p;
    p.id = id;
    p.userId = 1;
    p.promoName = name.value_or(QStringLiteral("Promo %1").arg(id));
    p.promoType = type;
    p.ruleClause = clause;
    p.isInactive = isInactive;
    p.isDelete = isDelete;
    testBoxes(m_db).promotions->put(p);
    return p;
}

PromotionRulesObject CatalogueFixture::promotionRule(qint64 id, qint64 promoId, std::optional<qint64> productId,
    qint64 quantity, std::optional<QString> productIds, qint64 isDelete)
{
    PromotionRulesObject r;
    r.id = id;
    r.promoId = promoId;
    r.productId = productId;
    r.productIds = std::move(productIds);
    r.quantity = quantity;
    r.userId = 1;
    r.isDelete = isDelete;
    testBoxes(m_db).promotionRules->put(r);
    return r;
}

CustomerPromotions CatalogueFixture::customerPromotion(qint64 id, const QString &ruleSet, qint64 ruleCount,
    const QString &resultSet, const QString &name, bool live)
{
    CustomerPromotions p;
    p.id = id;
    p.rule_set = ruleSet;
    p.rule_count = ruleCount;
    p.result_set = resultSet;
    p.name = name;
    p.enabled = live;
    p.is_delete = false;
    testBoxes(m_db).customerPromotionBox->put(p);
    return p;
}

CustomerObject CatalogueFixture::customer(const QString &customerId, std::optional<QString> counts, qint64 isSync)
{
    CustomerObject c;
    c.customerId = customerId;
    c.name = QStringLiteral("Customer ") + customerId;
    c.cussstomerMapp = std::move(counts);
    c.isSync = isSync;
    c.credit = 12.5;
    testBoxes(m_db).customer->put(c);
    return c;
}

ComboCategoryGroupingObject CatalogueFixture::comboGrouping(qint64 id, const QString &name, qint64 isActive, qint64 isDelete)
{
    ComboCategoryGroupingObject g;
    g.id = id;
    g.catName = name;
    g.is_active = isActive;
    g.isDelete = isDelete;
    testBoxes(m_db).comboCategoryGroupingObject->put(g);
    return g;
}

ComboObject CatalogueFixture::combo(qint64 comboId, double price, std::optional<qint64> groupingId, std::optional<QString> name)
{
    ComboObject c;
    c.comboId = comboId;
    c.comboName = name.value_or(QStringLiteral("Combo %1").arg(comboId));
    c.comboPrice = price;
    c.combo_cat_id = groupingId;
    c.isActive = 1;
    testBoxes(m_db).comboCore->put(c);
    return c;
}

ComboGroupObject CatalogueFixture::comboGroup(qint64 id, qint64 comboId, const QString &name, qint64 min, qint64 max)
{
    ComboGroupObject g;
    g.id = id;
    g.comboId = comboId;
    g.groupName = name;
    g.min = min;
    g.max = max;
    testBoxes(m_db).comboGroup->put(g);
    return g;
}

ComboGroupProductObject CatalogueFixture::groupProduct(qint64 groupId, qint64 productId, bool isDefault,
    std::optional<double> extraPrice)
{
    ComboGroupProductObject p;
    p.groupId = groupId;
    p.productId = productId;
    p.isDefault = isDefault ? 1 : 0;
    p.extraPricee = extraPrice;
    testBoxes(m_db).comboGroupProduct->put(p);
    return p;
}
