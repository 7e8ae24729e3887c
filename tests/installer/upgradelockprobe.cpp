// Takes the upgrade lock as a separate process, possibly as another user:
//   upgradelockprobe DATADIR FALLBACKDIR [hold]
// prints "OUTCOME PROBLEM PID HOST PATH" on one line; with "hold" keeps the
// lock until its standard input ends.
#include "UpgradeLock.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("VovezuvIzodedaro"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3)
        return 2;
    UpgradeLock lock(args.at(1), args.at(2));
    const UpgradeLock::Result result = lock.tryLock();
    QTextStream out(stdout);
    out << result.outcome << ' ' << result.problem << ' ' << result.pid << ' '
        << (result.host.isEmpty() ? QStringLiteral("-") : result.host) << ' ' << result.path
        << Qt::endl;
    if (args.value(3) == QLatin1String("hold")) {
        QFile in;
        if (in.open(stdin, QIODevice::ReadOnly))
            in.readAll();
    }
    return 0;
}
