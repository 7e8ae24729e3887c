#include "BoardSession.h"

#include "FlashMemory.h"
#include "FlashTiming.h"

#include <QCryptographicHash>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

#include <cmath>
#include <cstdio>

namespace {

// Commands of the ESP32 ROM loader and of the flasher stub.
enum Op : quint8 {
    FlashBegin = 0x02,
    FlashData = 0x03,
    FlashEnd = 0x04,
    MemBegin = 0x05,
    MemEnd = 0x06,
    MemData = 0x07,
    Sync = 0x08,
    WriteReg = 0x09,
    ReadReg = 0x0A,
    SpiSetParams = 0x0B,
    SpiAttach = 0x0D,
    ReadFlashSlow = 0x0E,
    ChangeBaudrate = 0x0F,
    FlashDeflBegin = 0x10,
    FlashDeflData = 0x11,
    FlashDeflEnd = 0x12,
    SpiFlashMd5 = 0x13,
    EraseFlash = 0xD0,
    EraseRegion = 0xD1,
    ReadFlash = 0xD2,
    RunUserCode = 0xD3,
};

// Error codes in the second status byte.
enum Error : quint8 {
    InvalidMessage = 0x05,
    FailedToAct = 0x06,
    InvalidCrc = 0x07,
    FlashWriteError = 0x08,
    FlashReadError = 0x09,
    DeflateError = 0x0B,
};

constexpr quint32 syncValue = 0x20120707;
constexpr quint32 chipDetectMagicReg = 0x40001000;
constexpr quint32 efuseBase = 0x3FF5A000;
constexpr quint32 apbCtlDateReg = 0x3FF6607C;
constexpr quint32 uartClkDivReg = 0x3FF40014;
constexpr quint32 rtcCaliCfg1Reg = 0x3FF5F06C;
constexpr quint32 spiBase = 0x3FF42000;
constexpr quint32 spiCmdReg = spiBase + 0x00;
constexpr quint32 spiAddrReg = spiBase + 0x04;
constexpr quint32 spiUsr2Reg = spiBase + 0x24;
constexpr quint32 spiW0Reg = spiBase + 0x80;
constexpr quint32 spiCmdUsr = 1u << 18;

// A Winbond-style 4 MB flash: manufacturer 0xEF, type 0x40, capacity 0x16.
constexpr quint32 flashJedecId = 0x1640EF;

quint32 le32(const QByteArray &data, int index)
{
    return qFromLittleEndian<quint32>(data.constData() + 4 * index);
}

quint8 checksum(const QByteArray &data)
{
    quint8 state = 0xEF;
    for (char byte : data)
        state ^= quint8(byte);
    return state;
}

// An ESP32-D0WD-V3 (revision v3.0), dual core at 240 MHz, 40 MHz crystal.
QHash<quint32, quint32> initialRegisters(quint64 mac)
{
    QHash<quint32, quint32> registers;
    registers[chipDetectMagicReg] = 0x00F01D83;
    // eFuse word 1 holds the MAC's low four bytes, word 2 its high two
    // below a CRC byte, which esptool does not check.
    registers[efuseBase + 4 * 1] = quint32(mac);
    registers[efuseBase + 4 * 2] = 0x00A20000 | quint32(mac >> 32);
    // Word 3: package D0WD (1 << 9), rated 240 MHz (1 << 13), revision bit 0 (1 << 15).
    registers[efuseBase + 4 * 3] = (1u << 9) | (1u << 13) | (1u << 15);
    // Word 4: ADC reference calibrated; 8 MHz clock calibration value 200.
    registers[efuseBase + 4 * 4] = (0x11u << 8) | 200u;
    // Word 5: revision bit 1.
    registers[efuseBase + 4 * 5] = 1u << 20;
    registers[apbCtlDateReg] = 0x80000000 | 0x16042000;
    // 40 MHz at 115200 baud; esptool derives the crystal from this divider.
    registers[uartClkDivReg] = 40000000 / 115200;
    // The ROM's crystal measurement: 512 * 15625 * 200 / 40 = exactly 40 MHz,
    // so the baud rate esptool asks for is the one that arrives.
    registers[rtcCaliCfg1Reg] = 512u << 7;
    return registers;
}

// The start of the flash's SFDP table: signature, one JEDEC parameter header
// and the vendor's own header, whose first byte is the manufacturer id.
quint8 sfdpByte(quint32 address)
{
    static const quint8 table[] = {'S',  'F',  'D',  'P',  0x06, 0x01, 0x01, 0xFF,
                                   0x00, 0x06, 0x01, 0x10, 0x80, 0x00, 0x00, 0xFF,
                                   0xEF, 0x00, 0x01, 0x04, 0x90, 0x00, 0x00, 0xFF};
    return address < sizeof table ? table[address] : 0xFF;
}

} // namespace

