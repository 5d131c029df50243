#include "terminals/ui/CardChipWaiting.h"

#include "platform/ui/BusyIndicator.h"
#include "shell/ui/UiUtil.h"
#include "terminals/TerminalTexts.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kAnimationSide = 400;
constexpr int kTextSize = 25;
}  // namespace

QObject *CardChipWaiting::customerFacingContent() { return make(); }

QWidget *CardChipWaiting::make()
{
    auto *content = new QWidget();
    content->setObjectName(QStringLiteral("payment.cardChipWait"));
    content->setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    const QColor ink = UiUtil::theme().onColour;
    auto *chip = new BusyIndicator(ink, content);
    chip->setFixedSize(kAnimationSide, kAnimationSide);
    layout->addWidget(chip, 0, Qt::AlignCenter);
    auto *text = new QLabel(TerminalTexts::customerFacingWait, content);
    text->setObjectName(QStringLiteral("payment.cardChipWait.text"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    QFont font = text->font();
    font.setPixelSize(kTextSize);
    font.setWeight(QFont::Black);
    text->setFont(font);
    UiUtil::setInk(text, ink);
    layout->addWidget(text, 0, Qt::AlignCenter);
    return content;
}
