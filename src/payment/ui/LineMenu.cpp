#include "payment/ui/LineMenu.h"

#include "payment/DiscountTexts.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"

#include <QFrame>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
const QString kLineMenuName = QStringLiteral("dlg.lineMenu");
}  // namespace

LineMenu::LineMenu(QWidget *parent)
    : LineMenu(kLineMenuName,
        {{QStringLiteral("1"), discounttexts::menuDiscount, 1}, {QStringLiteral("2"), discounttexts::menuVoid, 2},
            {QStringLiteral("3"), discounttexts::menuChangePrice, 3}},
        parent)
{
}

LineMenu::LineMenu(const QString &name, const QList<Entry> &entries, QWidget *parent) : DialogCard(name, parent)
{
    setCornerRadius(8);
    setFixedWidth(280);
    setPadding(8, 0);
    for (int i = 0; i < entries.size(); ++i) {
        if (i > 0) {
            auto *divider = new QFrame(this);
            divider->setFrameShape(QFrame::HLine);
            divider->setStyleSheet(QStringLiteral("color:%1;").arg(colors().edge.name()));
            column()->addWidget(divider);
        }
        TouchButton *b = answerButton(entries[i].name, entries[i].label, entries[i].choice);
        b->setBackground(Qt::transparent);
        b->setLabelColor(colors().text);
        b->setFontPixelSize(18);
        b->setMinimumHeight(52);
        column()->addWidget(b);
    }
}

CardDialog *LineMenu::build(const LineMenuAsk &ask, RouteOptions *options)
{
    options->barrierDismissible = true;
    if (!ask.till) return new LineMenu();
    const QString name = QStringLiteral("dlg.lineOptions");
    if (ask.voided)
        return new LineMenu(name, {{QStringLiteral("undoVoid"), discounttexts::menuUndoVoid, 1}});
    return new LineMenu(name,
        {{QStringLiteral("discount"), discounttexts::menuDiscount, 1}, {QStringLiteral("void"), discounttexts::menuVoid, 2},
            {QStringLiteral("changePrice"), discounttexts::menuChangePrice, 3}});
}
