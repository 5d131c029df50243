#pragma once
// The kitchen display's settings page without widgets: the card text sizes,
// the alert, relay and hold fields, the display switches, and the choice of
// categories downloaded from the back-end. Every change is stored at once.
#include "shell/ScreenController.h"

#include <QList>
#include <QString>
#include <optional>

class KdsSettingsState : public ScreenController {
    Q_OBJECT
public:
    struct FontRow {
        QString element;
        double pageDefault = 0.0;
    };
    struct Switch {
        QString label;
        QString key;
    };
    static const QList<FontRow> &fontRows();
    static const QList<Switch> &switches();

    using ScreenController::ScreenController;

    // The row's field as it opens: the stored size, or the page's default as "22.0".
    static QString fontFieldText(const FontRow &row);
    // Typing stores the text as it is.
    void setFontText(const FontRow &row, const QString &text);
    // Plus and minus: the stored size (or the page's default) +/- 1; nothing
    // when the stored size is not a decimal number.
    void stepFont(const FontRow &row, int delta);

    static QString text(const QString &key, const QString &def);
    void setText(const QString &key, const QString &value);
    static bool isOn(const QString &key);
    void setOn(const QString &key, bool on);
    // The "Remove All" row shows while ORDER_RELAY is set.
    static bool showsRemoveRow();

    // Downloads the categories and lets the cook choose; stores the choice on "OK".
    QCoro::Task<void> selectCategories();
    // The PIN gate before the settings hub.
    QCoro::Task<bool> mayOpenHub();

    // A size as the page writes it: 23 reads "23.0".
    static QString decimalText(double value);
    static inline const char *kVerificationCodeKey = "KDS_VERIFICATION_CODE";

private:
    void write(const QString &key, const QString &value);
};
