#include "shifts/ShiftController.h"

QString toString(ShiftType type)
{
    return type == ShiftType::START ? QStringLiteral("ShiftType.START") : QStringLiteral("ShiftType.END");
}

ShiftController::ShiftController(QObject *parent) : QObject(parent) {}

template <class T>
void ShiftController::assign(T &field, const T &value)
{
    if (field == value) return;
    field = value;
    Q_EMIT changed();
}

void ShiftController::setShiftRunning(bool running) { assign(m_shiftRunning, running); }
void ShiftController::setLoading(bool loading) { assign(m_loading, loading); }
void ShiftController::setShiftStart(std::optional<qint64> us) { assign(m_shiftStart, us); }
void ShiftController::setShiftEnd(std::optional<qint64> us) { assign(m_shiftEnd, us); }
void ShiftController::setShiftId(std::optional<qint64> id) { assign(m_shiftId, id); }
