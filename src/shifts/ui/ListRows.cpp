#include "shifts/ui/ListRows.h"

#include "shell/ui/Page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

QHBoxLayout *ListRows::columns(QWidget *parent)
{
    auto *row = new QHBoxLayout(parent);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(12);
    return row;
}

QWidget *ListRows::heading(const Page &page, const QStringList &heads, std::span<const int> stretch, int pixelSize)
{
    auto *head = page.name(new QWidget(page.content()), QStringLiteral("heading"));
    QHBoxLayout *row = columns(head);
    for (qsizetype i = 0; i < heads.size(); ++i) {
        QLabel *l = page.label(heads[i], pixelSize, {}, head);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        row->addWidget(l, i < qsizetype(stretch.size()) ? stretch[std::size_t(i)] : 1);
    }
    return head;
}

void ListRows::clear(QVBoxLayout *rows)
{
    while (rows->count() > 1) {
        QLayoutItem *item = rows->takeAt(0);
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
}
