#pragma once
// One row of a settings page: a divider over a line of the row's number in a
// circle, the info icon with its help text, and the row's control. The row
// hides while the page's search text is not in its title (ignoring case).
// Names: "<row>.number", "<row>.info", where <row> is the wrapper's own name.
#include <QString>
#include <QWidget>

class QToolButton;

class SearchWrapper : public QWidget {
    Q_OBJECT
public:
    SearchWrapper(QWidget *child, const QString &searchText, const QString &title, bool hideInfo, int rowNumber,
        QWidget *parent = nullptr);

    // The lower-cased title contains the lower-cased text: no word splitting, no trimming.
    static bool searchCondition(const QString &title, const QString &text);
    // The search table's description for a title (case ignored); empty for a
    // title the table does not hold.
    static QString getToolTipData(const QString &title);

    // The page's search text changed.
    void setSearchText(const QString &text);
    const QString &title() const { return m_title; }
    QWidget *child() const { return m_child; }
    bool infoShown() const;

    // Names the row and its parts.
    void nameRow(const QString &name);

private:
    QWidget *m_child;
    QString m_title;
    QWidget *m_number = nullptr;
    QToolButton *m_info = nullptr;
};

// A settings switch: a rounded track with a knob, drawn on or off. It never
// flips itself: a tap emits clicked() and the page sets what is stored.
#include <QAbstractButton>
class SettingsSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit SettingsSwitch(QWidget *parent = nullptr);
    void setOn(bool on);
    bool isOn() const { return m_on; }
    QSize sizeHint() const override { return {60, 34}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_on = false;
};
