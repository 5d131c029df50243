// The cart side of combos: the combo view, the lines a combo adds, and
// re-opening a combo of the cart to set it up again.
#include "cart/CartController.h"

#include "cart/combo_helper.h"

#include <QDebug>
#include <QPointer>
#include <algorithm>

void CartController::openCombo()
{
    // selectedCombo and editComboBatch stay: turning the view on again shows
    // that combo's builder again, and its edit still replaces the old lines.
    editComboCore.reset();
    comboView = !comboView;
    notifyChanged();
}

std::unique_ptr<ComboSelectionState> CartController::comboList(QObject *parent)
{
    QPointer<CartController> self(this);
    return std::make_unique<ComboSelectionState>(
        m_catalog,
        [self](QList<Line> lines) {
            if (self) self->addComboLines(std::move(lines));
        },
        [self](ComboObject combo) {
            if (self) self->chooseComboToEdit(std::move(combo));
        },
        parent);
}

std::unique_ptr<ComboCustomisationState> CartController::comboBuilder(QObject *parent)
{
    if (!selectedCombo) return nullptr;
    QPointer<CartController> self(this);
    auto builder = std::make_unique<ComboCustomisationState>(
        m_catalog, *selectedCombo,
        [self](std::optional<ComboResult> result) {
            if (self) self->comboSetUp(std::move(result));
        },
        editComboCore, parent);
    builder->loadData();
    return builder;
}

void CartController::addComboLines(QList<Line> lines)
{
    if (!lines.isEmpty()) {
        unorderedList.append(lines);
        comboView = false;
        selectedOrder = nullptr;
        sendCustomerDisplay();
    }
    notifyChanged();
}

void CartController::chooseComboToEdit(ComboObject combo)
{
    selectedCombo = std::move(combo);
    notifyChanged();
}

void CartController::comboSetUp(std::optional<ComboResult> result)
{
    if (!result) {
        // Abandoned: an edit in progress ends with its lines as they were.
        selectedCombo.reset();
        editComboCore.reset();
        editComboBatch.reset();
        notifyChanged();
        return;
    }
    if (!selectedCombo) return;
    editComboCore = result->edit;
    QList<Line> lines;
    try {
        lines = combo_helper::loadComboHelper(result->returnMap, *selectedCombo, result->extra, m_catalog);
    } catch (const std::exception &e) {
        qWarning().noquote() << "combo" << selectedCombo->comboId << "lines not made:" << e.what();
    }
    for (const Line &line : lines) line->selectedComboCore = editComboCore;
    if (lines.isEmpty()) return;

    if (editComboBatch && !editComboBatch->isEmpty()) {
        const QString batch = *editComboBatch;
        const QList<Line> old = unorderedList;
        for (const Line &oldLine : old) {
            if (oldLine->comboBatch != batch) continue;
            const auto same = std::find_if(lines.begin(), lines.end(),
                [&](const Line &l) { return l->menu.id == oldLine->menu.id; });
            if (same == lines.end()) continue;
            (*same)->modifiers = oldLine->modifiers;
            (*same)->kitchenNote = oldLine->kitchenNote;
        }
        for (const Line &oldLine : old)
            if (oldLine->comboBatch == batch) dropLine(oldLine);
    }
    editComboCore.reset();
    editComboBatch.reset();
    unorderedList.append(lines);
    comboView = false;
    selectedCombo.reset();
    notifyChanged();
    sendCustomerDisplay();
}

void CartController::comboCustomisation(const Line &line)
{
    if (!line) return;
    selectedCombo = m_catalog.comboCoreSingle(line->comboId);
    editComboCore = line->selectedComboCore;
    editComboBatch = line->comboBatch;
    comboView = true;
    notifyChanged();
}
