#include "tables/ui/TicketCompletedAlert.h"

#include "platform/Spawn.h"
#include "platform/ui/DisplayText.h"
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
}  // namespace

TicketCompletedAlert::TicketCompletedAlert(TicketCompleted shown, QWidget *parent)
    : DialogCard(QStringLiteral("ticketCompleted"), parent)
{
    setCornerRadius(8);
    setFixedSize(kWidth, kHeight);
    setPadding(20, 12);
    title(DisplayText(shown.title), kTitleSize);

    auto *halves = new QHBoxLayout();
    auto *left = new QVBoxLayout();
    left->addWidget(text(QStringLiteral("label"), DisplayText(shown.label), kLabelSize));
    auto *circle = new TextCircle(shown.circle, kTableRadius, kCircleText, colors().tableBadge, colors().onColour, this);
    circle->setObjectName(nameOf(QStringLiteral("circle")));
    left->addWidget(circle, 0, Qt::AlignHCenter);
    halves->addLayout(left, 1);
    auto *right = new QVBoxLayout();
    right->addWidget(text(QStringLiteral("typeLabel"), DisplayText(TablePlanTexts::typeLabel), kTypeLabelSize));
    auto *type = new TextCircle(shown.type, kTypeRadius, kCircleText, colors().accent, colors().onLight, this);
    type->setObjectName(nameOf(QStringLiteral("type")));
    right->addWidget(type, 0, Qt::AlignHCenter);
    halves->addLayout(right, 1);
    column()->addLayout(halves, 1);

    TouchButton *ack = answerButton(QStringLiteral("acknowledge"), TablePlanTexts::acknowledge, QVariant());
    ack->setFixedHeight(kButtonHeight);
    ack->setBackground(colors().accent);
    ack->setLabelColor(colors().onLight);
    ack->setFontPixelSize(20);
    column()->addWidget(ack);
}

void TicketCompletedAlerts::orderReady(nlohmann::ordered_json data)
{
    Navigator *nav = Navigator::root();
    if (!nav) return;
    auto *alert = new TicketCompletedAlert(TicketCompleted::fromMessage(data));
    // Not awaited: the next message opens its own alert on top.
    ::spawn(nav->showDialog(alert), QStringLiteral("TicketCompletedAlert"));
}
