#pragma once
// The home screen: a busy indicator while HomeController checks the login,
// the registration and an unfinished card payment, unlocks with a PIN and
// opens the flavour's first screen in its place.
#include "shell/ui/Page.h"

class HomeController;

class Home : public Page {
    Q_OBJECT
public:
    explicit Home(QWidget *parent = nullptr);
    HomeController *controller() const { return m_controller; }

private:
    HomeController *m_controller;
};
