#pragma once
// The migration wizard ("/PaylaterMigrationWizard"): an empty title bar over
// a grid of cards about 300 wide, one per customer with pay-later tickets or
// credit at the back-end, each with "Migrate this record". Loads after its
// first frame and after every migration. Names: "migrationWizard.<element>",
// a card "migrationWizard.card.<customer id>[.<part>]".
#include "shell/ui/Page.h"

class PaylaterMigrationWizardController;
struct PaylaterUserModel;

class PaylaterMigrationWizard : public Page {
    Q_OBJECT
public:
    explicit PaylaterMigrationWizard(QWidget *parent = nullptr);

    PaylaterMigrationWizardController *controller() const { return m_controller; }

    static constexpr int kCardWidth = 300;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void render();
    QWidget *card(const PaylaterUserModel &model, QWidget *parent);
    int columnsFor(int width) const;

    PaylaterMigrationWizardController *m_controller = nullptr;
    QWidget *m_body = nullptr;
    int m_columns = 0;
    bool m_started = false;
};
