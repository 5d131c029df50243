#pragma once
// The customer form's one-line input: a filled field with its hint and a
// leading glyph, text at 25, the phone keyboard when `phone` is set, and the
// optional tap and Enter actions.
#include <QLineEdit>
#include <functional>

class TextBoxForDelivery : public QLineEdit {
    Q_OBJECT
public:
    TextBoxForDelivery(const QString &hint, const QString &glyph, bool phone, QWidget *parent = nullptr);

    void onTap(std::function<void()> tap) { m_tap = std::move(tap); }
    void onSubmit(std::function<void()> submit);
    bool isPhone() const { return m_phone; }

    static constexpr int kTextSize = 25;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool m_phone;
    std::function<void()> m_tap;
};
