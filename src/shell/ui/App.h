#pragma once
// The screen-size utility.
class QWidget;

// One hundredth of the window's logical width, read once when made: a screen
// makes a new App each time it lays itself out.
class App {
public:
    explicit App(const QWidget *widget);  // the widget's window
    explicit App(double logicalWidth);

    // `percent` percent of the window's logical width.
    double appWidth(double percent) const { return _width * percent; }

private:
    double _width;
};
