#pragma once

#include "SimOptions.h"
#include "SlipDecoder.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

#include <zlib.h>

class FlashMemory;
class QTcpSocket;

// One connection of esptool to the simulated ESP32: first its ROM serial
// loader, then, once a flasher stub has been uploaded and started, the stub's
// protocol. The stub's code is never run; the session only answers as the
// stub would.
class BoardSession : public QObject
{
    Q_OBJECT

public:
    BoardSession(QTcpSocket *socket,
                 FlashMemory *flash,
                 const SimOptions &options,
                 QObject *parent = nullptr);
    ~BoardSession() override;

signals:
    void finished();

private:
    struct Command
    {
        quint8 op;
        quint32 checksum;
        QByteArray data;
    };

    struct FlashWrite
    {
        bool active = false;
        bool compressed = false;
        qint64 offset = 0;
        qint64 position = 0; // next byte to program (compressed writes)
        quint32 blockSize = 0;
        quint32 blocks = 0;
        quint32 nextSeq = 0;
        qint64 nextEraseSector = 0; // the stub erases as it writes
        qint64 eraseSectorsLeft = 0;
    };

    void onReadyRead();
    void processPending();
    QByteArray handleFrame(const QByteArray &payload);
    QByteArray handleCommand(const Command &command);
    QByteArray response(quint8 op, quint32 value, const QByteArray &data, quint8 error = 0) const;

    QByteArray sync(const Command &command);
    QByteArray writeRegisters(const Command &command);
    QByteArray memEnd(const Command &command);
    QByteArray flashBegin(const Command &command, bool compressed);
    QByteArray flashData(const Command &command, bool compressed);
    QByteArray flashEnd(const Command &command);
    QByteArray flashMd5(const Command &command);
    QByteArray readFlashSlow(const Command &command);
    QByteArray readFlash(const Command &command);
    QByteArray eraseRegion(const Command &command);

    void chargeWrite(qint64 end, qint64 bytes, bool inflated);
    void runSpiUserCommand();
    quint32 reg(quint32 address) const { return m_registers.value(address); }
    void endInflate();
    void drop();
    void end();
    double linkMilliseconds(qint64 bytes, quint32 baud) const;
    double bridgeTick(double readyMs) const;

    QTcpSocket *m_socket;
    FlashMemory *m_flash;
    SimOptions m_options;
    SlipDecoder m_decoder;
    QList<SlipDecoder::Frame> m_pending;
    QHash<quint32, quint32> m_registers;
    FlashWrite m_write;
    z_stream m_inflate{};
    bool m_inflating = false;
    bool m_stub = false;
    bool m_busy = false;
    bool m_ended = false;
    bool m_dropNow = false;
    int m_pendingAcks = 0;
    quint32 m_baud = 115200;
    QElapsedTimer m_clock;
    double m_linkFreeAtMs = 0;
    double m_workMs = 0;        // what the command in hand costs the board (flash timing)
    double m_boardFreeAtMs = 0; // when the board has done the work it took on
    double m_boardWaitMs = 0;   // how long answers waited for the board's work, in all
    double m_bridgeWaitMs = 0;  // how long answers waited for the bridge's latency timer
    int m_replies = 0;          // replies counted in those waits
};
