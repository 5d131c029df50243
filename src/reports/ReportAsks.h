#pragma once
// The report dialogs the screens register.
#include "reports/TerminalReportPrint.h"

#include <QString>
#include <functional>

// The advanced report dialog: a tick box per section, each change handed to
// `toggled` (setting key, new value) at once; "Close" answers true.
struct AdvancedReportAsk {
    static constexpr const char *name = "AdvancedReportDialog";
    ReportSections sections;
    std::function<void(const QString &, bool)> toggled;
    using Answer = bool;
};
