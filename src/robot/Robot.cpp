#include "Robot.h"

#include "Platform.h"
#include "ProgressParser.h"

#include <QDebug>
#include <QSerialPortInfo>
#include <QStringList>
#include <QTimer>

namespace {

constexpr quint16 tarnelVendorId = 0x0403;
constexpr quint16 tarnelProductId = 0x6015;

// Flashing never goes this long without output; a tool this quiet waits
// for a board that stopped answering.
constexpr std::chrono::milliseconds defaultSilenceLimit = std::chrono::minutes(3);

const char simulatedBoardVariable[] = "VTINST_SIMULATED_BOARD";

} // namespace

Robot::Robot(QObject *parent)
    : QObject(parent)
    , m_portSource(&Robot::systemPorts)
    , m_silenceTimer(new QTimer(this))
{
    m_silenceTimer->setSingleShot(true);
    m_silenceTimer->setInterval(defaultSilenceLimit);
    connect(m_silenceTimer, &QTimer::timeout, this, &Robot::onSilence);
    setFirmwareFilename(vtinst::binaryFilename(vtinst::TARNEL));
}

Robot::~Robot()
{
    // A tool still running at exit is ended here, while its handlers can
    // be cut off; its finish must not reach a half-destroyed Robot.
    if (m_process) {
        m_process->disconnect();
        m_process->kill();
        m_process->waitForFinished();
        delete m_process;
    }
}

void Robot::findPort()
{
    if (!m_portName.isEmpty())
        m_portName.clear();
    qInfo("Looking for a connected Tarnel.");
    const QList<PortInfo> ports = m_portSource();
    for (const PortInfo &port : ports) {
        if (port.vendorId == tarnelVendorId && port.productId == tarnelProductId) {
            qInfo("Found Tarnel port: %s", port.systemLocation.toUtf8().constData());
            m_portName = port.systemLocation;
            return;
        }
    }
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
    return !m_process.isNull();
}

void Robot::uploadFirmware()
{
    if (m_process) {
        // A dropped file can ask for an upload while one runs; two tools on
        // one port would corrupt the flash.
        qWarning("An upload is already running; the new upload request is ignored.");
        return;
    }
    if (m_portName.isEmpty()) {
        emit fwUpgradeInfo(vtinst::ERROR, QStringLiteral("Couldn't find any tarnel port."));
        return;
    }
    emit fwUpgradeInfo(vtinst::INFO, QStringLiteral("Found connected Tarnel."));

    const QString program = platform::flashToolProgram();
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

    auto *process = new QProcess(this);
    m_process = process;
    m_silenced = false;
    qInfo() << "Starting process: " << program << arguments;

    connect(process, &QProcess::finished, process, [this, process](int exitCode) {
        onProcessFinished(process, exitCode);
    });
    connect(process,
            &QProcess::errorOccurred,
            process,
            [this, process](QProcess::ProcessError error) { onProcessError(process, error); });
    connect(process, &QIODevice::readyRead, process, [this, process] { readOutput(process); });
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setReadChannel(QProcess::StandardOutput);

    m_silenceTimer->start();
    process->start(program, arguments, QIODevice::ReadWrite);
}

void Robot::setPortSource(PortSource source)
{
    m_portSource = std::move(source);
}

void Robot::setSilenceLimit(std::chrono::milliseconds limit)
{
    m_silenceTimer->setInterval(limit);
}

QList<Robot::PortInfo> Robot::systemPorts()
{
    QList<PortInfo> ports;
    const QList<QSerialPortInfo> available = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : available)
        ports.append({info.vendorIdentifier(), info.productIdentifier(), info.systemLocation()});
    return withSimulatedBoard(ports);
}

QList<Robot::PortInfo> Robot::withSimulatedBoard(QList<PortInfo> ports)
{
    const QString location = qEnvironmentVariable(simulatedBoardVariable);
    if (location.isEmpty())
        return ports;
    qWarning("Using the simulated board at %s from %s.",
             location.toUtf8().constData(),
             simulatedBoardVariable);
    ports.append({tarnelVendorId, tarnelProductId, location});
    return ports;
}

void Robot::readOutput(QProcess *process)
{
    // Any output, even part of a line, shows that the tool is alive.
    if (!m_silenced)
        m_silenceTimer->start();
    while (process->canReadLine()) {
        const QByteArray line = process->readLine();
        qDebug() << line;
        if (const std::optional<QString> progress = parseProgressLine(line))
            emit fwUpgradeInfo(vtinst::PROGRESS, *progress);
    }
}

void Robot::onProcessFinished(QProcess *process, int exitCode)
{
    qDebug() << "Process finished with exit code " << exitCode;
    const bool silenced = m_silenced;
    releaseProcess(process);
    // The silence limit has already reported this upload.
    if (silenced)
        return;
    if (exitCode == 0)
        emit fwUpgradeInfo(vtinst::SUCCESS,
                           QStringLiteral("Firmware has been uploaded successfully."));
    else
        emit fwUpgradeInfo(vtinst::ERROR, QStringLiteral("Firmware upload has failed."));
}

void Robot::onProcessError(QProcess *process, QProcess::ProcessError error)
{
    qCritical() << error;
    if (!m_silenced) {
        emit fwUpgradeInfo(
            vtinst::ERROR,
            QStringLiteral("Failed to start upload process.\nSend run.log file to the support."));
    }
    // Only a tool that never started has no finish to follow.
    if (error == QProcess::FailedToStart)
        releaseProcess(process);
}

void Robot::onSilence()
{
    if (!m_process)
        return;
    const double seconds = m_silenceTimer->intervalAsDuration().count() / 1000.0;
    qWarning("The flashing tool has printed nothing for %s seconds; ending it.",
             qPrintable(QString::number(seconds)));
    m_silenced = true;
    m_process->kill();
    emit fwUpgradeInfo(vtinst::ERROR, QStringLiteral("Firmware upload has failed."));
}

void Robot::releaseProcess(QProcess *process)
{
    if (process == m_process) {
        m_silenceTimer->stop();
        m_process = nullptr;
    }
    process->deleteLater();
}
