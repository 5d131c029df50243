#include "reports/ui/ReportTile.h"

#include "shell/ui/Page.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

namespace {
constexpr int kSize = 18;

QLabel *semiBold(QLabel *label)
{
    QFont f = label->font();
    f.setWeight(QFont::DemiBold);
    label->setFont(f);
    return label;
}
}  // namespace

ReportTile::ReportTile(const Page &page, const QString &label, const QString &value, QWidget *parent) : QWidget(parent)
{
    auto *line = new QHBoxLayout(this);
    line->setContentsMargins(0, 8, 0, 8);
    line->addWidget(semiBold(page.label(label, kSize, {}, this)), 1);
    m_value = semiBold(page.label(value, kSize, QStringLiteral("row.") + label, this));
    m_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->addWidget(m_value, 0);
}

QWidget *ReportTile::divider(const Page &page, QWidget *parent)
{
    auto *rule = new QFrame(parent);
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background:%1;").arg(page.colors().divider.name()));
    return rule;
}
