#pragma once

#include "AppConfig.h"
#include "BoardPortFinder.h"
#include "BoardWriter.h"
#include "StationBoard.h"
#include "StationRecord.h"
#include "UpgradeLock.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QStringList>

#include <memory>

class QTimer;

// Writes firmware to many boards at once: finds the boards by polling the
// serial ports, keeps one entry per board by its location, writes at most
// limit() of them at a time and queues the rest. A verified board stays
// verified until it is unplugged, so it is never written twice by accident.
// The station window and the command line both drive it.
class Station : public QObject
{
    Q_OBJECT

public:
    // Boards written at the same time unless changed; see BENCHMARKS.md.
    static constexpr int defaultLimit = 6;
    // How long a board must be present before auto-start writes it.
    static constexpr int autoStartDelayMs = 1500;
    static constexpr int pollIntervalMs = 1000;
    // Between two writes started from the queue; see BENCHMARKS.md.
    static constexpr int startSpacingMs = 150;

    // Why a request wrote nothing.
    enum Refusal {
        NotRefused,
        LockHeld,   // another installer is writing
        NotAnImage, // the firmware file is no ESP32 application image
        NoBoard,    // there is no board to write
    };

    Station(QObject *parent, const vtinst::AppConfig &config, const QString &recordKind);
    ~Station() override;

    // The image written at 0x10000: a bare name in the data directory or a path.
    void setFirmware(const QString &fileName);
    QString firmware() const;
    // Why the firmware file cannot be written; empty when it can.
    QString firmwareProblem() const;

    void setLimit(int limit);
    int limit() const;
    // Whether a board is written once it has been present for autoStartDelayMs.
    void setAutoStart(bool on);
    bool autoStart() const;

    // Polls the ports now and then every pollIntervalMs.
    void startPolling();
    // Looks for boards once: new ones are added, missing ones unplugged.
    void poll();
    // Where the ports are taken from (tests replace the system's ports).
    void setPortSource(BoardPortFinder::PortSource source);

    // Queues every waiting board.
    Refusal writeAll();
    // Queues the given boards whatever their state, except those writing.
    Refusal write(const QStringList &locations);
    Refusal writeAgain(const QString &location);
    Refusal writeFailedAgain();

    // Ends every write (each fails as stopped) and empties the queue.
    void stopAll();

    // Locations in the order the boards were first found.
    QStringList locations() const;
    // The board at a location; a default board when there is none.
    StationBoard board(const QString &location) const;
    int count(StationBoard::State state) const;
    // Boards writing or queued.
    int busyCount() const;
    // Whether the station may write now (no other installer writes); takes
    // the lock for a moment. lockResult() tells why not.
    bool canLock();
    // The last attempt to take the upgrade lock.
    UpgradeLock::Result lockResult() const;
    // The file of this run's record; empty until a write has ended.
    QString recordFile() const;

signals:
    void boardAdded(const QString &location);
    void boardChanged(const QString &location);
    // Every board's state changed in some way: for the summary line.
    void countsChanged();
    // The last write of a batch has ended: nothing writes or waits in the queue.
    void idle();
    // A board's write has ended, verified or failed.
    void boardFinished(const QString &location);

private:
    struct Entry
    {
        StationBoard board;
        BoardWriter *writer = nullptr;
        QString firmware;
        QByteArray firmwareSha256;
        QElapsedTimer presentFor;
    };

    // The firmware file's check and SHA-256, kept while the file is unchanged.
    struct CheckedFirmware
    {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        QString problem;
        QByteArray sha256;
    };
    const CheckedFirmware &checkedFirmware() const;
    // The boards still plugged in that are in this state, in their order.
    QStringList presentIn(StationBoard::State state) const;
    void setState(Entry &entry, StationBoard::State state);
    void pump();
    void startWrite(Entry &entry);
    void onWriteFinished(const QString &location, const BoardWriter::Result &result);
    void autoStartDue();
    bool takeLock();
    void releaseLockWhenIdle();
    void changed(const QString &location);

    vtinst::AppConfig m_config;
    BoardPortFinder m_portFinder;
    QTimer *m_pollTimer;
    QTimer *m_autoStartTimer;
    QTimer *m_pumpTimer;
    QHash<QString, Entry> m_entries;
    QStringList m_order;
    QStringList m_queue;
    QString m_firmware;
    mutable CheckedFirmware m_checked;
    int m_limit = defaultLimit;
    bool m_autoStart = false;
    StationRecord m_record;
    std::unique_ptr<UpgradeLock> m_lock;
    UpgradeLock::Result m_lockResult;
};
