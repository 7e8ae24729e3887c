// Logs through the program's handler as fast as it can: the records of two
// of these running at once must all reach run.log whole.
#include "MessageHandler.h"

#include <QCoreApplication>
#include <QStandardPaths>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("VovezuvIzodedaro"));
    if (argc != 3)
        return 2;
    const QByteArray tag = argv[1];
    const int count = QByteArray(argv[2]).toInt();
    const QByteArray filler(20000, 'x');
    qInstallMessageHandler(messageHandler);
    for (int i = 0; i < count; ++i)
        qInfo("%s %d %s", tag.constData(), i, filler.constData());
    return 0;
}
