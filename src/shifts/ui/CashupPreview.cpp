#include "shifts/ui/CashupPreview.h"

#include "shifts/CashUpTexts.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kCashupPreviewTextSize = 18;
}  // namespace

CashupPreview::CashupPreview(Json data, QWidget *parent) : Page(QStringLiteral("cashupPreview"), parent), m_model(std::move(data))
{
    auto *outer = new QVBoxLayout(content());
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = name(new QScrollArea(content()), QStringLiteral("scroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *sheet = new QWidget(scroll);
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(32, 16, 32, 16);
    auto *grid = new QGridLayout();
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(8);
    column->addLayout(grid);
    column->addStretch(1);
    scroll->setWidget(sheet);
    outer->addWidget(scroll);

    addRow(grid, {CashUpTexts::type, m_model.type()}, QStringLiteral("type"));
    if (const std::optional<QString> date = m_model.date()) addRow(grid, {CashUpTexts::date, *date}, QStringLiteral("date"));
    if (m_model.showsDenominations()) {
        addRow(grid, {CashUpTexts::denomination, CashUpTexts::count, CashUpTexts::value}, QStringLiteral("denominations"), true);
        for (const CashupPreviewModel::Denomination &d : m_model.denominations())
            addRow(grid, {d.label, d.count, d.value}, QStringLiteral("denomination.") + d.label);
    }
    if (m_model.isEndShift()) {
        int i = 0;
        for (const CashupPreviewModel::Row &r : m_model.totals()) addRow(grid, {r.label, r.value}, QStringLiteral("total.%1").arg(i++));
        i = 0;
        for (const CashupPreviewModel::Row &r : m_model.cashInOut()) addRow(grid, {r.label, r.value}, QStringLiteral("cash.%1").arg(i++));
    }
    if (m_model.showsPayments()) {
        addRow(grid, {CashUpTexts::otherPayments}, QStringLiteral("otherPayments"), true);
        addRow(grid, {CashUpTexts::paymentType, CashUpTexts::actual, CashUpTexts::enterted, CashUpTexts::difference},
            QStringLiteral("payments"), true);
        int i = 0;
        for (const CashupPreviewModel::Payment &p : m_model.payments())
            addRow(grid, {p.name, p.actual, p.enterted, p.diffrence}, QStringLiteral("payment.%1").arg(i++));
    }
}

void CashupPreview::addRow(QGridLayout *grid, const QStringList &cells, const QString &element, bool bold)
{
    for (int c = 0; c < cells.size(); ++c) {
        QLabel *l = label(cells[c], kCashupPreviewTextSize, element + QStringLiteral(".%1").arg(c), grid->parentWidget());
        if (bold) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        grid->addWidget(l, m_row, c);
    }
    ++m_row;
}
