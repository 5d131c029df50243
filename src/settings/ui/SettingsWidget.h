#pragma once
// The settings pages' tiles. SettingsWidget: a card with a title at the top
// left and a grey picture at the bottom right that runs its action when
// tapped, shrinking while pressed. SettingsWidgetPricetagSelection: a card
// with a title, a delete button and a drop-down of price tags. Both read the
// theme each time they are drawn.
#include "catalogue/PriceTagObject.h"
#include "platform/ui/TouchButton.h"

#include <QWidget>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;

class SettingsWidget : public TouchButton {
    Q_OBJECT
public:
    SettingsWidget(const QString &image, const QString &title, std::function<void()> action, QWidget *parent = nullptr);

    const QString &image() const { return m_image; }
    const QString &title() const { return m_title; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // A quarter of a screen at least 500 wide, half of a narrower one.
    static int widthFor(int screenWidth);
    static constexpr int kHeight = 150;

    // The card's fill: grey at 80 % in either theme.
    static QColor fill(bool dark);
    // A monochrome picture of our own for an asset name.
    static void paintPicture(QPainter &painter, const QRectF &box, const QString &image, const QColor &ink);
    // The glyph that stands for a picture; empty for those drawn as lines.
    static QString pictureGlyph(const QString &image);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_image;
    QString m_title;
};

class SettingsWidgetPricetagSelection : public QWidget {
    Q_OBJECT
public:
    SettingsWidgetPricetagSelection(std::function<void()> onDelete, std::function<void(const QString &)> onChange,
        const QString &title, const std::vector<PriceTagObject> &tags, const QString &selected, QWidget *parent = nullptr);

    QComboBox *list() const { return m_list; }
    // Shows `selected`; an id not among the tags shows no choice.
    void setSelected(const QString &selected);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QComboBox *m_list = nullptr;
    QLabel *m_title = nullptr;
};
