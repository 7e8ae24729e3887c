#include "App.h"

int main(int argc, char **argv)
{
    if (!App::startUp())
        return 1;
    App app(argc, argv, vtinst::AppConfig::fromEnvironment());
    return app.exec();
}
