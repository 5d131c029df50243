#pragma once
// A filled circle with a bold text in it, made smaller until it fits. Its
// accessible name is the text, which tests read.
#include <QColor>
#include <QWidget>

class TextCircle : public QWidget {
public:
    TextCircle(QString text, int radius, int textSize, QColor fill, QColor ink, QWidget *parent = nullptr);
    const QString &text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    int m_textSize;
    QColor m_fill;
    QColor m_ink;
};
