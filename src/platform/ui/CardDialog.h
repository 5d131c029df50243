#pragma once
// A dialog drawn as a card: a filled rounded rectangle with an optional edge.
// Shown by the Navigator as a child of the window, centred over its barrier.
#include <QColor>
#include <QDialog>

class CardDialog : public QDialog {
    Q_OBJECT
public:
    explicit CardDialog(QWidget *parent = nullptr);

    void setCardColor(const QColor &color);
    QColor cardColor() const { return m_color; }
    void setCornerRadius(qreal radius);
    qreal cornerRadius() const { return m_radius; }
    void setEdge(const QColor &color, qreal width);
    QColor edgeColor() const { return m_edgeColor; }
    qreal edgeWidth() const { return m_edgeWidth; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color = Qt::white;
    qreal m_radius = 4;
    QColor m_edgeColor;
    qreal m_edgeWidth = 0;
};
