#include "shifts/ui/CashCountViews.h"

#include "shell/TextInputController.h"
#include "shell/ui/Page.h"
#include "shell/ui/UiUtil.h"
#include "shifts/CashCount.h"
#include "shifts/CashCountPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

TapField::TapField(TextInputController *text, const QString &hint, int pixelSize, QWidget *parent) : QLineEdit(parent)
{
    const UiUtil::ThemeColors t = UiUtil::theme();
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setPlaceholderText(hint);
    setMinimumHeight(44);
    QFont f = font();
    f.setPixelSize(pixelSize);
    setFont(f);
    setStyleSheet(QStringLiteral("QLineEdit{border:none;border-bottom:1px solid %1;color:%2;background:transparent;}")
                      .arg(t.edge.name(), t.text.name()));
    setText(text->text());
    connect(text, &TextInputController::textChanged, this, &QLineEdit::setText);
}

void TapField::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit tapped();
}

DenominationRows::DenominationRows(Page *page, CashCountPage *state, QVBoxLayout *into, int pixelSize,
    std::function<QString(const QString &)> amountText)
    : m_state(state), m_amountText(std::move(amountText))
{
    auto *grid = new QGridLayout();
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(6);
    for (int i = 0; i < CashCount::kRows; ++i) {
        const QString id = QString::number(i);
        grid->addWidget(page->label(CashCount::rowLabel(i, state->currency()), pixelSize, QStringLiteral("label.") + id), i, 0);
        grid->addWidget(page->label(QStringLiteral("x"), pixelSize), i, 1);
        auto *field = page->name(new TapField(state->count(i), QStringLiteral("0"), pixelSize), QStringLiteral("count.") + id);
        field->setFixedWidth(120);
        QObject::connect(field, &TapField::tapped, state, [state, i] { state->tapCount(i); });
        grid->addWidget(field, i, 2);
        m_amounts[std::size_t(i)] = page->label(QString(), pixelSize, QStringLiteral("amount.") + id);
        m_amounts[std::size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_amounts[std::size_t(i)]->setMinimumWidth(130);
        grid->addWidget(m_amounts[std::size_t(i)], i, 3);
    }
    into->addLayout(grid);
    refresh();
}

void DenominationRows::refresh()
{
    for (int i = 0; i < CashCount::kRows; ++i) m_amounts[std::size_t(i)]->setText(m_amountText(m_state->rowAmountText(i)));
}
