#pragma once
// The margins around a settings page's list of rows: 20 left and right in
// portrait, 100 in landscape, none above or below.
#include <QWidget>

class QScrollArea;

class SettingsPadding : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPadding(QWidget *child, QWidget *parent = nullptr);
    // A page's rows: `body` padded, in a frameless scroll area named `name`
    // that shows the page's background through it.
    static QScrollArea *scrolling(QWidget *body, const QString &name, QWidget *parent);

    static constexpr int kPortrait = 20;
    static constexpr int kLandscape = 100;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();
};
