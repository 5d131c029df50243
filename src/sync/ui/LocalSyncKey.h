#pragma once
// A member's key entry: the relay address it connects to, one field for the
// key its cluster head shows, "Save", and what went wrong (no key typed, or
// the head refused the key). It shows LocalSyncKeyModel.
#include "shell/ui/Page.h"

class GlobalStateController;
class LocalSyncKeyModel;
class QLabel;
class QLineEdit;
class TouchButton;

class LocalSyncKey : public Page {
    Q_OBJECT
public:
    // Follows the given central state, else the locator's.
    explicit LocalSyncKey(GlobalStateController *state = nullptr, QWidget *parent = nullptr);

    LocalSyncKeyModel *model() const { return m_model; }

private:
    void render();
    void save();

    LocalSyncKeyModel *m_model = nullptr;
    QLabel *m_endpoint = nullptr;
    QLineEdit *m_field = nullptr;
    TouchButton *m_save = nullptr;
    QLabel *m_message = nullptr;
};
