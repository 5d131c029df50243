#pragma once
// A made-up day of tickets in the shape of a wake-up payload ({"tickets",
// "order", "payment_records", "order_modifiers"}, the records in their relay
// keys), seeded so that every run and every machine gets the same text.
// Product names and notes carry accents, CJK and emoji, as real menus do.
#include <QtGlobal>
#include <nlohmann/json.hpp>

// Adds tickets until the JSON text reaches `bytes` (UTF-8).
nlohmann::ordered_json wakeUpPayload(qsizetype bytes, quint32 seed = 17);
