#include "support/ui/ThemeCheck.h"

#include "platform/ui/TouchButton.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>
#include <cstddef>

namespace ThemeCheck {

const QList<UiUtil::Role> &roles()
{
    using T = UiUtil::ThemeColors;
    static const QList<UiUtil::Role> all{
        &T::primary, &T::primaryDark, &T::primaryLight, &T::pageBackground, &T::canvas, &T::dialogBackground,
        &T::appBar, &T::bottomBar, &T::text, &T::outlinedBackground, &T::outlinedText, &T::alertDialogBackground,
        &T::choiceDialogBackground, &T::cancelLabel, &T::closeIcon, &T::keyBackground, &T::keyLabel, &T::success,
        &T::successStrong, &T::danger, &T::dangerStrong, &T::urgent, &T::alert, &T::voided, &T::voidedLine,
        &T::warning, &T::selectedLine, &T::brand, &T::brandLight, &T::accent, &T::sentDivider, &T::note, &T::link,
        &T::overdue, &T::onColour, &T::onLight, &T::barIcon, &T::secondaryText, &T::mutedText, &T::numberBadge,
        &T::tableBadge, &T::caption, &T::titleCross, &T::titleTick, &T::barCross, &T::barTick, &T::surface,
        &T::card, &T::toolBar, &T::divider, &T::categoryBar, &T::snackBackground, &T::snackText, &T::buttonBackground,
        &T::clearKey, &T::saveKey, &T::successKey, &T::dangerKey, &T::neutralKey, &T::choiceButton, &T::kioskKey,
        &T::track, &T::toggleOff, &T::kioskPanel, &T::kioskGround, &T::kioskAccent, &T::kioskOnAccent, &T::kioskBar,
        &T::kioskOnBar, &T::kioskBarAction, &T::kioskOnBarAction, &T::kioskBarPrice, &T::kioskBarBadge, &T::kioskPrice,
        &T::kioskSelected, &T::kioskSelectedEdge, &T::kioskEntry, &T::kioskEntrySelected, &T::kioskBanner,
        &T::kioskOnBanner, &T::kioskTagStrip, &T::kioskTagText, &T::kioskPlaceholder, &T::kioskField, &T::kioskFieldEdge,
        &T::kioskKeyboard, &T::kioskTile, &T::kioskCount, &T::kioskChoice, &T::kioskPicked, &T::kioskEdge,
        &T::kioskOff, &T::kioskOnOff, &T::kioskCell, &T::kioskCellEdge, &T::kioskShadow, &T::kioskSheet, &T::kioskOption,
        &T::kioskNote, &T::kioskConfirm, &T::kioskRemove, &T::paper, &T::band, &T::bandStripe, &T::dim, &T::actionEdge,
        &T::notice, &T::settingsTile, &T::tileIcon, &T::hourEven, &T::hourOdd, &T::gridLine, &T::rowShade,
        &T::booking, &T::bookingEdge, &T::dayCell, &T::dayOutside, &T::kdsCard, &T::kdsCardEdge, &T::kdsMuted,
        &T::kdsVoided, &T::kdsExpand, &T::kdsStampShade, &T::kdsGlow, &T::kdsCategory, &T::kdsCategoryEdge,
        &T::kdsField, &T::kdsFieldEdge, &T::edge, &T::cardEdge, &T::tileEdge, &T::keyEdge, &T::digitEdge,
        &T::faintEdge, &T::tileOutline, &T::rule, &T::rowRule, &T::softEdge, &T::pickedEdge, &T::kioskKeyEdge,
        &T::scrim, &T::cover, &T::shade, &T::lockedShade, &T::bookedShade, &T::inactiveShade, &T::highlight,
        &T::stripe,
    };
    return all;
}

// A role added to the theme and not to the list above fails the build here.
static_assert(sizeof(UiUtil::ThemeColors) == offsetof(UiUtil::ThemeColors, primary) + 148 * sizeof(QColor),
    "ThemeCheck::roles() lists every colour of UiUtil::ThemeColors");

QSet<QRgb> onlyIn(const UiUtil::ThemeColors &old, const UiUtil::ThemeColors &now)
{
    QSet<QRgb> was;
    QSet<QRgb> is;
    // A see-through colour shows nothing of its theme.
    const auto add = [](QSet<QRgb> &set, const QColor &c) {
        if (c.isValid() && c.alpha() > 0) set.insert(c.rgba());
    };
    for (const UiUtil::Role role : roles()) {
        add(was, old.*role);
        add(is, now.*role);
    }
    return was - is;
}

namespace {
QList<QColor> shownColours(const QWidget *w)
{
    QList<QColor> out;
    if (w->autoFillBackground()) out << w->palette().color(QPalette::Window);
    if (qobject_cast<const QLabel *>(w)) out << w->palette().color(QPalette::WindowText);
    if (const auto *b = qobject_cast<const TouchButton *>(w)) {
        out << b->background() << b->labelColor();
        if (b->borderWidth() > 0) out << b->borderColor();
    }
    static const QRegularExpression hex(QStringLiteral("#[0-9A-Fa-f]{6}(?:[0-9A-Fa-f]{2})?\\b"));
    for (auto m = hex.globalMatch(w->styleSheet()); m.hasNext();) out << QColor(m.next().captured());
    return out;
}
}  // namespace

QStringList showing(QWidget *root, const QSet<QRgb> &stale)
{
    QStringList found;
    QList<QWidget *> all{root};
    all += root->findChildren<QWidget *>();
    for (const QWidget *w : all) {
        // Shown as the page shows it, also where the page lies under another.
        if (w != root && !w->isVisibleTo(root)) continue;
        for (const QColor &c : shownColours(w))
            if (c.isValid() && stale.contains(c.rgba()))
                found << QStringLiteral("%1 (%2): %3").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()), c.name(QColor::HexArgb));
    }
    return found;
}

QColor ink(const QIcon &icon, int side)
{
    const QImage image = icon.pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32);
    QColor best;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 0 && (!best.isValid() || c.alpha() > best.alpha())) best = c;
        }
    return best;
}

}  // namespace ThemeCheck
