#pragma once
// The frame every dialog stands on: a rounded card in the theme's dialog
// colours with a column to lay it out in, named "<dialog>" and everything on
// it "<dialog>.<id>", and the answer it closes with.
//
//     auto *card = new DialogCard(QStringLiteral("dlg.splitCount"));
//     card->setCornerRadius(8);
//     card->title(DisplayText(PaymentDialogTexts::splitCount));
//     card->column()->addWidget(card->answerButton(QStringLiteral("ok"), ShellTexts::ok, true));
//
// A dialog answers through answer(value): the navigator that shows it hands
// the value to whoever asked (an invalid value: no answer).
#include "platform/ui/CardDialog.h"
#include "shell/ui/UiUtil.h"

#include <QColor>
#include <QIcon>
#include <QList>
#include <QMargins>
#include <QString>
#include <QVariant>
#include <functional>

class DisplayText;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class TextInputController;
class TouchButton;

class DialogCard : public CardDialog {
    Q_OBJECT
public:
    // In the theme's dialog background, corners of 10, 12 around and 10 between.
    explicit DialogCard(const QString &name, QWidget *parent = nullptr);
    // Room around the column and between its items.
    void setPadding(int margin, int spacing);
    // A one-pixel edge in the theme's edge colour.
    void setEdged();

    // "<dialog>.<id>"
    QString nameOf(const QString &id) const;
    QVBoxLayout *column() const;
    // The theme the dialog was built in.
    const UiUtil::ThemeColors &colors() const { return m_colors; }

    // Closes the dialog with `value` if it is still on its navigator.
    void answer(const QVariant &value = QVariant());

    // Text named "<dialog>.<id>" in `ink` (none: the theme's text), not yet laid out.
    QLabel *text(const QString &id, const DisplayText &text, int size, const QColor &ink = QColor());
    // The title ("<dialog>.title") at the top of the column.
    QLabel *title(const DisplayText &text, int size = 20);

    // A text button named "<dialog>.<id>" that shrinks its label to fit.
    TouchButton *button(const QString &id, const QString &label);
    // One that closes the dialog with `value`.
    TouchButton *answerButton(const QString &id, const QString &label, const QVariant &value);
    // A flat button showing only `icon`, on `ground`.
    TouchButton *iconButton(const QString &id, const QIcon &icon, const QColor &ground, int iconSize = 28);
    // The close cross ("<dialog>.close"): closes with no answer.
    TouchButton *closeIcon(const QColor &ink, int size = 32, const QColor &ground = Qt::transparent);
    // The tick ("<dialog>.tick"): runs `done`, which answers.
    TouchButton *tickIcon(std::function<void()> done, const QColor &ink, const QColor &ground, int iconSize = 28);

    // An outlined text field with `label` as its hint.
    QLineEdit *field(const QString &id, const QString &label, bool numeric);
    // The field (or the `wrapper` that holds it) under a small caption of its
    // label, which stays readable once the field is filled.
    static QWidget *labelled(QLineEdit *field, QWidget *wrapper = nullptr);
    // The field shows the target's text and writes what is typed into it.
    static void bind(QLineEdit *field, TextInputController *target);
    // A borderless vertical scroller "<dialog>.<id>" over a see-through
    // content widget, which it returns (the caller lays it out).
    QWidget *scroller(const QString &id, QScrollArea **area = nullptr);
    // Closes the dialog after `ms` unless it closed first; the timer is "<dialog>.timer.<id>".
    void closeAfter(int ms, const QString &id);

    static QIcon tick(const QColor &ink, int size = 32);
    static QIcon timer(const QColor &ink, int size);

    // The scroller above for a part that keeps a name of its own (`name`, whole) on `parent`.
    static QWidget *scrollerOn(QWidget *parent, const QString &name, QScrollArea **area = nullptr);

    // A strut across the column that makes the size hint `width` wide, since
    // the navigator places a dialog by its hint (after setPadding).
    void widthStrut(int width);
    // A button() in the theme's standard grey look, its label at `pixels`.
    TouchButton *greyButton(const QString &id, const QString &label, int pixels = 20);
    // Room around the column, side by side, and between its items (-1: the style's).
    void setPadding(const QMargins &margins, int spacing);
    // The text "<dialog>.message" `width` wide and at least `height` high, added centred to the column.
    QLabel *messageBox(const DisplayText &message, int size, int width, int height);
    // One row of `buttons` of equal width, whatever their labels, `gap` apart,
    // the row `width` wide and `height` high, added centred to the column.
    QWidget *buttonRow(const QList<TouchButton *> &buttons, int width, int height, int gap);
    // Text as text(), from the left edge, not yet laid out.
    QLabel *leftText(const QString &id, const DisplayText &text, int size, const QColor &ink = QColor());
    // The title ("<dialog>.title") at the top of the column: bold, at the left, on one line.
    QLabel *heading(const QString &text, int size);

private:
    UiUtil::ThemeColors m_colors;
};
