#pragma once
// Lays one widget out at a minimum logical width and scales it to fit: a
// window narrower than `minimumWidth` shows the whole layout of that width,
// scaled down (touches are scaled back); a wider one shows it at its size.
#include <QGraphicsView>
#include <QPointer>

class QGraphicsProxyWidget;

class ResponsiveScaler : public QGraphicsView {
    Q_OBJECT
public:
    explicit ResponsiveScaler(int minimumWidth, QWidget *parent = nullptr);
    ~ResponsiveScaler() override;

    // Takes `content` (it must have no parent); a previous content is handed back first.
    void setContent(QWidget *content);
    // Gives the content back (without a parent); the scaler is then empty.
    QWidget *takeContent();
    QWidget *content() const { return m_content; }
    qreal scale() const { return m_scale; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void relayout();

    int m_minimumWidth;
    qreal m_scale = 1.0;
    QPointer<QWidget> m_content;
    QGraphicsProxyWidget *m_proxy = nullptr;
};
