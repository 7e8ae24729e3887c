#include "StationRecord.h"

#include "Common.h"
#include "StationBoard.h"

#include <QFile>
#include <QStringList>

StationRecord::StationRecord(const QString &kind)
    : m_kind(kind)
    , m_started(QDateTime::currentDateTime())
{}

QString StationRecord::header()
{
    return QStringLiteral("time,location,USB path,bridge serial,MAC,firmware file,firmware "
                          "SHA-256,result,cause,seconds\n");
}

QString StationRecord::csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString StationRecord::causeName(const StationBoard &board)
{
    if (board.state != StationBoard::Failed)
        return QString();
    switch (board.outcome) {
    case BoardWriter::Verified:
    case BoardWriter::Failed:
        break;
    case BoardWriter::WrittenNotVerified:
        return QStringLiteral("not verified");
    case BoardWriter::ImageRefused:
        return QStringLiteral("not an ESP32 firmware image");
    case BoardWriter::ToolNotStarted:
        return QStringLiteral("esptool did not start");
    case BoardWriter::Silenced:
        return QStringLiteral("esptool stopped answering");
    case BoardWriter::Cancelled:
        return QStringLiteral("stopped");
    }
    switch (board.cause) {
    case FailureCause::Unknown:
        break;
    case FailureCause::PortPermissionDenied:
        return QStringLiteral("port permission denied");
    case FailureCause::PortBusy:
        return QStringLiteral("port busy");
    case FailureCause::BoardNotAnswering:
        return QStringLiteral("board not answering");
    case FailureCause::ConnectionLost:
        return QStringLiteral("connection lost");
    case FailureCause::NotAnEsp32:
        return QStringLiteral("not an ESP32");
    case FailureCause::FlashTooSmall:
        return QStringLiteral("flash too small");
    case FailureCause::NotVerified:
        return QStringLiteral("not verified");
    case FailureCause::ToolCrashed:
        return QStringLiteral("esptool stopped unexpectedly");
    case FailureCause::PortGone:
        return QStringLiteral("port gone");
    }
    return QStringLiteral("esptool failed");
}

bool StationRecord::open()
{
    if (!m_filePath.isEmpty())
        return true;
    const QString stem = QStringLiteral("record-%1-%2")
                             .arg(m_kind, m_started.toString(QStringLiteral("yyyyMMdd-HHmmss")));
    // Two runs started in the same second each keep a file of their own.
    for (int n = 1; n < 100; ++n) {
        const QString name = stem + (n == 1 ? QString() : QStringLiteral("-%1").arg(n))
                             + QStringLiteral(".csv");
        const QString path = vtinst::appDataDir().filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file.write(header().toUtf8());
            m_filePath = path;
            qInfo("Recording this run's writes in %s", qUtf8Printable(path));
            return true;
        }
        if (!file.exists())
            break;
    }
    qWarning("Couldn't create a record file in the data directory.");
    return false;
}

void StationRecord::add(const StationBoard &board,
                        const QString &firmwareFile,
                        const QByteArray &firmwareSha256,
                        double seconds)
{
    if (!open())
        return;
    const QStringList fields = {
        QDateTime::currentDateTime().toString(Qt::ISODate),
        board.location,
        board.usbPath,
        board.serialNumber,
        board.mac,
        firmwareFile,
        QString::fromLatin1(firmwareSha256.toHex()),
        board.state == StationBoard::Verified ? QStringLiteral("verified")
                                              : QStringLiteral("failed"),
        causeName(board),
        QString::number(seconds, 'f', 1),
    };
    QStringList row;
    for (const QString &field : fields)
        row.append(csvField(field));
    // One unbuffered append per row: a row is never left half-written.
    QFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)
        || file.write((row.join(QLatin1Char(',')) + QLatin1Char('\n')).toUtf8()) < 0)
        qWarning("Couldn't write to the record %s", qUtf8Printable(m_filePath));
}

QString StationRecord::filePath() const
{
    return m_filePath;
}
