#include "BoardSim.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

BoardSim::BoardSim(QObject *parent)
    : QObject(parent)
{}

BoardSim::~BoardSim()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool BoardSim::start(const QString &flashFile, const QStringList &extraArguments)
{
    m_process.start(QStringLiteral(VTINST_BOARD_SIM_PATH),
                    QStringList{"--port", "0", "--flash", flashFile, "--once"} + extraArguments);
    if (!m_process.waitForStarted())
        return false;
    static const QRegularExpression listening(
        QStringLiteral("^listening on 127\\.0\\.0\\.1:(\\d+)"));
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (m_process.canReadLine()) {
            const QRegularExpressionMatch match = listening.match(
                QString::fromLatin1(m_process.readLine()));
            if (!match.hasMatch())
                return false;
            m_port = match.captured(1).toUShort();
            return true;
        }
        if (!m_process.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    return false;
}

QString BoardSim::portUrl() const
{
    return QStringLiteral("socket://127.0.0.1:%1").arg(m_port);
}

bool BoardSim::waitForExit(int msecs)
{
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(msecs))
        return false;
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

void BoardSim::kill()
{
    m_process.kill();
    m_process.waitForFinished();
}

QByteArray BoardSim::log()
{
    m_log += m_process.readAllStandardError();
    return m_log;
}
