#include "tables/ui/TicketCompletedAlert.h"

#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/TextCircle.h"
#include "shell/ui/UiUtil.h"
#include "tables/TablePlanTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kTitleSize = 21;
constexpr int kLabelSize = 30;
constexpr int kTypeLabelSize = 20;
constexpr int kCircleText = 40;
constexpr int kTableRadius = 50;
constexpr int kTypeRadius = 55;
constexpr int kButtonHeight = 50;
const QColor kYellow(0xFF, 0xEB, 0x3B);
const QColor kCircleFill(0x42, 0x42, 0x42);

QLabel *text(const QString &value, int size, const QColor &colour, const QString &name, QWidget *parent)
{
    auto *l = new QLabel(value, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPixelSize(size);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    return l;
}
}  // namespace

TicketCompletedAlert::TicketCompletedAlert(TicketCompleted shown, QWidget *parent) : CardDialog(parent)
{
    const UiUtil::ThemeColors theme = UiUtil::theme();
    setObjectName(QStringLiteral("ticketCompleted"));
    setCardColor(theme.dialogBackground);
    setCornerRadius(8);
    setFixedSize(kWidth, kHeight);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);
    column->addWidget(text(shown.title, kTitleSize, theme.text, QStringLiteral("ticketCompleted.title"), this));

    auto *halves = new QHBoxLayout();
    auto *left = new QVBoxLayout();
    left->addWidget(text(shown.label, kLabelSize, theme.text, QStringLiteral("ticketCompleted.label"), this));
    auto *circle = new TextCircle(shown.circle, kTableRadius, kCircleText, kCircleFill, Qt::white, this);
    circle->setObjectName(QStringLiteral("ticketCompleted.circle"));
    left->addWidget(circle, 0, Qt::AlignHCenter);
    halves->addLayout(left, 1);
    auto *right = new QVBoxLayout();
    right->addWidget(text(TablePlanTexts::typeLabel, kTypeLabelSize, theme.text, QStringLiteral("ticketCompleted.typeLabel"), this));
    auto *type = new TextCircle(shown.type, kTypeRadius, kCircleText, kYellow, Qt::black, this);
    type->setObjectName(QStringLiteral("ticketCompleted.type"));
    right->addWidget(type, 0, Qt::AlignHCenter);
    halves->addLayout(right, 1);
    column->addLayout(halves, 1);

    auto *ack = new TouchButton(TablePlanTexts::acknowledge, this);
    ack->setObjectName(QStringLiteral("ticketCompleted.acknowledge"));
    ack->setFixedHeight(kButtonHeight);
    ack->setBackground(kYellow);
    ack->setLabelColor(Qt::black);
    ack->setFontPixelSize(20);
    connect(ack, &QPushButton::clicked, this, [this] { Navigator::close(this); });
    column->addWidget(ack);
}

void TicketCompletedAlerts::orderReady(nlohmann::ordered_json data)
{
    Navigator *nav = Navigator::root();
    if (!nav) return;
    auto *alert = new TicketCompletedAlert(TicketCompleted::fromMessage(data));
    // Not awaited: the next message opens its own alert on top.
    ::spawn(nav->showDialog(alert), QStringLiteral("TicketCompletedAlert"));
}
