#include "Station.h"

#include "BoardWriter.h"
#include "Common.h"
#include "FirmwareImage.h"
#include "Installer.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

Station::Station(QObject *parent, const vtinst::AppConfig &config, const QString &recordKind)
    : QObject(parent)
    , m_config(config)
    , m_portFinder(config.extraBoardPorts, config.extraBoardsFile)
    , m_pollTimer(new QTimer(this))
    , m_autoStartTimer(new QTimer(this))
    , m_pumpTimer(new QTimer(this))
    , m_firmware(vtinst::binaryFilename(vtinst::TARNEL))
    , m_record(recordKind)
{
    m_pollTimer->setInterval(pollIntervalMs);
    connect(m_pollTimer, &QTimer::timeout, this, &Station::poll);
    m_autoStartTimer->setSingleShot(true);
    connect(m_autoStartTimer, &QTimer::timeout, this, &Station::autoStartDue);
    m_pumpTimer->setSingleShot(true);
    m_pumpTimer->setInterval(startSpacingMs);
    connect(m_pumpTimer, &QTimer::timeout, this, &Station::pump);
}

Station::~Station()
{
    if (busyCount() > 0)
        qWarning("The station is closing; %d boards being written or queued are stopped.",
                 busyCount());
}

void Station::setFirmware(const QString &fileName)
{
    m_firmware = fileName;
    qInfo() << "Station firmware:" << fileName;
    // Checked now rather than when the writes start.
    checkedFirmware();
}

QString Station::firmware() const
{
    return m_firmware;
}

QString Station::firmwareProblem() const
{
    return checkedFirmware().problem;
}

const Station::CheckedFirmware &Station::checkedFirmware() const
{
    // Checking and hashing a 1 MiB image takes the event loop several
    // milliseconds; a file that has not changed is not read again.
    const QFileInfo info(m_firmware);
    const QDateTime modified = info.lastModified();
    if (m_checked.path != info.absoluteFilePath() || m_checked.size != info.size()
        || m_checked.modified != modified || !info.exists()) {
        m_checked.path = info.absoluteFilePath();
        m_checked.size = info.size();
        m_checked.modified = modified;
        // One read for the check and the record's SHA-256.
        QByteArray data;
        m_checked.problem = vtinst::firmwareImage::readFile(m_firmware, &data);
        m_checked.sha256 = m_checked.problem.isEmpty()
                               ? QCryptographicHash::hash(data, QCryptographicHash::Sha256)
                               : QByteArray();
    }
    return m_checked;
}

void Station::setLimit(int limit)
{
    m_limit = std::max(1, limit);
    pump();
}

int Station::limit() const
{
    return m_limit;
}

void Station::setAutoStart(bool on)
{
    m_autoStart = on;
    autoStartDue();
}

bool Station::autoStart() const
{
    return m_autoStart;
}

void Station::startPolling()
{
    checkedFirmware();
    poll();
    m_pollTimer->start();
}

void Station::setPortSource(BoardPortFinder::PortSource source)
{
    m_portFinder.setPortSource(std::move(source));
}

void Station::poll()
{
    const QList<BoardPortFinder::PortInfo> ports = m_portFinder.boards();
    QStringList present;
    for (const BoardPortFinder::PortInfo &port : ports) {
        const QString &location = port.systemLocation;
        present.append(location);
        auto it = m_entries.find(location);
        if (it == m_entries.end()) {
            Entry entry;
            entry.board.location = location;
            entry.board.usbPath = port.usbPath;
            entry.board.serialNumber = port.serialNumber;
            entry.presentFor.start();
            m_entries.insert(location, entry);
            m_order.append(location);
            qInfo("Board found at %s (USB %s, serial %s).",
                  qUtf8Printable(location),
                  qUtf8Printable(port.usbPath),
                  qUtf8Printable(port.serialNumber));
            emit boardAdded(location);
            emit countsChanged();
        } else if (!it->board.present && it->board.state == StationBoard::Writing) {
            // Back before its write ended; the write decides what it is.
            it->board.present = true;
        } else if (!it->board.present) {
            // Plugged in again, perhaps another board: it starts afresh.
            it->board = StationBoard();
            it->board.location = location;
            it->board.usbPath = port.usbPath;
            it->board.serialNumber = port.serialNumber;
            it->presentFor.start();
            qInfo("Board plugged in again at %s.", qUtf8Printable(location));
            changed(location);
        }
    }
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        StationBoard &board = it->board;
        if (!board.present || present.contains(board.location))
            continue;
        board.present = false;
        qInfo("Board at %s unplugged.", qUtf8Printable(board.location));
        // A write in progress ends by itself, as a lost connection.
        if (board.state == StationBoard::Writing)
            continue;
        m_queue.removeAll(board.location);
        board.state = StationBoard::Unplugged;
        changed(board.location);
    }
    autoStartDue();
}

