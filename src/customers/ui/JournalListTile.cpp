#include "customers/ui/JournalListTile.h"

#include "customers/CustomerTabsController.h"
#include "customers/JournalTexts.h"
#include "customers/PaylaterTabController.h"
#include "customers/ui/TicketPanes.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "shell/DatePattern.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace jt = journaltexts;

QString JournalListTile::shownDate(const nlohmann::ordered_json &entry)
{
    const QDateTime utc = CustomerTabsController::entryDate(entry);
    if (!utc.isValid()) return {};
    // Shown as sent, in UTC: the local-time formatter gets the same fields.
    return DatePattern::format(QDateTime(utc.date(), utc.time()), u"MMMM d, y h:mm:ss a");
}

JournalListTile::JournalListTile(nlohmann::ordered_json entry, bool expanded, const UiUtil::ThemeColors &t,
    const QString &name, QWidget *parent)
    : QPushButton(parent), m_entry(std::move(entry))
{
    setObjectName(name);
    setFlat(true);
    setMinimumHeight(52);
    setCursor(Qt::PointingHandCursor);
    const QColor card = t.band;
    setStyleSheet(QStringLiteral("QPushButton{background:%1;border:none;border-radius:8px;}QLabel{background:transparent;}")
                      .arg(card.name(QColor::HexArgb)));
    const auto text = [this](const QString &s, const QColor &colour, const QString &element, bool italic = false) {
        QLabel *l = createLabel(DisplayText(s), 16, colour, this);
        l->setObjectName(objectName() + u'.' + element);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("color:%1;background:transparent;%2")
                             .arg(colour.name(), italic ? QStringLiteral("font-style:italic;") : QString()));
        return l;
    };
    const bool isObject = m_entry.is_object();
    const QString type = isObject ? QString::fromStdString(m_entry.value("trans_type", std::string())) : QString();
    const bool credit = type == jt::credit;
    double amount = 0;
    QString amountText;
    if (isObject) {
        const auto it = m_entry.find("amount");
        if (it != m_entry.end() && it->is_number()) {
            amount = it->get<double>();
            amountText = amountAsSent(amount);
        }
    }
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 6, 12, 6);
    column->setSpacing(4);
    auto *line = new QHBoxLayout();
    line->addWidget(text(shownDate(m_entry), t.text, QStringLiteral("date")), 3);
    line->addWidget(text(type, credit ? t.success : t.danger, QStringLiteral("type")), 1);
    line->addWidget(text(amountText, amount < 0 ? t.danger : t.success, QStringLiteral("amount")), 2);
    // Yellow marks a debit's reference; a credit's takes the page's ink.
    line->addWidget(text(CustomerTabsController::reference(m_entry), credit ? t.text : t.warning, QStringLiteral("ref"), true), 3);
    column->addLayout(line);
    if (expanded) column->addWidget(text(CustomerTabsController::prettyOf(m_entry), t.text, QStringLiteral("pretty")));
    connect(this, &QPushButton::clicked, this, &JournalListTile::openTicket);
}

void JournalListTile::openTicket()
{
    QPointer<JournalListTile> self(this);
    const nlohmann::ordered_json entry = m_entry;
    ::spawn(
        [](QPointer<JournalListTile> tile, nlohmann::ordered_json entry) -> QCoro::Task<void> {
            const std::optional<TicketsObject> ticket = co_await CustomerTabsController::openTicket(std::move(entry));
            if (!ticket || !tile) co_return;
            auto *panes = Get::find<TicketPanes>();
            Navigator *nav = Navigator::of(tile);
            if (!panes || !nav) co_return;
            ::spawn(nav->push(panes->paidTicketPage(*ticket)), QStringLiteral("journal.paidTicket"));
        }(self, entry),
        QStringLiteral("journal.openTicket"));
}
