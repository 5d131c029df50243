#include "online/ui/PresetFieldDialog.h"

#include "platform/DisplayText.h"
#include "platform/ui/TouchButton.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
constexpr int kWidth = 400;
constexpr int kPresetHeight = 88;  // room for a reason on four lines

// A card whose text wraps: the reasons are whole sentences.
TouchButton *presetCard(const QString &text, const UiUtil::ThemeColors &t, QWidget *parent)
{
    auto *card = new TouchButton(QString(), parent);
    card->setBackground(t.outlinedBackground);
    card->setBorder(t.outlinedText, 1);
    card->setRadius(6);
    card->setFixedHeight(kPresetHeight);
    card->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto *label = new QLabel(text, card);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setStyleSheet(QStringLiteral("color:%1;font-size:15px;background:transparent;").arg(t.outlinedText.name()));
    auto *box = new QVBoxLayout(card);
    box->setContentsMargins(8, 4, 8, 4);
    box->addWidget(label);
    return card;
}
}  // namespace

PresetFieldDialog::PresetFieldDialog(const Layout &layout) : DialogCard(layout.name)
{
    const UiUtil::ThemeColors &t = colors();
    setPadding(20, 14);
    title(DisplayText(layout.title));
    m_field = field(QStringLiteral("field"), layout.title, layout.numeric);
    column()->addWidget(m_field);

    auto *grid = new QGridLayout();
    grid->setSpacing(10);
    for (int i = 0; i < layout.presets.size(); ++i) {
        const auto &[id, text] = layout.presets[i];
        TouchButton *card = presetCard(text, t, this);
        card->setObjectName(nameOf(QStringLiteral("preset.") + id));
        connect(card, &QPushButton::clicked, this, [this, text = text] { m_field->setText(text); });
        grid->addWidget(card, i / 2, i % 2);
    }
    column()->addLayout(grid);

    m_button = button(layout.button.toLower(), layout.button);
    m_button->setBackground(t.*layout.buttonColour);
    m_button->setLabelColor(t.onColour);
    m_button->setFixedHeight(52);
    m_button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    column()->addWidget(m_button);
    widthStrut(kWidth - 40);
}
