#pragma once
// The terminal's entry: fixes the build flavour, prepares everything the
// screens rely on, and runs the event loop. Returns the process exit code.
int runTerminal(int argc, char *argv[]);

// Everything runTerminal does once the event loop runs: the settings and the
// store, the single-instance guard, the flavour, the controllers and the
// window. The road tests run it in their own process.
#include <QCoro/QCoroTask>
class SingleInstance;
QCoro::Task<void> launchPrecheck(SingleInstance *guard);

// The stored "SELECTED_FLAVOR" replaces the build flavour when it names one
// exactly; any other text keeps the build flavour (and is logged).
void applyStoredFlavour();

// Where an application asset (e.g. "assets/ca/lets-encrypt-r3.pem") lies in this
// installation; empty when it is not there.
#include <QString>
QString assetPath(const QString &relative);
