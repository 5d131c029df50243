#pragma once
// One row of a sales-summary section: a category, product, hour, voided line
// or discount, with what it sold.
#include <QString>
#include <optional>

struct AdvancedReportMap {
    QString name;
    std::optional<QString> note;  // void reason or discount reason
    double amount = 0.0;
    double count = 0.0;
    double percentage = 0.0;        // category rows: share of the category total
    std::optional<QString> detail;  // void rows: staff name and time of the line
};