void Station::autoStartDue()
{
    if (!m_autoStart)
        return;
    qint64 nextDueMs = -1;
    QStringList due;
    for (const QString &location : std::as_const(m_order)) {
        const Entry &entry = m_entries[location];
        if (entry.board.state != StationBoard::Waiting || !entry.board.present)
            continue;
        const qint64 left = autoStartDelayMs - entry.presentFor.elapsed();
        if (left <= 0)
            due.append(location);
        else if (nextDueMs < 0 || left < nextDueMs)
            nextDueMs = left;
    }
    if (nextDueMs >= 0)
        m_autoStartTimer->start(int(nextDueMs));
    if (!due.isEmpty())
        write(due);
}

QStringList Station::presentIn(StationBoard::State state) const
{
    QStringList locations;
    for (const QString &location : std::as_const(m_order)) {
        const auto it = m_entries.constFind(location);
        if (it != m_entries.cend() && it->board.present && it->board.state == state)
            locations.append(location);
    }
    return locations;
}

Station::Refusal Station::writeAll()
{
    return write(presentIn(StationBoard::Waiting));
}

Station::Refusal Station::writeAgain(const QString &location)
{
    return write({location});
}

Station::Refusal Station::writeFailedAgain()
{
    return write(presentIn(StationBoard::Failed));
}

Station::Refusal Station::write(const QStringList &locations)
{
    QStringList chosen;
    for (const QString &location : locations) {
        const auto it = m_entries.constFind(location);
        if (it == m_entries.cend() || !it->board.present)
            continue;
        if (it->board.state == StationBoard::Writing || it->board.state == StationBoard::Queued)
            continue;
        chosen.append(location);
    }
    if (chosen.isEmpty())
        return NoBoard;
    const QString problem = firmwareProblem();
    if (!problem.isEmpty()) {
        qWarning() << "Refusing to write" << m_firmware << "-" << problem;
        return NotAnImage;
    }
    if (!takeLock())
        return LockHeld;
    // Each board's record names the file it got.
    const QByteArray sha256 = checkedFirmware().sha256;
    for (const QString &location : std::as_const(chosen)) {
        Entry &entry = m_entries[location];
        entry.firmware = m_firmware;
        entry.firmwareSha256 = sha256;
        m_queue.append(location);
        setState(entry, StationBoard::Queued);
    }
    pump();
    return NotRefused;
}

void Station::stopAll()
{
    const QStringList queued = m_queue;
    m_queue.clear();
    for (const QString &location : queued)
        setState(m_entries[location], StationBoard::Waiting);
    // Each cancelled write reports its end, and the last one makes the station idle.
    for (Entry &entry : m_entries) {
        if (entry.writer)
            entry.writer->cancel();
    }
    if (busyCount() == 0)
        releaseLockWhenIdle();
}

bool Station::takeLock()
{
    if (!m_lock)
        m_lock = std::make_unique<UpgradeLock>(vtinst::appDataDir().path());
    const bool wasLocked = m_lock->isLocked();
    m_lockResult = m_lock->tryLock();
    if (!wasLocked)
        Installer::logLockResult(m_lockResult);
    return m_lockResult.outcome == UpgradeLock::ACQUIRED;
}

UpgradeLock::Result Station::lockResult() const
{
    return m_lockResult;
}