BoardSession::BoardSession(QTcpSocket *socket,
                           FlashMemory *flash,
                           const SimOptions &options,
                           QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_flash(flash)
    , m_options(options)
    , m_registers(initialRegisters(options.mac))
{
    m_socket->setParent(this);
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_clock.start();
    connect(m_socket, &QTcpSocket::readyRead, this, &BoardSession::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &BoardSession::end);
}

BoardSession::~BoardSession()
{
    endInflate();
}

void BoardSession::onReadyRead()
{
    m_pending.append(m_decoder.feed(m_socket->readAll()));
    processPending();
}

double BoardSession::linkMilliseconds(qint64 bytes, quint32 baud) const
{
    if (!m_options.throttle)
        return 0;
    // A start bit, eight data bits and a stop bit per byte.
    return bytes * 10 * 1000.0 / baud;
}

// A USB serial bridge holds the last, partial packet of a reply until its
// latency timer expires; the timer restarts with every packet the bridge
// sends, status-only ones included, so it ticks steadily while the port is
// open.
double BoardSession::bridgeTick(double readyMs) const
{
    if (m_options.latencyMs == 0)
        return readyMs;
    return std::ceil(readyMs / m_options.latencyMs) * m_options.latencyMs;
}

void BoardSession::processPending()
{
    if (!m_options.throttle && !m_options.flashTiming && m_options.latencyMs == 0) {
        while (!m_pending.isEmpty() && !m_ended) {
            const QByteArray out = handleFrame(m_pending.takeFirst().payload);
            if (m_dropNow)
                return drop();
            m_socket->write(out);
        }
        return;
    }

    // Paced like a UART: a command is handled once all its bytes could have
    // arrived, and its answer is sent once it could have left.
    if (m_busy || m_pending.isEmpty() || m_ended)
        return;
    m_busy = true;
    const SlipDecoder::Frame frame = m_pending.takeFirst();
    const double now = m_clock.nsecsElapsed() / 1e6;
    const double ready = qMax(now, m_linkFreeAtMs) + linkMilliseconds(frame.wireBytes, m_baud);
    QTimer::singleShot(qRound(ready - now), Qt::PreciseTimer, this, [this, frame] {
        const quint32 baud = m_baud; // an answer to CHANGE_BAUDRATE leaves at the old rate
        m_workMs = 0;
        const QByteArray out = handleFrame(frame.payload);
        if (m_dropNow)
            return drop();
        // The board does one thing at a time. The stub acknowledges a data
        // block as soon as it has it and writes it while the next one
        // arrives; the ROM loader, and the stub for any other command,
        // answers once the work is done.
        const double handled = m_clock.nsecsElapsed() / 1e6;
        const double start = qMax(handled, m_boardFreeAtMs);
        const bool dataBlock = frame.payload.size() >= 8
                               && (quint8(frame.payload[1]) == FlashData
                                   || quint8(frame.payload[1]) == FlashDeflData);
        const double answerAt = m_stub && dataBlock ? start : start + m_workMs;
        m_boardFreeAtMs = start + m_workMs;
        const double sentAt = answerAt + linkMilliseconds(out.size(), baud);
        m_linkFreeAtMs = sentAt;
        const double deliveredAt = out.isEmpty() ? sentAt : bridgeTick(sentAt);
        m_boardWaitMs += answerAt - handled;
        m_bridgeWaitMs += deliveredAt - sentAt;
        if (!out.isEmpty())
            ++m_replies;
        QTimer::singleShot(qRound(deliveredAt - handled), Qt::PreciseTimer, this, [this, out] {
            if (m_ended)
                return;
            m_socket->write(out);
            m_busy = false;
            processPending();
        });
    });
}

QByteArray BoardSession::handleFrame(const QByteArray &payload)
{
    // During a stub flash read esptool acknowledges each data frame with the
    // running byte count, a bare 4-byte frame.
    if (m_pendingAcks > 0 && payload.size() == 4) {
        --m_pendingAcks;
        return {};
    }
    if (payload.size() < 8 || payload[0] != 0)
        return {};
    const quint16 length = qFromLittleEndian<quint16>(payload.constData() + 2);
    const Command command{quint8(payload[1]),
                          qFromLittleEndian<quint32>(payload.constData() + 4),
                          payload.mid(8)};
    if (command.data.size() != length)
        return response(command.op, 0, {}, InvalidMessage);
    return handleCommand(command);
}

QByteArray BoardSession::response(quint8 op,
                                  quint32 value,
                                  const QByteArray &data,
                                  quint8 error) const
{
    QByteArray status(m_stub ? 2 : 4, '\0');
    status[0] = char(error ? 1 : 0);
    status[1] = char(error);
    const QByteArray body = data + status;
    QByteArray packet(8, '\0');
    packet[0] = 1;
    packet[1] = char(op);
    qToLittleEndian<quint16>(quint16(body.size()), packet.data() + 2);
    qToLittleEndian<quint32>(value, packet.data() + 4);
    return SlipDecoder::encode(packet + body);
}

QByteArray BoardSession::handleCommand(const Command &c)
{
    const auto needs = [&c](int bytes) { return c.data.size() >= bytes; };
    switch (c.op) {
    case Sync:
        return sync(c);
    case ReadReg:
        if (!needs(4))
            break;
        return response(c.op, reg(le32(c.data, 0)), {});
    case WriteReg:
        return writeRegisters(c);
    case MemBegin:
        if (!needs(16))
            break;
        return response(c.op, 0, {});
    case MemData:
        if (!needs(16))
            break;
        if (checksum(c.data.mid(16)) != c.checksum)
            return response(c.op, 0, {}, InvalidCrc);
        return response(c.op, 0, {});
    case MemEnd:
        if (!needs(8))
            break;
        return memEnd(c);
    case SpiSetParams:
    case SpiAttach:
        return response(c.op, 0, {});
    case ChangeBaudrate: {
        if (!needs(8))
            break;
        const QByteArray out = response(c.op, 0, {});
        if (le32(c.data, 0) > 0)
            m_baud = le32(c.data, 0);
        return out;
    }
    case FlashBegin:
    case FlashDeflBegin:
        if (!needs(16))
            break;
        return flashBegin(c, c.op == FlashDeflBegin);
    case FlashData:
    case FlashDeflData:
        if (!needs(16))
            break;
        return flashData(c, c.op == FlashDeflData);
    case FlashEnd:
    case FlashDeflEnd:
        return flashEnd(c);
    case SpiFlashMd5:
        if (!needs(16))
            break;
        return flashMd5(c);
    case ReadFlashSlow:
        if (m_stub || !needs(8))
            break;
        return readFlashSlow(c);
    case EraseFlash:
        if (!m_stub)
            break;
        m_flash->eraseAll();
        return response(c.op, 0, {});
    case EraseRegion:
        if (!m_stub || !needs(8))
            break;
        return eraseRegion(c);
    case ReadFlash:
        if (!m_stub || !needs(16))
            break;
        return readFlash(c);
    case RunUserCode:
        if (!m_stub)
            break;
        return {};
    default:
        break;
    }
    return response(c.op, 0, {}, InvalidMessage);
}

QByteArray BoardSession::sync(const Command &c)
{
    if (m_options.noSync)
        return {};
    if (c.data != QByteArray("\x07\x07\x12\x20", 4) + QByteArray(32, 0x55))
        return response(c.op, 0, {}, InvalidMessage);
    // The ROM answers a SYNC eight times with a value that is not zero; the
    // stub answers with zero, which tells esptool that a stub already runs.
    QByteArray out;
    for (int i = 0; i < 8; ++i)
        out += response(c.op, m_stub ? 0 : syncValue, {});
    return out;
}

QByteArray BoardSession::writeRegisters(const Command &c)
{
    if (c.data.isEmpty() || c.data.size() % 16 != 0)
        return response(c.op, 0, {}, InvalidMessage);
    for (int i = 0; i < c.data.size() / 16; ++i) {
        const quint32 address = le32(c.data, 4 * i);
        const quint32 value = le32(c.data, 4 * i + 1);
        const quint32 mask = le32(c.data, 4 * i + 2);
        m_registers[address] = (reg(address) & ~mask) | (value & mask);
        if (address == spiCmdReg && (reg(spiCmdReg) & spiCmdUsr))
            runSpiUserCommand();
    }
    return response(c.op, 0, {});
}

void BoardSession::runSpiUserCommand()
{
    const quint8 flashCommand = reg(spiUsr2Reg) & 0xFF;
    switch (flashCommand) {
    case 0x9F: // read JEDEC id
        m_registers[spiW0Reg] = flashJedecId;
        break;
    case 0x5A: { // read SFDP
        const quint32 address = reg(spiAddrReg) & 0xFFFFFF;
        quint32 value = 0;
        for (int i = 0; i < 4; ++i)
            value |= quint32(sfdpByte(address + i)) << (8 * i);
        m_registers[spiW0Reg] = value;
        break;
    }
    case 0x05: // status registers: idle, nothing protected
    case 0x35:
    case 0x15:
        m_registers[spiW0Reg] = 0;
        break;
    default:
        break;
    }
    m_registers[spiCmdReg] = reg(spiCmdReg) & ~spiCmdUsr;
}

QByteArray BoardSession::memEnd(const Command &c)
{
    // The ROM answers, then jumps to the entry point: the uploaded flasher
    // stub greets with "OHAI" and answers from then on.
    const QByteArray out = response(c.op, 0, {});
    const bool run = le32(c.data, 0) == 0;
    if (!run || m_stub)
        return out;
    m_stub = true;
    std::fprintf(stderr, "board-sim: flasher stub started\n");
    return out + SlipDecoder::encode("OHAI");
}

QByteArray BoardSession::flashBegin(const Command &c, bool compressed)
{
    const quint32 size = le32(c.data, 0);
    const quint32 blocks = le32(c.data, 1);
    const quint32 blockSize = le32(c.data, 2);
    const quint32 offset = le32(c.data, 3);
    endInflate();
    // The ROM erases the whole region here; the stub erases as it writes,
    // which leaves the same flash once the write is done.
    if (!m_flash->erase(offset, size))
        return response(c.op, 0, {}, FailedToAct);
    m_write = {true, compressed, offset, offset, blockSize, blocks, 0};
    m_write.nextEraseSector = offset / FlashMemory::sectorSize;
    m_write.eraseSectorsLeft = (qint64(size) + FlashMemory::sectorSize - 1)
                               / FlashMemory::sectorSize;
    if (m_options.flashTiming && !m_stub) {
        // The ROM loader erases the whole region before it answers, while
        // esptool's progress still stands at 0 %.
        const double eraseMs = FlashTiming::erase(&m_write.nextEraseSector,
                                                  &m_write.eraseSectorsLeft,
                                                  m_write.eraseSectorsLeft);
        m_workMs += eraseMs;
        std::fprintf(stderr, "board-sim: erasing %u bytes takes %.0f ms\n", size, eraseMs);
    }
    if (compressed) {
        m_inflate = z_stream{};
        if (inflateInit(&m_inflate) != Z_OK)
            return response(c.op, 0, {}, DeflateError);
        m_inflating = true;
    }
    if (size > 0)
        std::fprintf(stderr,
                     "board-sim: writing at 0x%08x, %u blocks of %u bytes%s\n",
                     offset,
                     blocks,
                     blockSize,
                     compressed ? " (compressed)" : "");
    return response(c.op, 0, {});
}

QByteArray BoardSession::flashData(const Command &c, bool compressed)
{
    const quint32 length = le32(c.data, 0);
    const quint32 seq = le32(c.data, 1);
    const QByteArray block = c.data.mid(16);
    if (!m_write.active || m_write.compressed != compressed || block.size() != qsizetype(length))
        return response(c.op, 0, {}, FailedToAct);
    if (checksum(block) != c.checksum)
        return response(c.op, 0, {}, InvalidCrc);
    if (seq != m_write.nextSeq)
        return response(c.op, 0, {}, FailedToAct);
    if (m_options.dropWriteAt == m_write.offset && seq == m_write.blocks / 2) {
        std::fprintf(stderr,
                     "board-sim: dropping the link at block %u of %u\n",
                     seq,
                     m_write.blocks);
        m_dropNow = true;
        return {};
    }

    if (!compressed) {
        const qint64 at = m_write.offset + qint64(seq) * m_write.blockSize;
        if (!m_flash->program(at, block))
            return response(c.op, 0, {}, FlashWriteError);
        chargeWrite(at + block.size(), block.size(), false);
    } else {
        if (!m_inflating)
            return response(c.op, 0, {}, DeflateError);
        QByteArray out(64 * 1024, Qt::Uninitialized);
        m_inflate.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(block.constData()));
        m_inflate.avail_in = uInt(block.size());
        while (m_inflate.avail_in > 0) {
            m_inflate.next_out = reinterpret_cast<Bytef *>(out.data());
            m_inflate.avail_out = uInt(out.size());
            const int result = inflate(&m_inflate, Z_NO_FLUSH);
            if (result != Z_OK && result != Z_STREAM_END)
                return response(c.op, 0, {}, DeflateError);
            const qsizetype produced = out.size() - m_inflate.avail_out;
            if (!m_flash->program(m_write.position, out.left(produced)))
                return response(c.op, 0, {}, FlashWriteError);
            m_write.position += produced;
            chargeWrite(m_write.position, produced, true);
            if (result == Z_STREAM_END)
                break;
        }
    }
    ++m_write.nextSeq;
    return response(c.op, 0, {});
}

