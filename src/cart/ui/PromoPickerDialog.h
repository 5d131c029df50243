#pragma once
// The promotion picker as the widget dialog host draws it for
// DialogKind::PromoPicker: the request's message above one outlined button per
// label of `buttons`. A tap beside it dismisses it.
#include "shell/DialogHost.h"

class CardDialog;
struct RouteOptions;

namespace PromoPickerDialog {
CardDialog *build(const DialogRequest &request, RouteOptions *options);
}
