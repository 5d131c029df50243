#pragma once
// The margins around a settings page's list of rows: 20 left and right in
// portrait, 100 in landscape, none above or below.
#include <QWidget>

class SettingsPadding : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPadding(QWidget *child, QWidget *parent = nullptr);

    static constexpr int kPortrait = 20;
    static constexpr int kLandscape = 100;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();
};
