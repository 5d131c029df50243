#pragma once
// The print options page without its widgets: one table of its rows, which
// the page draws and the tests read, and what each row does.
#include "state/SettingsPageController.h"

#include <QList>
#include <QString>
#include <QStringList>

struct PrintOptionRow {
    enum class Control {
        Link,         // opens `route`
        Switch,       // a confirmed switch
        Text,         // stored at every edit, the key removed when emptied
        List,         // one of `choices`, stored at once
        Caption,      // a title only
        Cut,          // the paper cut's list, with a field while "OTHER" is stored
        Relay,        // the print relay's list and its trailing area
        MasterRelay,  // this terminal's relayed-order channel and a copy button
    };
    int number = 0;
    QString title;        // shown; empty for a list under a caption
    QString searchTitle;  // what the page's search and the info icon read
    Control control = Control::Switch;
    QString key;
    QString defaultText;
    bool defaultOn = false;
    QString confirm;  // the question's text where it is not the title
    bool inverted = false;
    QStringList choices;
    QString route;
    bool cached = false;  // a switch read once when the page opens
    bool hideInfo = false;
};

class PrintOptionsController : public SettingsPageController {
    Q_OBJECT
public:
    static const QList<PrintOptionRow> &printOptionRows();
    // The field beside "OTHER", and the relay's address.
    static const QString alternativeCut;
    static const QString relayAddress;

    explicit PrintOptionsController(QObject *parent = nullptr);

    const QList<PrintOptionRow> &rows() const { return printOptionRows(); }
    // Rows are addressed by their place in the table: two pairs share a number.
    bool isShown(int index) const;
    bool isOn(int index) const;
    QString text(int index) const;
    QString choice(int index) const;
    // Row 16's field shows while the stored cut is "OTHER".
    bool showsAlternativeCut() const;
    QString alternativeCutText() const;
    QString relay() const;
    QString relayIp() const { return m_relayIp; }
    // "print_terminal_" + TERMINAL_ID, what a slave must name.
    static QString printTerminalText();
    // USER_ID as a number, "RO", the terminal as a number: 12RO3.
    static QString masterRelayText();

    // Asks "Are you sure to change <text> ?"; true when stored.
    QCoro::Task<bool> toggle(int index, bool position);
    QCoro::Task<void> setText(int index, QString text);
    QCoro::Task<void> setAlternativeCut(QString text);
    // "MASTER" starts listening for the slaves' jobs.
    QCoro::Task<void> choose(int index, QString value);
    QCoro::Task<void> setRelayIp(QString text);

private:
    QHash<QString, bool> m_cached;
    QString m_relayIp;
};
