#include "cart/ui/ChangePriceDialog.h"

#include "cart/OrderEntryDialogs.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/CustomKeyBoardFixTextField.h"
#include "shell/ui/KeyPad.h"
#include "shell/ui/UiUtil.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
constexpr int kChangePriceWidth = 400;
constexpr int kBarHeight = 40;
constexpr int kKeyMin = 60;
constexpr int kKeyMax = 120;

QIcon moneySign(const QColor &ink)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = themeFont();
    font.setPixelSize(20);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("$"));
    return QIcon(pixmap);
}
}  // namespace

const QList<QStringList> &ChangePriceDialog::keyRows()
{
    static const QList<QStringList> rows = {
        {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")},
        {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")},
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
        {QStringLiteral("0"), QStringLiteral(".")},
    };
    return rows;
}

const QStringList &ChangePriceDialog::sideKeys()
{
    static const QStringList keys = {OrderEntryTexts::back, OrderEntryTexts::ok};
    return keys;
}

ChangePriceDialog::ChangePriceDialog()
    : ChangePriceDialog(QStringLiteral("dlg.changePrice"), OrderEntryTexts::enterAmount, true)
{
    setCornerRadius(5);
    setEdged();
}

ChangePriceDialog::ChangePriceDialog(const QString &name, const QString &hint, bool outlined) : DialogCard(name)
{
    const ThemeColors &t = colors();
    setCornerRadius(0);
    setPadding(0, 0);

    // The bar: the close icon on the left half, the tick on the right.
    auto *bar = new QWidget(this);
    bar->setFixedSize(kChangePriceWidth, kBarHeight);
    bar->setAutoFillBackground(true);
    QPalette barPalette = bar->palette();
    barPalette.setColor(QPalette::Window, withOpacity(t.highlight, 0.12));
    bar->setPalette(barPalette);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(0, 0, 0, 0);
    barRow->setSpacing(0);
    TouchButton *close = iconButton(QStringLiteral("close"), Icons::cross(t.danger, 40), Qt::transparent);
    TouchButton *done = iconButton(QStringLiteral("tick"), tick(t.success, 40), Qt::transparent);
    for (TouchButton *b : {close, done}) {
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        barRow->addWidget(b, 1);
    }
    connect(close, &QPushButton::clicked, this, [this] { answer(); });
    connect(done, &QPushButton::clicked, this, [this] { press(OrderEntryTexts::ok); });
    column()->addWidget(bar);

    m_field = new QLineEdit(this);
    m_field->setObjectName(nameOf(QStringLiteral("field")));
    m_field->setPlaceholderText(hint);
    m_field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_field->addAction(moneySign(t.text), QLineEdit::LeadingPosition);
    m_field->setMinimumHeight(48);
    QFont fieldFont = m_field->font();
    fieldFont.setPixelSize(20);
    m_field->setFont(fieldFont);
    m_field->setStyleSheet(outlined
            ? QStringLiteral("QLineEdit{border:1px solid %1;border-radius:4px;padding:4px;color:%2;background:transparent;}")
                  .arg(t.edge.name(), t.text.name())
            : QStringLiteral("QLineEdit{border:none;border-bottom:1px solid %1;padding:4px;color:%2;background:transparent;}")
                  .arg(t.edge.name(), t.text.name()));
    auto *wrapped = new CustomKeyBoardFixTextField(m_field, this);
    auto *fieldBox = new QVBoxLayout();
    fieldBox->setContentsMargins(30, 30, 30, 5);
    fieldBox->addWidget(wrapped);
    column()->addLayout(fieldBox);

    // The keys: a block of four rows, and beside it "<" and "Ok" over its height.
    auto *keys = new QWidget(this);
    keys->setFixedWidth(kChangePriceWidth);
    auto *keyRow = new QHBoxLayout(keys);
    keyRow->setContentsMargins(0, 0, 0, 0);
    keyRow->setSpacing(0);
    auto *block = new QGridLayout();
    block->setSpacing(0);
    const ButtonStyle style = getButtonStyle();
    auto makeKey = [&](const QString &label) {
        auto *b = new TouchButton(label, keys);
        b->setObjectName(nameOf(QStringLiteral("key.") + KeyPad::keyId(label).toLower()));
        style.applyTo(b);
        b->setFontPixelSize(24);
        b->setMinimumHeight(kKeyMin);
        b->setMaximumHeight(kKeyMax);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        connect(b, &QPushButton::clicked, this, [this, label] { press(label); });
        return b;
    };
    const QList<QStringList> &rows = keyRows();
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) block->addWidget(makeKey(rows[r][c]), r, c);
    for (int c = 0; c < 3; ++c) block->setColumnStretch(c, 1);
    keyRow->addLayout(block, 3);
    auto *side = new QVBoxLayout();
    side->setSpacing(0);
    for (const QString &label : sideKeys()) side->addWidget(makeKey(label), 1);
    keyRow->addLayout(side, 1);
    column()->addWidget(keys);
    setFixedWidth(kChangePriceWidth);
}

CardDialog *ChangePriceDialog::build(const ChangePriceAsk &, RouteOptions *options)
{
    options->barrierDismissible = false;
    return new ChangePriceDialog();
}

void ChangePriceDialog::press(const QString &label)
{
    QString text = m_field->text();
    if (label == OrderEntryTexts::ok) {
        answer(text);
    } else if (label == OrderEntryTexts::back) {
        text.chop(1);
        m_field->setText(text);
    } else {
        m_field->setText(text + label);
    }
}
