#include "Robot.h"

#include "Common.h"
#include "FirmwareImage.h"
#include "Platform.h"
#include "ProgressParser.h"
#include "ToolRun.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// esptool writes boot_app0, the bootloader, the partition table and the
// application, and verifies each.
constexpr int imageCount = 4;

QString noPortText()
{
    return QStringLiteral("Couldn't find any tarnel port.");
}

QString failedText()
{
    return QStringLiteral("Firmware upload has failed.");
}

QString withNextStep(const QString &text, const QString &nextStep)
{
    return nextStep.isEmpty() ? text : text + QLatin1Char('\n') + nextStep;
}

// The file's name as the user knows it, printable.
QString displayName(const QString &path)
{
    QString name = QFileInfo(path).fileName();
    if (name.isEmpty())
        name = path;
    return name.replace(QChar(0), QChar::ReplacementCharacter);
}

} // namespace

Robot::Robot(QObject *parent, const vtinst::AppConfig &config)
    : QObject(parent)
    , m_portFinder(config.extraBoardPort)
    , m_findFlashTool(config.findFlashTool ? config.findFlashTool : &platform::flashToolProgram)
    , m_toolRun(new ToolRun(this))
{
    connect(m_toolRun, &ToolRun::lineRead, this, &Robot::onToolLine);
    connect(m_toolRun, &ToolRun::errorOccurred, this, &Robot::onToolError);
    connect(m_toolRun, &ToolRun::finished, this, &Robot::onToolFinished);
    connect(m_toolRun, &ToolRun::silenced, this, &Robot::onToolSilenced);
    setFirmwareFilename(vtinst::binaryFilename(vtinst::TARNEL));
}

Robot::~Robot()
{
    // A running tool is ended now, while its reports can still be cut off.
    delete m_toolRun;
}

void Robot::findPort()
{
    m_portName = m_portFinder.find();
}

void Robot::setFirmwareFilename(QString filename)
{
    m_firmwareFilename = vtinst::toAbsolutePath(filename);
    qInfo() << "Changed robot's firmware to: " << m_firmwareFilename;
    emit fwFilenameChanged(m_firmwareFilename);
}

void Robot::changeFirmware(vtinst::BinaryVersion version)
{
    switch (version) {
    case vtinst::MORVANE:
    case vtinst::TILSOR:
    case vtinst::PERILO:
        m_firmwareFilename = vtinst::binaryFilename(version);
        break;
    default:
        m_firmwareFilename = vtinst::binaryFilename(vtinst::TARNEL);
        break;
    }
    qDebug() << "Firmware chosen to be " << m_firmwareFilename;
    emit fwFilenameChanged(m_firmwareFilename);
}

bool Robot::isUploading() const
{
    return m_toolRun->isRunning();
}

void Robot::uploadFirmware()
{
    if (m_toolRun->isRunning()) {
        // A dropped file can ask for an upload while one runs; two tools on
        // one port would corrupt the flash.
        qWarning("An upload is already running; the new upload request is ignored.");
        return;
    }
    if (m_portName.isEmpty()) {
        emit fwUpgradeInfo(vtinst::ERROR, noPortReport(m_portFinder.notFoundAdvice()));
        return;
    }
    // The board boots nothing but a whole application image; anything else
    // written at 0x10000 is only found out there.
    const QString problem = vtinst::firmwareImage::fileProblem(m_firmwareFilename);
    if (!problem.isEmpty()) {
        qWarning() << "Refusing to write" << m_firmwareFilename << "-" << problem;
        emit fwUpgradeInfo(vtinst::ERROR,
                           withNextStep(failedText(),
                                        QStringLiteral(
                                            "The file %1 is not an ESP32 firmware image: %2.")
                                            .arg(displayName(m_firmwareFilename), problem)));
        return;
    }
    emit fwUpgradeInfo(vtinst::INFO, QStringLiteral("Found connected Tarnel."));

    const QStringList arguments = {
        QStringLiteral("--chip"),       QStringLiteral("esp32"),
        QStringLiteral("--port"),       m_portName,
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
        QStringLiteral("0x10000"),      m_firmwareFilename,
    };
    m_failureCause = FailureCause::Unknown;
    m_verifiedImages = 0;
    m_toolRun->start(m_findFlashTool(), arguments);
}

void Robot::setPortSource(PortSource source)
{
    m_portFinder.setPortSource(std::move(source));
}

void Robot::setSysfsRoot(const QString &root)
{
    m_portFinder.setSysfsRoot(root);
}

void Robot::setSilenceLimit(std::chrono::milliseconds limit)
{
    m_toolRun->setSilenceLimit(limit);
}

void Robot::onToolLine(const QByteArray &line)
{
    if (const std::optional<QString> progress = parseProgressLine(line)) {
        emit fwUpgradeInfo(vtinst::PROGRESS, *progress);
        return;
    }
    const QString text = QString::fromUtf8(line);
    if (text.trimmed() == QLatin1String("Hash of data verified."))
        ++m_verifiedImages;
    if (m_failureCause == FailureCause::Unknown)
        m_failureCause = FailureCause::ofLine(text);
}

void Robot::onToolError(QProcess::ProcessError)
{
    // The log is the only way to learn more; say where it is.
    const QString logFolder = QDir::toNativeSeparators(vtinst::appDataDir().absolutePath());
    emit fwUpgradeInfo(vtinst::ERROR,
                       QStringLiteral("Failed to start upload process.\nSend run.log file to "
                                      "the support.\nrun.log is in %1 (Ctrl+L opens it).")
                           .arg(logFolder));
}

void Robot::onToolFinished(int exitCode)
{
    if (exitCode != 0)
        emit fwUpgradeInfo(vtinst::ERROR, failureReport(m_failureCause));
    else
        emit fwUpgradeInfo(vtinst::SUCCESS,
                           successReport(m_firmwareFilename, m_verifiedImages == imageCount));
}

QString Robot::noPortReport(const QString &advice)
{
    return withNextStep(noPortText(), advice);
}

QString Robot::failureReport(FailureCause::Cause cause)
{
    return withNextStep(failedText(), FailureCause::nextStep(cause));
}

QString Robot::successReport(const QString &firmwareFilename, bool verified)
{
    const QString uploaded = QStringLiteral("Firmware has been uploaded successfully.");
    if (!verified)
        return uploaded;
    return withNextStep(
        uploaded, QStringLiteral("%1 was written and verified.").arg(displayName(firmwareFilename)));
}

void Robot::onToolSilenced()
{
    emit fwUpgradeInfo(vtinst::ERROR, failedText());
}
