#include "shifts/ui/CashUpListing.h"

#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shifts/CashUpListingControler.h"
#include "shifts/CashUpTexts.h"
#include "shifts/ui/CashupPreview.h"
#include "shifts/ui/ListRows.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kTextSize = 17;
constexpr int kHeadSize = 18;
// Column shares: kind, terminal, staff, date, print, view.
constexpr int kStretch[] = {3, 3, 3, 4, 2, 2};

}  // namespace

CashUpListing::CashUpListing(CashUpListingControler *controller, QWidget *parent)
    : Page(QStringLiteral("cashUpListing"), parent)
{
    const bool own = controller == nullptr;
    m_controller = own ? new CashUpListingControler(nullptr, this) : controller;

    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(0);
    const QStringList heads{CashUpTexts::type, CashUpTexts::terminalNameHead, CashUpTexts::staffName,
        CashUpTexts::dateAndTime, CashUpTexts::print, CashUpTexts::view};
    column->addWidget(ListRows::heading(*this, heads, kStretch, kHeadSize));
    auto *divider = new QFrame(content());
    divider->setFrameShape(QFrame::HLine);
    UiUtil::setInk(divider, colors().text);
    column->addWidget(divider);

    auto *scroll = name(new QScrollArea(content()), QStringLiteral("list"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_cards = new QWidget(scroll);
    m_cardColumn = new QVBoxLayout(m_cards);
    m_cardColumn->setContentsMargins(8, 8, 8, 8);
    m_cardColumn->setSpacing(8);
    m_cardColumn->addStretch(1);
    scroll->setWidget(m_cards);
    column->addWidget(scroll, 1);

    connect(m_controller, &ScreenController::changed, this, &CashUpListing::render);
    render();
    if (own) m_controller->spawn(m_controller->onInit(), QStringLiteral("onInit"));
}

CashUpListingControler *CashUpListing::controller() const { return m_controller; }

void CashUpListing::render()
{
    ListRows::clear(m_cardColumn);
    if (!m_controller) return;
    const auto &entries = m_controller->cashups();
    for (int i = 0; i < int(entries.size()); ++i) {
        const CashUpListingControler::Row row = CashUpListingControler::rowOf(entries[std::size_t(i)]);
        auto *card = new QFrame(m_cards);
        card->setObjectName(nameOf(QStringLiteral("card.%1").arg(i)));
        UiUtil::setBoxStyle(card, colors().canvas, 6);
        QHBoxLayout *cells = ListRows::columns(card);
        const QString texts[] = {row.kind, row.terminalName, row.staffName, row.date};
        const QString elements[] = {QStringLiteral("kind"), QStringLiteral("terminal"), QStringLiteral("staff"), QStringLiteral("date")};
        for (int c = 0; c < 4; ++c)
            cells->addWidget(label(texts[c], kTextSize, elements[c] + QStringLiteral(".%1").arg(i), card), kStretch[c]);
        TouchButton *print = button(CashUpTexts::print, QStringLiteral("print.%1").arg(i), card);
        TouchButton *view = button(CashUpTexts::view, QStringLiteral("view.%1").arg(i), card);
        cells->addWidget(print, kStretch[4]);
        cells->addWidget(view, kStretch[5]);
        // The controller's own guard: a print needs no screen once started.
        connect(print, &QPushButton::clicked, this, [this, i] {
            if (m_controller) m_controller->printCashUp(i);
        });
        connect(view, &QPushButton::clicked, this, [this, i] { this->view(i); });
        m_cardColumn->insertWidget(i, card);
    }
}

void CashUpListing::view(int index)
{
    if (!m_controller) return;
    const std::optional<Json> data = m_controller->view(index);
    Navigator *nav = Navigator::of(this);
    if (!data || !nav) return;
    spawn(nav->push(new CashupPreview(*data)), QStringLiteral("CashUpListing.view"));
}
