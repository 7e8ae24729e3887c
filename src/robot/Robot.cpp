#include "Robot.h"

#include "Common.h"
#include "Platform.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {

QString noPortText()
{
    return Robot::tr("Couldn't find any tarnel port.");
}

QString failedText()
{
    return Robot::tr("Firmware upload has failed.");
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
    , m_portFinder(config.extraBoardPorts, config.extraBoardsFile)
    , m_writer(
          new BoardWriter(config.findFlashTool ? config.findFlashTool : &platform::flashToolProgram,
                          this))
{
    connect(m_writer, &BoardWriter::started, this, [this] {
        emit fwUpgradeInfo(vtinst::INFO, tr("Found connected Tarnel."));
    });
    connect(m_writer, &BoardWriter::progress, this, [this](int, int percent) {
        emit fwUpgradeInfo(vtinst::PROGRESS, QString::number(percent));
    });
    connect(m_writer, &BoardWriter::finished, this, &Robot::onWriteFinished);
    setFirmwareFilename(vtinst::binaryFilename(vtinst::TARNEL));
}

Robot::~Robot()
{
    // A running tool is ended now, while its reports can still be cut off.
    delete m_writer;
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
    return m_writer->isRunning();
}

void Robot::uploadFirmware()
{
    if (m_writer->isRunning()) {
        // A dropped file can ask for an upload while one runs; two tools on
        // one port would corrupt the flash.
        qWarning("An upload is already running; the new upload request is ignored.");
        return;
    }
    if (m_portName.isEmpty()) {
        emit fwUpgradeInfo(vtinst::ERROR, noPortReport(m_portFinder.notFoundAdvice()));
        return;
    }
    m_writer->start(m_portName, m_firmwareFilename);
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
    m_writer->setSilenceLimit(limit);
}

void Robot::onWriteFinished(const BoardWriter::Result &result)
{
    switch (result.outcome) {
    case BoardWriter::Verified:
    case BoardWriter::WrittenNotVerified:
        emit fwUpgradeInfo(vtinst::SUCCESS,
                           successReport(m_firmwareFilename,
                                         result.outcome == BoardWriter::Verified));
        break;
    case BoardWriter::Failed:
        // The technical side of the cause is for support, not for the screen.
        if (result.cause != FailureCause::Unknown)
            qInfo("%s", qUtf8Printable(FailureCause::logDetail(result.cause)));
        emit fwUpgradeInfo(vtinst::ERROR, failureReport(result.cause));
        break;
    case BoardWriter::ImageRefused:
        emit fwUpgradeInfo(vtinst::ERROR,
                           withNextStep(failedText(),
                                        tr("The file %1 is not an ESP32 firmware image: %2.")
                                            .arg(displayName(m_firmwareFilename),
                                                 result.imageProblem)));
        break;
    case BoardWriter::ToolNotStarted: {
        // The log is the only way to learn more; say where it is.
        const QString logFolder = QDir::toNativeSeparators(vtinst::appDataDir().absolutePath());
        emit fwUpgradeInfo(vtinst::ERROR,
                           tr("Failed to start upload process.\nSend run.log file to the "
                              "support.")
                               + QLatin1Char('\n')
                               + tr("run.log is in %1 (Ctrl+L opens it).").arg(logFolder));
        break;
    }
    case BoardWriter::Silenced:
    case BoardWriter::Cancelled:
        emit fwUpgradeInfo(vtinst::ERROR, failedText());
        break;
    }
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
    const QString uploaded = tr("Firmware has been uploaded successfully.");
    if (!verified)
        return uploaded;
    return withNextStep(uploaded,
                        tr("%1 was written and verified.").arg(displayName(firmwareFilename)));
}
