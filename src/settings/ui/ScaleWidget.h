#pragma once
// The scale test panel ("/ScaleWidget"): the four scale settings, the typed
// request, "Get weight", "Get weight Custom" and "A1 scale test".
#include "shell/ui/Page.h"

#include <array>

class QLabel;
class QLineEdit;
class ScaleWidgetState;

class ScaleWidget : public Page {
    Q_OBJECT
public:
    explicit ScaleWidget(QWidget *parent = nullptr);
    ScaleWidgetState *state() const { return m_state; }

private:
    void refresh();
    ScaleWidgetState *m_state = nullptr;
    std::array<QLineEdit *, 4> m_fields{};
    std::array<QLabel *, 4> m_errors{};
};
