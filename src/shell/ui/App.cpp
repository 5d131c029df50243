#include "shell/ui/App.h"

#include <QWidget>

App::App(const QWidget *widget) : _width(widget ? widget->window()->width() / 100.0 : 0.0) {}

App::App(double logicalWidth) : _width(logicalWidth / 100.0) {}
