#include "App.h"

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("VovezuvIzodedaro"));
    QCoreApplication::setApplicationVersion(QStringLiteral("0.4.2"));
    App::setupLocalData();
    App::setupLogging();
    App app(argc, argv);
    return app.exec();
}
