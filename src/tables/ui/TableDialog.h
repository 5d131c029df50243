#pragma once
// "Table Move/Merge": the table box (opens the picker), the seat list and
// "Cancel" / "Move" / "Merge". Names: "tableDialog", "tableDialog.table",
// "tableDialog.seat", "tableDialog.cancel", "tableDialog.move", "tableDialog.merge".
#include "shell/ui/DialogCard.h"

#include <QCoro/QCoroTask>
#include <nlohmann/json.hpp>
#include <optional>

class QComboBox;
class TableDialogController;
class TouchButton;

class TableDialog : public DialogCard {
    Q_OBJECT
public:
    TableDialog(std::optional<qint64> tableId, std::optional<qint64> guest, bool mergeOffered, QWidget *parent = nullptr);
    TableDialogController *controller() const { return m_controller; }

    // {"tableId", "guest", "action"}, none when cancelled.
    static QCoro::Task<std::optional<nlohmann::ordered_json>> open(
        QWidget *context, std::optional<qint64> tableId, std::optional<qint64> guest, bool mergeOffered);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void finish(const QString &action);
    QCoro::Task<void> pickTable();

    TableDialogController *m_controller = nullptr;
    TouchButton *m_table = nullptr;
    QComboBox *m_seat = nullptr;
    TouchButton *m_move = nullptr;
    TouchButton *m_merge = nullptr;
    std::optional<nlohmann::ordered_json> m_result;
};
