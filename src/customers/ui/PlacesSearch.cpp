#include "customers/ui/PlacesSearch.h"

#include "customers/CustomerTexts.h"
#include "platform/Spawn.h"
#include "platform/ui/TouchButton.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
const QString kPlacesName = QStringLiteral("dlg.placesSearch");
}  // namespace

PlacesSearch::PlacesSearch(QWidget *parent) : DialogCard(kPlacesName, parent)
{
    const UiUtil::ThemeColors &t = colors();
    setCornerRadius(8);
    setFixedSize(560, 460);
    setPadding(12, 8);
    auto *top = new QHBoxLayout();
    m_field = new QLineEdit(this);
    m_field->setObjectName(nameOf(QStringLiteral("field")));
    m_field->setPlaceholderText(CustomerTexts::search);
    m_field->setMinimumHeight(48);
    m_field->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid %1;border-radius:4px;padding:0 8px;color:%2;background:transparent;}")
                               .arg(t.edge.name(), t.text.name()));
    top->addWidget(m_field, 1);
    TouchButton *close = closeIcon(t.text, 28);
    close->setFixedSize(44, 44);
    top->addWidget(close);
    column()->addLayout(top);
    QScrollArea *area = nullptr;
    m_list = scroller(QStringLiteral("list"), &area);
    m_lines = new QVBoxLayout(m_list);
    m_lines->setContentsMargins(0, 0, 0, 0);
    column()->addWidget(area, 1);
    connect(m_field, &QLineEdit::textChanged, this, &PlacesSearch::typed);
    m_field->setFocus();
}

CardDialog *PlacesSearch::build(const PlaceSearchAsk &, RouteOptions *) { return new PlacesSearch(); }

void PlacesSearch::typed(const QString &text)
{
    const quint64 turn = ++m_turn;
    if (text.trimmed().isEmpty()) {
        show({});
        return;
    }
    spawn([](QPointer<PlacesSearch> self, QString input, quint64 turn) -> QCoro::Task<void> {
        const auto found = co_await PlacesClient::current().autocomplete(input);
        // Only the latest text's answer shows; a failed one changes nothing.
        if (!self || turn != self->m_turn || !found) co_return;
        self->show(*found);
    }(this, text, turn), QStringLiteral("PlacesSearch.autocomplete"));
}

void PlacesSearch::show(const std::vector<PlacePrediction> &predictions)
{
    while (QLayoutItem *item = m_lines->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    int row = 0;
    for (const PlacePrediction &p : predictions) {
        TouchButton *line = button(QStringLiteral("place.") + QString::number(row++), p.description);
        line->setMinimumHeight(48);
        line->setFontPixelSize(16);
        const std::optional<QString> id = p.placeId;
        connect(line, &QPushButton::clicked, this, [this, id] { answer(id ? QVariant(*id) : QVariant()); });
        m_lines->addWidget(line);
    }
    m_lines->addStretch(1);
}
