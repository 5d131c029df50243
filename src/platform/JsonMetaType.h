#pragma once
// The JSON value as a Qt metatype, declared once for every signal and test
// table that carries it: Qt refuses a second declaration in one program.
#include <QMetaType>
#include <nlohmann/json.hpp>

Q_DECLARE_METATYPE(nlohmann::ordered_json)
