#pragma once
// One position of the four-position PIN indicator: the character itself while
// revealed, then a star when filled and a hollow circle when empty.
#include <QWidget>

class LockScreenDisplayIcon : public QWidget {
    Q_OBJECT
public:
    explicit LockScreenDisplayIcon(QWidget *parent = nullptr);
    void setCharacter(const QString &character);  // empty: nothing entered here
    QString character() const { return m_character; }
    void setRevealed(bool revealed);
    // A filled position: the PIN pad's star, or the admin dialog's filled circle.
    enum class Mark {
        Star,
        Dot
    };
    void setMark(Mark mark) { m_mark = mark; }
    QSize sizeHint() const override { return {40, 40}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_character;
    bool m_revealed = true;
    Mark m_mark = Mark::Star;
};
