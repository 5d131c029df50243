#pragma once
// "Advanced Report": which sections of the sales summary the terminal report
// shows and prints, one tick box each, stored as it is ticked.
#include "reports/ReportAsks.h"

class QDialog;
struct RouteOptions;

namespace AdvancedReportDialog {
QDialog *build(const AdvancedReportAsk &ask, RouteOptions *options);
}
