#include "cart/ui/PriceTagDialog.h"

#include "cart/CartDialogTexts.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/DialogCard.h"
#include "shell/ui/UiUtil.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace UiUtil;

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
    auto *dialog = new DialogCard(QStringLiteral("dlg.priceTag"));
    const ThemeColors &t = dialog->colors();
    dialog->setCardColor(t.outlinedBackground);
    dialog->setEdged();
    QVBoxLayout *layout = dialog->column();

    auto *title = new QLabel(CartDialogTexts::priceTag, dialog);
    title->setObjectName(dialog->nameOf(QStringLiteral("title")));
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
        TouchButton *b = dialog->answerButton(QStringLiteral("tag.") + QString::number(tag.id), tag.tagName,
            QVariant::fromValue(chosen));
        getButtonStyle().applyTo(b);
        b->setFixedSize(130, 60);
        b->setFontPixelSize(18);
        b->setPadding(QMargins(4, 2, 4, 2));
        grid->addWidget(b, i / kTagsPerRow, i % kTagsPerRow);
    }
    auto *scroll = new QScrollArea(dialog);
    scroll->setObjectName(dialog->nameOf(QStringLiteral("body")));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(tags);
    scroll->setWidgetResizable(true);
    scroll->setFixedSize(kTagDialogWidth, bodyHeight());
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("background:transparent;"));
    layout->addWidget(scroll);

    auto *row = new QHBoxLayout();
    row->setSpacing(6);  // a margin of 3 round each
    TouchButton *reset = dialog->answerButton(QStringLiteral("reset"), CartDialogTexts::reset,
        QVariant::fromValue(PriceTagPick{PriceTagPick::Kind::Reset, 0}));
    TouchButton *cancel = dialog->answerButton(QStringLiteral("cancel"), CartDialogTexts::cancel, QVariant());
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
