#include "print/KitchenReceipt.h"
#include "print/ReceiptPrefs.h"

#include "catalogue/ComboObject.h"
#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "platform/Get.h"
#include "print/KitchenBlocks.h"
#include "print/ReceiptFormat.h"
#include "print/ReceiptText.h"
#include "print/SlipBuilder.h"
#include "sales/Totals.h"
#include "shell/LetterCase.h"
#include "shell/Pref.h"
#include "store/TableModelObject.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <stdexcept>

using escpos::Align;
using namespace kitchen;

namespace {
using receiptprefs::pref;

QString priceText(const OrderModel &line, bool cash) { return cash ? utils::fixed2(line.tempRate * line.count) : QString(); }

void modifierRows(SlipBuilder &slip, const OrderModel &line, const Sizes &z)
{
    const escpos::TextStyle sub = style(false, Align::Left, z.subH, z.subW);
    for (const ModifierModel &m : line.modifiers)
        slip.row({{2, QString(), sub}, {10, QStringLiteral(" -> ") + m.name + KitchenReceipt::showMod(m), sub}});
}

// The grouped form's line: the size on the name's row, the note as a text.
void groupedLine(SlipBuilder &slip, const OrderModel &line, const Sizes &z, bool cash, bool shortName, bool gap)
{
    const escpos::TextStyle item = style(false, Align::Left, z.itemH, z.itemW);
    escpos::TextStyle name = item;
    name.reverse = isVoided(line);
    const QString withSize = displayName(line, shortName) + (line.size ? u' ' + *line.size : QString());
    escpos::TextStyle price = item;
    price.align = Align::Right;
    slip.row({{2, ReceiptFormat::countText(line.count), item}, {7, Utils::printFomat(withSize), name},
        {3, priceText(line, cash), price}});
    if (line.kitchenNote)
        slip.text(QStringLiteral("     -> ") + utils::filterString(*line.kitchenNote), style(false, Align::Left, z.subH, z.subW));
    modifierRows(slip, line, z);
    if (gap) slip.commands().emptyLines(1);
}

// Category, then sub-category position; combo lines stay first as routing put them.
void sortByCategory(OrderLines &lines, DatabaseController &db)
{
    QHash<qint64, qint64> categoryPos, subPos;
    const auto positionOf = [&](const OrderModel &l) {
        const qint64 cat = l.menu.categoryId.value_or(0);
        if (!categoryPos.contains(cat)) {
            const std::optional<CategoryObject> c = db.menu().getCategoryByCategoryId(cat);
            categoryPos.insert(cat, c ? c->position.value_or(0) : 0);
        }
        qint64 sub = 0;
        if (l.menu.subcategoryId) {
            const qint64 id = *l.menu.subcategoryId;
            if (!subPos.contains(id)) {
                const std::optional<SubCategoryObject> s = db.menu().getSubCategoryById(id);
                subPos.insert(id, s ? s->position.value_or(0) : 0);
            }
            sub = subPos.value(id);
        }
        return std::pair(categoryPos.value(cat), sub);
    };
    const auto plain = std::stable_partition(lines.begin(), lines.end(), inComboBatch);
    std::stable_sort(plain, lines.end(), [&](const OrderModel &a, const OrderModel &b) { return positionOf(a) < positionOf(b); });
}
}  // namespace

QString KitchenReceipt::showMod(const ModifierModel &modifier)
{
    return modifier.quantity >= 2 ? QStringLiteral(" x ") + QString::number(modifier.quantity) : QString();
}

void KitchenReceipt::_printOrderLine(std::optional<QString> &comboHolder, const OrderModel &line,
    DatabaseController &db, bool gap, SlipBuilder &builder, bool cash, bool printVoid, const PrinterObject &printer,
    bool shortName)
{
    if (isVoided(line) && !printVoid) return;
    const Sizes z = sizesOf(builder, printer);
    if (!line.comboBatch && pref("SUB_CATEGORY_PRINT", false)) {
        builder.rule();
        QString heading;
        if (line.menu.categoryId)
            if (const std::optional<CategoryObject> c = db.menu().getCategoryByCategoryId(*line.menu.categoryId)) heading = c->catName;
        heading += u' ';
        if (line.menu.subcategoryId)
            if (const std::optional<SubCategoryObject> s = db.menu().getSubCategoryById(*line.menu.subcategoryId)) heading += s->subName;
        builder.text(heading, style(true, Align::Left, z.deptH, z.deptW));
    }
    const bool combo = line.comboId && !line.comboId->isEmpty();
    if (!combo) {
        if (comboHolder) {
            builder.rule();
            comboHolder.reset();
        }
    } else if (!comboHolder || comboHolder != line.comboBatch) {
        if (comboHolder) builder.rule();
        builder.text(u'*' + comboName(db, line.comboId), style(true, Align::Left, z.itemH, z.itemW));
        comboHolder = line.comboBatch;
    }
    const escpos::TextStyle item = style(false, Align::Left, z.itemH, z.itemW);
    escpos::TextStyle name = item;
    name.reverse = isVoided(line);
    escpos::TextStyle price = item;
    price.align = Align::Right;
    builder.row({{2, ReceiptFormat::countText(line.count), item}, {7, Utils::printFomat(displayName(line, shortName)), name},
        {3, priceText(line, cash), price}});
    const escpos::TextStyle sub = style(false, Align::Left, z.subH, z.subW);
    if (line.size) {
        escpos::TextStyle right = sub;
        right.align = Align::Right;
        builder.row({{2, QString(), sub}, {8, line.size->trimmed(), sub}, {2, QString(), right}});
    }
    if (line.kitchenNote) builder.row({{2, QString(), sub}, {10, QStringLiteral("-> ") + utils::filterString(*line.kitchenNote), sub}});
    modifierRows(builder, line, z);
    if (gap) builder.commands().emptyLines(1);
}

