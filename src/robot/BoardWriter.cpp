#include "BoardWriter.h"

#include "Common.h"
#include "FirmwareImage.h"
#include "Platform.h"
#include "ProgressParser.h"
#include "ToolRun.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryFile>

#include <algorithm>

namespace {

// esptool 4 and 5 print the board's MAC address once, after connecting.
std::optional<QString> macOfLine(const QString &line)
{
    static const QRegularExpression pattern(
        QStringLiteral("^MAC:\\s+((?:[0-9a-fA-F]{2}:){5}[0-9a-fA-F]{2})\\s*$"));
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toLower();
}

// A misbehaving tool may print any text where the percentage belongs.
std::optional<int> percentOf(const QString &text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (ok)
        return int(std::clamp<qlonglong>(value, 0, 100));
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (digits.match(text).hasMatch())
        return 100;
    return std::nullopt;
}

} // namespace

BoardWriter::BoardWriter(std::function<QString()> findFlashTool, QObject *parent)
    : QObject(parent)
    , m_findFlashTool(std::move(findFlashTool))
    , m_toolRun(new ToolRun(this))
{
    qRegisterMetaType<BoardWriter::Result>();
    connect(m_toolRun, &ToolRun::lineRead, this, &BoardWriter::onLine);
    connect(m_toolRun, &ToolRun::failedToStart, this, [this] { finish(ToolNotStarted); });
    connect(m_toolRun, &ToolRun::finished, this, &BoardWriter::onFinished);
    connect(m_toolRun, &ToolRun::silenced, this, [this] { finish(Silenced); });
    connect(m_toolRun, &ToolRun::cancelled, this, [this] { finish(Cancelled); });
}

BoardWriter::~BoardWriter()
{
    // A running tool is ended now, while its reports can still be cut off.
    delete m_toolRun;
}

bool BoardWriter::start(const QString &port, const QString &firmwareFile)
{
    if (m_toolRun->isRunning()) {
        qWarning("%s: a write is already running; the new one is refused.", qUtf8Printable(m_port));
        return false;
    }
    m_port = port;
    m_result = Result();
    m_imageIndex = 0;
    m_completed = false;
    m_fatalError = false;
    m_clock.start();
    m_toolRun->setLogLabel(port);

    // The board boots nothing but a whole application image; anything else
    // written at 0x10000 is only found out there.
    QByteArray image;
    // The file's kind and size first: a device or a pipe is never opened.
    m_result.imageProblem = vtinst::firmwareImage::readFile(firmwareFile, &image);
    if (!m_result.imageProblem.isEmpty()) {
        qWarning() << qUtf8Printable(port) << "Refusing to write" << firmwareFile << "-"
                   << m_result.imageProblem;
        finish(ImageRefused);
        return true;
    }
    const QString copy = writeCopy(image);
    // The megabyte read is done with; the heap would keep it for the whole write.
    image = QByteArray();
    platform::releaseFreedMemory();
    if (copy.isEmpty()) {
        finish(Failed);
        return true;
    }
    qInfo() << qUtf8Printable(port) << "Writing" << firmwareFile << "from its checked copy" << copy;
    emit started();

    const QStringList arguments = {
        QStringLiteral("--chip"),       QStringLiteral("esp32"),
        QStringLiteral("--port"),       port,
        QStringLiteral("--baud"),       QStringLiteral("921600"),
        QStringLiteral("--before"),     QStringLiteral("default_reset"),
        QStringLiteral("--after"),      QStringLiteral("hard_reset"),
        QStringLiteral("write_flash"),  QStringLiteral("-z"),
        QStringLiteral("--flash_mode"), QStringLiteral("qio"),
        QStringLiteral("--flash_freq"), QStringLiteral("80m"),
        QStringLiteral("--flash_size"), QStringLiteral("detect"),
        QStringLiteral("0xe000"),       QStringLiteral("boot_app0.bin"),
        QStringLiteral("0x1000"),       QStringLiteral("bootloader_qio_80m.bin"),
        QStringLiteral("0x8000"),       QStringLiteral("VantorApp.ino.partitions.bin"),
        QStringLiteral("0x10000"),      copy,
    };
    m_toolRun->start(m_findFlashTool(), arguments);
    return true;
}

void BoardWriter::cancel()
{
    m_toolRun->cancel();
}

bool BoardWriter::isRunning() const
{
    return m_toolRun->isRunning();
}

void BoardWriter::setSilenceLimit(std::chrono::milliseconds limit)
{
    m_toolRun->setSilenceLimit(limit);
}

void BoardWriter::onLine(const QByteArray &line)
{
    emit lineRead(line);
    if (const std::optional<QString> text = parseProgressLine(line)) {
        if (const std::optional<int> percent = percentOf(*text))
            emit progress(m_imageIndex, *percent);
        return;
    }
    const QString text = QString::fromUtf8(line).trimmed();
    // Each image ends with a line "Wrote N bytes ..."; the next one starts after it.
    if (text.startsWith(QLatin1String("Wrote ")))
        m_imageIndex = std::min(m_imageIndex + 1, imageCount - 1);
    if (text == QLatin1String("Hash of data verified."))
        ++m_result.verifiedImages;
    if (text == QLatin1String("Hash of data verified.") || text == QLatin1String("Leaving...")
        || text.startsWith(QLatin1String("Hard resetting via RTS pin")))
        m_completed = true;
    if (text.startsWith(QLatin1String("A fatal error occurred")))
        m_fatalError = true;
    if (m_result.mac.isEmpty()) {
        if (const std::optional<QString> mac = macOfLine(text)) {
            m_result.mac = *mac;
            emit macRead(m_result.mac);
        }
    }
    if (m_result.cause == FailureCause::Unknown)
        m_result.cause = FailureCause::ofLine(text);
}

void BoardWriter::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    // A crash says nothing of the board: whatever the tool printed before,
    // it did not get to the end.
    if (exitStatus == QProcess::CrashExit) {
        m_result.cause = FailureCause::ToolCrashed;
        finish(Failed);
        return;
    }
    // Only the tool's own completion lines show a write that went through;
    // an exit code alone may lie.
    if (exitCode != 0 || m_fatalError || !m_completed)
        finish(Failed);
    else
        finish(m_result.verifiedImages == imageCount ? Verified : WrittenNotVerified);
}

QString BoardWriter::writeCopy(const QByteArray &image)
{
    delete m_copy;
    // Unique for every write, so that writers side by side never share one.
    m_copy = new QTemporaryFile(vtinst::appDataDir().filePath(
                                    QStringLiteral("firmware-copy-XXXXXX.bin")),
                                this);
    if (!m_copy->open() || m_copy->write(image) != image.size() || !m_copy->flush()) {
        qWarning() << qUtf8Printable(m_port)
                   << "Couldn't write the firmware's copy in the data directory:"
                   << m_copy->errorString();
        delete m_copy;
        m_copy = nullptr;
        return QString();
    }
    m_copy->close();
    // Readable by all, as the other images in the data directory are.
    m_copy->setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                           | QFile::ReadOther);
    return m_copy->fileName();
}

void BoardWriter::finish(Outcome outcome)
{
    delete m_copy;
    m_copy = nullptr;
    m_result.outcome = outcome;
    m_result.elapsed = std::chrono::milliseconds(m_clock.elapsed());
    emit finished(m_result);
}
