#pragma once
// One text-size row of the kitchen display's settings page: "<element> Name",
// plus, the size as stored (or the page's default) and minus. Its field is
// filled once, when the row is made; the buttons do not refill it.
#include "kds/KdsSettingsState.h"

#include <QWidget>

class Page;
class QLineEdit;

class SettingsFontItem : public QWidget {
    Q_OBJECT
public:
    SettingsFontItem(KdsSettingsState::FontRow row, KdsSettingsState *state, const Page &page, QWidget *parent = nullptr);
    QLineEdit *field() const { return m_field; }
    // The page's text fields: white on black, as its labels and hints are.
    static QString fieldStyle();

private:
    KdsSettingsState::FontRow m_row;
    QLineEdit *m_field = nullptr;
};
