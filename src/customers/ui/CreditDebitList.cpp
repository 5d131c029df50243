#include "customers/ui/CreditDebitList.h"

#include "customers/PayLaterTexts.h"
#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "platform/ui/DisplayText.h"
#include "sales/CustomerObject.h"
#include "shell/Config.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace pt = paylatertexts;

CreditDebitList::CreditDebitList(QString title, double total, const std::vector<BalanceRow> &rows,
    const UiUtil::ThemeColors &t, std::function<void(const QString &)> onTap, QWidget *parent)
    : QWidget(parent)
{
    const QString prefix = QStringLiteral("creditDebit.") + title.toLower();
    setObjectName(prefix);
    const bool credit = title == pt::credit;
    const QColor amountColour = credit ? t.success : t.danger;
    const auto text = [&](const QString &s, int size, const QColor &colour, const QString &name, QWidget *parent) {
        QLabel *l = createLabel(DisplayText(s), size, colour, parent);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setObjectName(name);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The card's style sheet would otherwise give every label one colour.
        l->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(colour.name()));
        return l;
    };
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    QLabel *heading = text(title, 26, t.text, prefix + QStringLiteral(".title"), this);
    QFont f = heading->font();
    f.setWeight(QFont::DemiBold);
    heading->setFont(f);
    column->addWidget(heading);
    auto *sum = new QHBoxLayout();
    sum->addWidget(text(pt::total, 18, t.text, prefix + QStringLiteral(".totalLabel"), this));
    sum->addStretch(1);
    sum->addWidget(text(Config::currency() + Money::text(total), 18, t.text, prefix + QStringLiteral(".total"), this));
    column->addLayout(sum);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(prefix + QStringLiteral(".rows"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *list = new QWidget(scroll);
    auto *cards = new QVBoxLayout(list);
    cards->setContentsMargins(0, 0, 0, 0);
    cards->setSpacing(6);
    auto *db = Get::find<DatabaseController>();
    const QColor card = t.band;
    for (const BalanceRow &row : rows) {
        const QString name = prefix + QStringLiteral(".row.") + row.customerId;
        auto *tile = new QPushButton(list);
        tile->setObjectName(name);
        tile->setFlat(true);
        tile->setMinimumHeight(56);
        tile->setCursor(Qt::PointingHandCursor);
        tile->setStyleSheet(QStringLiteral("QPushButton{background:%1;border:none;border-radius:8px;}QLabel{background:transparent;}")
                                .arg(card.name(QColor::HexArgb)));
        auto *line = new QHBoxLayout(tile);
        line->setContentsMargins(12, 6, 12, 6);
        const std::optional<CustomerObject> stored = db ? db->people().getCustomerByIdSync(row.customerId) : std::nullopt;
        const QString shownName = stored && !stored->name.isEmpty() ? stored->name : pt::noName;
        line->addWidget(text(shownName, 16, t.text, name + QStringLiteral(".name"), tile), 1);
        line->addWidget(text(row.customerId, 16, t.text, name + QStringLiteral(".id"), tile), 1);
        line->addWidget(text(Config::currency() + amountAsSent(row.amount), 16, amountColour, name + QStringLiteral(".amount"), tile), 1);
        const QString id = row.customerId;
        connect(tile, &QPushButton::clicked, this, [onTap, id] { if (onTap) onTap(id); });
        cards->addWidget(tile);
    }
    cards->addStretch(1);
    scroll->setWidget(list);
    list->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(scroll, 1);
}
