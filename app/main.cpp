#include "CStereonApp.h"

int main(int argc, char** argv) {
    CStereonApp app(argc, argv);
    if (!app.InitInstance()) return 1;
    return app.exec();
}