// With the flash timing on, adds what writing bytes of data up to end costs:
// the stub first erases the sectors not yet erased, as it goes.
void BoardSession::chargeWrite(qint64 end, qint64 bytes, bool inflated)
{
    if (!m_options.flashTiming)
        return;
    const qint64 lastSector = (end + FlashMemory::sectorSize - 1) / FlashMemory::sectorSize;
    if (m_stub && lastSector > m_write.nextEraseSector)
        m_workMs += FlashTiming::erase(&m_write.nextEraseSector,
                                       &m_write.eraseSectorsLeft,
                                       lastSector - m_write.nextEraseSector);
    m_workMs += FlashTiming::program(bytes);
    if (inflated)
        m_workMs += FlashTiming::inflate(bytes);
}

QByteArray BoardSession::flashEnd(const Command &c)
{
    endInflate();
    m_write.active = false;
    return response(c.op, 0, {});
}

QByteArray BoardSession::flashMd5(const Command &c)
{
    const quint32 address = le32(c.data, 0);
    const quint32 size = le32(c.data, 1);
    if (!m_flash->contains(address, size))
        return response(c.op, 0, {}, FlashReadError);
    QByteArray digest = QCryptographicHash::hash(m_flash->read(address, size),
                                                 QCryptographicHash::Md5);
    if (m_options.wrongMd5)
        digest[0] = char(digest[0] ^ 0x01);
    // The ROM answers in 32 lower-case hex digits, the stub in 16 raw bytes.
    return response(c.op, 0, m_stub ? digest : digest.toHex());
}

