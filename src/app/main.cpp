#include "App.h"

int main(int argc, char **argv)
{
    App::startUp();
    App app(argc, argv, vtinst::AppConfig::fromEnvironment());
    return app.exec();
}