QCoro::Task<QByteArray> KitchenReceipt::getKitchenReceipt(PrinterObject printer, TicketsObject ticket,
    OrderLines lines, bool reprint, Groups groups)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) throw std::runtime_error("no store for the kitchen ticket");
    const bool shortName = pref("SHORT_NAME_IN_KITCHENPRINT", false);
    const bool departmentInBottom = pref("DEPARTMENT_NAME_IN_BOTTOM", false);
    const bool gap = pref("GAP_AFTER_PRODUCT_PRINT_IN_GROUP", false);
    const bool cash = pref("KITCHENPRINTCASH", false);
    const bool printVoid = pref("PRINT_VOID_ORDER", false);
    const bool subCategory = pref("SUB_CATEGORY_PRINT", false);
    const bool lineBelow = pref("Line_Below_Category_Print", true);
    const TicketFacts facts = co_await readFacts(*db, ticket, cash);
    const bool grouped = pref("GROUP_CATEGORY", false);
    std::vector<CategoryObject> categories;
    if (grouped) categories = co_await db->menu().getAllCategoryForPrint();

    SlipBuilder slip(printer, escpos::EscPosBuilder::kKitchenGap);
    const Sizes z = sizesOf(slip, printer);
    header(slip, printer, ticket, true);
    banner(slip, ticket, reprint);

    TopForm form;
    form.diningLabel = QStringLiteral("DINE IN : ");
    upperBlocks(slip, printer, ticket, lines, facts, z, form);
    ticketFacts(slip, printer, ticket, facts, z);
    if (!subCategory) slip.rule();

    std::optional<QString> comboHolder;
    if (grouped) {
        for (const OrderModel &l : lines)
            if (inComboBatch(l)) _printOrderLine(comboHolder, l, *db, gap, slip, cash, printVoid, printer, shortName);
        const auto printable = [&](const OrderModel &l) { return !inComboBatch(l) && (printVoid || !isVoided(l)); };
        const bool centre = pref("CENTER_ALIGN_CATEGORY_NAME", false);
        QSet<qint64> headed;
        for (const CategoryObject &category : categories) {
            const auto group = groups.find(category.catId);
            if (group == groups.end() || headed.contains(category.catId)) continue;
            headed.insert(category.catId);
            const OrderLines &members = group->second;
            if (std::all_of(members.begin(), members.end(), inComboBatch)) continue;
            slip.text(category.catName, style(false, centre ? Align::Center : Align::Left, z.catH, z.catW));
            if (lineBelow) slip.categoryRule();
            for (const OrderModel &l : members)
                if (printable(l)) groupedLine(slip, l, z, cash, shortName, gap);
        }
        // Lines of a category the store does not hold (or holds without a
        // name) still reach the kitchen: they are marked as sent all the same.
        for (const OrderModel &l : lines)
            if (printable(l) && !headed.contains(l.menu.categoryId.value_or(0)))
                groupedLine(slip, l, z, cash, shortName, gap);
    } else {
        OrderLines ordered = lines;
        if (pref("KITCHEN_PRINT_IN_CATEGORY_ORDER", false)) sortByCategory(ordered, *db);
        for (const OrderModel &l : ordered) _printOrderLine(comboHolder, l, *db, gap, slip, cash, printVoid, printer, shortName);
    }

    if (lineBelow) slip.rule();
    totalItems(slip, lines);
    if (cash) cashBlock(slip, ticket, lines, facts, z, Gst::KitchenFive);

    slip.rule();
    slip.text(printer.footer, style(false, Align::Center, z.subH, z.subW));
    if (printer.barCodeVisibility) slip.ticketBarcode(ticket.ticketId);
    bottomLogo(slip, printer, LogoForm::Kitchen);
    bottomOrderType(slip, printer, ticket, facts, z, departmentInBottom);
    ending(slip, printer);
    co_return slip.take();
}
