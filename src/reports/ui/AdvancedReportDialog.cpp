#include "reports/ui/AdvancedReportDialog.h"

#include "platform/DisplayText.h"
#include "platform/ui/TouchButton.h"
#include "reports/TerminalReportController.h"
#include "shell/ui/DialogCard.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

QDialog *AdvancedReportDialog::build(const AdvancedReportAsk &ask, RouteOptions *)
{
    auto *card = new DialogCard(QStringLiteral("dlg.advancedReport"));
    card->setPadding(24, 12);
    QLabel *title = card->title(DisplayText(QStringLiteral("Advanced Report"), 22, QColor(), true));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    card->column()->addWidget(card->text(QStringLiteral("hint"), DisplayText(QStringLiteral("Choose Items to be displayed in Advanced Report")), 18));
    const bool on[] = {ask.sections.category, ask.sections.product, ask.sections.hourly, ask.sections.voids,
        ask.sections.discounts};
    const auto &sections = reportSections();
    for (std::size_t i = 0; i < sections.size(); ++i) {
        auto *box = new QCheckBox(sections[i].label, card);
        box->setObjectName(card->nameOf(sections[i].key));
        box->setChecked(on[i]);
        box->setMinimumHeight(44);
        box->setStyleSheet(QStringLiteral("QCheckBox{color:%1;font-size:18px;} QCheckBox::indicator{width:28px;height:28px;}")
                               .arg(card->colors().text.name()));
        const QString key = sections[i].key;
        const auto toggled = ask.toggled;
        QObject::connect(box, &QCheckBox::toggled, card, [toggled, key](bool value) {
            if (toggled) toggled(key, value);
        });
        card->column()->addWidget(box);
    }
    card->column()->addWidget(card->answerButton(QStringLiteral("close"), QStringLiteral("Close"), true), 0, Qt::AlignRight);
    return card;
}
