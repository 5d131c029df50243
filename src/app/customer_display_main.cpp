#include "customer_display/ui/MyApp.h"

int main(int argc, char *argv[]) { return customer_display::MyApp::run(argc, argv); }