bool Station::canLock()
{
    if (busyCount() > 0)
        return true;
    const bool taken = takeLock();
    m_lock->unlock();
    return taken;
}

void Station::releaseLockWhenIdle()
{
    if (busyCount() > 0)
        return;
    if (m_lock)
        m_lock->unlock();
    emit idle();
}

void Station::pump()
{
    if (m_queue.isEmpty() || count(StationBoard::Writing) >= m_limit)
        return;
    startWrite(m_entries[m_queue.takeFirst()]);
    // One start at a time: each checks the image and starts esptool, whose
    // Python start-up takes a core for a while; started all at once, they
    // held the event loop for most of a second on two cores.
    if (!m_queue.isEmpty() && !m_pumpTimer->isActive())
        m_pumpTimer->start();
}

void Station::startWrite(Entry &entry)
{
    StationBoard &board = entry.board;
    const QString location = board.location;
    board.mac.clear();
    board.imageIndex = 0;
    board.percent = 0;
    board.outcome = BoardWriter::Verified;
    board.cause = FailureCause::Unknown;
    ++board.writes;
    delete entry.writer;
    entry.writer = new BoardWriter(m_config.findFlashTool, this);
    connect(entry.writer, &BoardWriter::progress, this, [this, location](int image, int percent) {
        StationBoard &b = m_entries[location].board;
        b.imageIndex = image;
        b.percent = percent;
        emit boardChanged(location);
    });
    connect(entry.writer, &BoardWriter::macRead, this, [this, location](const QString &mac) {
        m_entries[location].board.mac = mac;
        emit boardChanged(location);
    });
    connect(entry.writer,
            &BoardWriter::finished,
            this,
            [this, location](const BoardWriter::Result &result) {
                onWriteFinished(location, result);
            });
    setState(entry, StationBoard::Writing);
    qInfo("Writing %s to the board at %s.",
          qUtf8Printable(entry.firmware),
          qUtf8Printable(location));
    entry.writer->start(location, entry.firmware);
}

void Station::onWriteFinished(const QString &location, const BoardWriter::Result &result)
{
    Entry &entry = m_entries[location];
    StationBoard &board = entry.board;
    entry.writer->deleteLater();
    entry.writer = nullptr;
    if (!result.mac.isEmpty())
        board.mac = result.mac;
    board.outcome = result.outcome;
    board.cause = result.cause;
    const bool verified = result.outcome == BoardWriter::Verified;
    // A board unplugged while it was written has lost its connection,
    // whatever esptool made of it.
    if (!board.present && !verified && board.cause == FailureCause::Unknown)
        board.cause = FailureCause::ConnectionLost;
    board.state = verified ? StationBoard::Verified : StationBoard::Failed;
    if (!board.present && !verified)
        qInfo("The board at %s was unplugged while it was written.", qUtf8Printable(location));
    const double seconds = std::chrono::duration<double>(result.elapsed).count();
    qInfo("Board at %s: %s%s%s after %.1f s.",
          qUtf8Printable(location),
          verified ? "verified" : "failed",
          verified ? "" : ", ",
          qUtf8Printable(StationRecord::causeName(board)),
          seconds);
    m_record.add(board, entry.firmware, entry.firmwareSha256, seconds);
    changed(location);
    emit boardFinished(location);
    pump();
    releaseLockWhenIdle();
}

void Station::setState(Entry &entry, StationBoard::State state)
{
    entry.board.state = state;
    changed(entry.board.location);
}

void Station::changed(const QString &location)
{
    emit boardChanged(location);
    emit countsChanged();
}

QStringList Station::locations() const
{
    return m_order;
}

StationBoard Station::board(const QString &location) const
{
    return m_entries.value(location).board;
}

int Station::count(StationBoard::State state) const
{
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(), [state](const Entry &entry) {
        return entry.board.state == state;
    }));
}

int Station::busyCount() const
{
    return count(StationBoard::Writing) + count(StationBoard::Queued);
}

QString Station::recordFile() const
{
    return m_record.filePath();
}
