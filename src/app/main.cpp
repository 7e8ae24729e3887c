#include "App.h"
#include "CommandLine.h"
#include "StationApp.h"

int main(int argc, char **argv)
{
    switch (CommandLine::modeOf(argc, argv)) {
    case CommandLine::Mode::Terminal:
        return CommandLine::run(argc, argv);
    case CommandLine::Mode::Station: {
        if (!App::startUp())
            return 1;
        StationApp app(argc, argv, vtinst::AppConfig::fromEnvironment());
        if (!app.start())
            return CommandLine::Refused;
        return app.exec();
    }
    case CommandLine::Mode::Window:
        break;
    }
    if (!App::startUp())
        return 1;
    App app(argc, argv, vtinst::AppConfig::fromEnvironment());
    return app.exec();
}
