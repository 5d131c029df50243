#include "cart/ui/PriceTagDialog.h"

#include "cart/CartDialogTexts.h"
#include "cart/ui/CartDialogParts.h"
#include "platform/ui/CardDialog.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace UiUtil;
using namespace CartDialogParts;

namespace {
constexpr int kTagDialogWidth = 400;
constexpr int kTagsPerRow = 2;  // buttons of 130 with 10 between them: a third would need 410 of the 400

int bodyHeight()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? int(screen->availableGeometry().height() * 0.4) : 240;
}
}  // namespace

namespace PriceTagDialog {

CardDialog *build(const PriceTagAsk &ask, RouteOptions *options)
{
    const ThemeColors t = theme();
    CardDialog *dialog = card(QStringLiteral("dlg.priceTag"), t.dark ? color(Colors::grey800) : color(Colors::grey200));
    QVBoxLayout *layout = column(dialog);

    auto *title = new QLabel(CartDialogTexts::priceTag, dialog);
    title->setObjectName(QStringLiteral("dlg.priceTag.title"));
    title->setTextFormat(Qt::PlainText);
    title->setStyleSheet(QStringLiteral("font-size:24px;color:%1;").arg(t.text.name()));
    layout->addWidget(title, 0, Qt::AlignHCenter);

    auto *tags = new QWidget();
    auto *grid = new QGridLayout(tags);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(10);
    grid->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (int i = 0; i < int(ask.tags.size()); ++i) {
        const PriceTagObject &tag = ask.tags[std::size_t(i)];
        const PriceTagPick chosen{PriceTagPick::Kind::Chosen, tag.id};
        TouchButton *b = answerButton(dialog, QStringLiteral("tag.") + QString::number(tag.id), tag.tagName,
            QVariant::fromValue(chosen));
        getButtonStyle().applyTo(b);
        b->setFixedSize(130, 60);
        b->setFontPixelSize(18);
        b->setPadding(QMargins(4, 2, 4, 2));
        grid->addWidget(b, i / kTagsPerRow, i % kTagsPerRow);
    }
    auto *scroll = new QScrollArea(dialog);
    scroll->setObjectName(QStringLiteral("dlg.priceTag.body"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(tags);
    scroll->setWidgetResizable(true);
    scroll->setFixedSize(kTagDialogWidth, bodyHeight());
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("background:transparent;"));
    layout->addWidget(scroll);

    auto *row = new QHBoxLayout();
    row->setSpacing(6);  // a margin of 3 round each
    TouchButton *reset = answerButton(dialog, QStringLiteral("reset"), CartDialogTexts::reset,
        QVariant::fromValue(PriceTagPick{PriceTagPick::Kind::Reset, 0}));
    TouchButton *cancel = answerButton(dialog, QStringLiteral("cancel"), CartDialogTexts::cancel, QVariant());
    for (TouchButton *b : {reset, cancel}) {
        getButtonStyle().applyTo(b);
        b->setFixedHeight(50);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        row->addWidget(b, 1);
    }
    layout->addLayout(row);
    options->barrierDismissible = true;
    return dialog;
}

}  // namespace PriceTagDialog
