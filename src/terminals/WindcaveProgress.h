#pragma once
// What the Windcave progress dialog shows while a transaction is unfinished:
// the terminal's two display lines and the labels of its two buttons, as the
// last status reply gave them. The dialog renders it and forwards a button
// tap here; the polling sends the tap on to the service.
#include <QObject>
#include <QString>
#include <optional>

class WindcaveProgress : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QString line1() const { return m_line1; }
    std::optional<QString> line2() const { return m_line2; }
    std::optional<QString> button1() const { return m_button1; }
    std::optional<QString> button2() const { return m_button2; }
    bool hasButtons() const { return m_button1 || m_button2; }

    void show(QString line1, std::optional<QString> line2, std::optional<QString> button1,
        std::optional<QString> button2);
    // "B1" or "B2": sends its label as it stands now; nothing for a button not offered.
    void press(const QString &name);

Q_SIGNALS:
    void changed();
    void pressed(QString name, QString label);

private:
    QString m_line1;
    std::optional<QString> m_line2, m_button1, m_button2;
};