QByteArray BoardSession::readFlashSlow(const Command &c)
{
    const quint32 address = le32(c.data, 0);
    const quint32 length = le32(c.data, 1);
    if (length > 64 || !m_flash->contains(address, length))
        return response(c.op, 0, {}, FlashReadError);
    QByteArray block = m_flash->read(address, length);
    block.append(QByteArray(64 - block.size(), char(0xFF)));
    return response(c.op, 0, block);
}

QByteArray BoardSession::readFlash(const Command &c)
{
    const quint32 address = le32(c.data, 0);
    const quint32 length = le32(c.data, 1);
    const quint32 blockSize = le32(c.data, 2);
    if (blockSize == 0 || !m_flash->contains(address, length))
        return response(c.op, 0, {}, FlashReadError);
    const QByteArray data = m_flash->read(address, length);
    QByteArray out = response(c.op, 0, {});
    for (qsizetype sent = 0; sent < data.size(); sent += blockSize) {
        out += SlipDecoder::encode(data.mid(sent, blockSize));
        ++m_pendingAcks;
    }
    return out + SlipDecoder::encode(QCryptographicHash::hash(data, QCryptographicHash::Md5));
}

QByteArray BoardSession::eraseRegion(const Command &c)
{
    const quint32 offset = le32(c.data, 0);
    const quint32 size = le32(c.data, 1);
    if (offset % FlashMemory::sectorSize || size % FlashMemory::sectorSize
        || !m_flash->erase(offset, size))
        return response(c.op, 0, {}, FailedToAct);
    return response(c.op, 0, {});
}

void BoardSession::endInflate()
{
    if (m_inflating)
        inflateEnd(&m_inflate);
    m_inflating = false;
}

void BoardSession::drop()
{
    m_socket->abort();
    end();
}

void BoardSession::end()
{
    if (m_ended)
        return;
    m_ended = true;
    // The modelled waits, which a loaded machine cannot lengthen: it only
    // delays the commands, which gives the board more time to catch up.
    std::fprintf(stderr,
                 "board-sim: answers waited %.0f ms for the board's work and %.0f ms for the "
                 "bridge's latency timer (%d replies)\n",
                 m_boardWaitMs,
                 m_bridgeWaitMs,
                 m_replies);
    emit finished();
}
