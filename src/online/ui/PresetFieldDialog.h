#pragma once
// The layout both online-order questions share: a title, a field, two rows of
// two preset cards (a tap puts the card's text into the field, which stays
// editable) and one full-width button. Names: "<dialog>.field",
// "<dialog>.preset.<id>" and "<dialog>.<button>". A tap beside it closes it
// with nothing.
#include "shell/ui/DialogCard.h"

#include <QList>
#include <QPair>

class QLineEdit;
class TouchButton;

class PresetFieldDialog : public DialogCard {
    Q_OBJECT
public:
    struct Layout {
        QString name;    // "dlg.acceptTime"
        QString title;   // also the field's hint
        bool numeric = false;
        QList<QPair<QString, QString>> presets;  // (id, text), in reading order
        QString button;  // its id is the label in lower case
        QColor UiUtil::ThemeColors::*buttonColour;  // a theme role
    };
    explicit PresetFieldDialog(const Layout &layout);

    QLineEdit *input() const { return m_field; }
    TouchButton *action() const { return m_button; }

private:
    QLineEdit *m_field = nullptr;
    TouchButton *m_button = nullptr;
};
