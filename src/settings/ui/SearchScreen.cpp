#include "settings/ui/SearchScreen.h"

#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "settings/SearchScreenController.h"
#include "settings/SettingsTexts.h"
#include "shifts/AdminCodeAsk.h"
#include "settings/ui/SettingsPadding.h"
#include "settings/ui/SettingsScreen.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// A result: the entry's title over its description.
class ResultTile : public QAbstractButton {
public:
    ResultTile(const SearchModel &entry, QWidget *parent) : QAbstractButton(parent), m_entry(entry)
    {
        setCursor(Qt::PointingHandCursor);
        setMinimumHeight(64);
    }
    QSize sizeHint() const override { return {400, 72}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const UiUtil::ThemeColors theme = UiUtil::theme();
        QPainter p(this);
        if (isDown()) p.fillRect(rect(), theme.highlight);
        QFont f = font();
        f.setPixelSize(17);
        p.setFont(f);
        p.setPen(theme.text);
        const QRect room = rect().adjusted(16, 8, -16, -8);
        p.drawText(room, Qt::AlignLeft | Qt::AlignTop, m_entry.title);
        f.setPixelSize(13);
        p.setFont(f);
        p.setPen(theme.secondaryText);
        p.drawText(room.adjusted(0, 24, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
            p.fontMetrics().elidedText(m_entry.description, Qt::ElideRight, room.width() * 2));
    }

private:
    SearchModel m_entry;
};
}  // namespace

SearchScreen::SearchScreen(QWidget *parent)
    : Page(QStringLiteral("settingsSearch"), parent),
      m_controller(new SearchScreenController(SettingsScreen::registeredOn(Navigator::root()), this))
{
    setTitle(QString());
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QWidget(content());
    bar->setFixedHeight(100);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(20, 0, 20, 0);
    m_field = name(new QLineEdit(bar), QStringLiteral("field"));
    m_field->setPlaceholderText(SettingsTexts::search);
    m_field->setMinimumHeight(kTouchHeight);
    m_field->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 4px; padding: 0 8px; font-size: 18px; }")
                               .arg(colors().edge.name()));
    barRow->addWidget(m_field, 1);
    auto *clear = name(new QToolButton(bar), QStringLiteral("clear"));
    clear->setText(QStringLiteral("\u2715"));
    clear->setFixedSize(kTouchHeight, kTouchHeight);
    clear->setAutoRaise(true);
    clear->setStyleSheet(QStringLiteral("QToolButton { color: %1; font-size: 22px; }").arg(colors().text.name()));
    barRow->addWidget(clear);
    column->addWidget(bar);
    // Only the staff's own edits search: the clear button leaves the list as it was.
    connect(m_field, &QLineEdit::textEdited, m_controller, &SearchScreenController::searchCondition);
    connect(clear, &QToolButton::clicked, m_field, &QLineEdit::clear);

    auto *body = new QWidget();
    m_list = new QVBoxLayout(body);
    m_list->setContentsMargins(0, 10, 0, 0);
    m_list->setSpacing(0);
    m_list->addStretch(1);
    column->addWidget(SettingsPadding::scrolling(body, nameOf(QStringLiteral("results")), content()), 1);
    connect(m_controller, &ScreenController::changed, this, &SearchScreen::render);
}

void SearchScreen::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    m_field->setFocus();
}

void SearchScreen::render()
{
    while (m_list->count() > 1) {
        QLayoutItem *item = m_list->takeAt(0);
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    const QList<SearchModel> &all = globalSearchList();
    QPointer<SearchScreen> self(this);
    int at = 0;
    for (const SearchModel &entry : m_controller->results()) {
        auto *tile = new ResultTile(entry, m_list->parentWidget());
        const qsizetype position = std::find_if(all.begin(), all.end(), [&](const SearchModel &e) { return e.title == entry.title; }) - all.begin();
        tile->setObjectName(nameOf(QStringLiteral("result.%1").arg(position)));
        connect(tile, &QAbstractButton::clicked, this, [self, entry] {
            if (!self) return;
            Navigator *nav = Navigator::of(self);
            if (!nav) return;
            const QString route = self->m_controller->pick(entry);
            if (SearchScreenController::needsAdminCode(entry.page))
                spawn(DialogHost::current().ask(AdminCodeAsk{}), QStringLiteral("SearchScreen.adminCode"));
            else
                spawn(nav->pushNamed(route), QStringLiteral("SearchScreen.open"));
        });
        m_list->insertWidget(at++, tile);
    }
}
