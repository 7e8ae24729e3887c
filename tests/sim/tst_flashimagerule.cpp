#include "FlashImageRule.h"
#include "TestFiles.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Checks the model of esptool's bootloader header rewrite against esptool
// itself: merge_bin applies the same rewrite as write_flash, without a board.
class TestFlashImageRule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void matchesEsptool_data();
    void matchesEsptool();

private:
    QByteArray m_bootloader;
};

namespace {

// The stand-in bootloader without its appended SHA-256, so that esptool may
// change its header.
QByteArray withoutDigest(QByteArray image)
{
    image[23] = 0;
    image.chop(32);
    return image;
}

} // namespace

void TestFlashImageRule::initTestCase()
{
    m_bootloader = readFile(QStringLiteral(VTINST_FIRMWARE_BUILD_DIR "/bootloader_qio_80m.bin"));
    QVERIFY(FlashImageRule::parsesAsImage(m_bootloader));
    QCOMPARE(m_bootloader[23], char(1));
    QVERIFY2(!QStandardPaths::findExecutable("esptool").isEmpty(),
             "no esptool on PATH; run scripts/provision-esptool.sh");
}

void TestFlashImageRule::matchesEsptool_data()
{
    QTest::addColumn<quint32>("offset");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("freq");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("rewritten");

    const QByteArray plain = withoutDigest(m_bootloader);
    QByteArray truncated = plain;
    truncated.truncate(200); // the first segment runs past the end
    QByteArray noChecksumRow = plain;
    noChecksumRow.truncate(plain.size() - 16); // segments complete, checksum row missing

    QTest::newRow("our flags, bootloader already matches") << 0x1000u << m_bootloader << "qio"
                                                           << "80m"
                                                           << "4MB" << false;
    QTest::newRow("other flags, digest appended") << 0x1000u << m_bootloader << "dio"
                                                  << "40m"
                                                  << "2MB" << false;
    QTest::newRow("other flags, no digest") << 0x1000u << plain << "dio"
                                            << "40m"
                                            << "2MB" << true;
    QTest::newRow("keep mode, other size") << 0x1000u << plain << "keep"
                                           << "80m"
                                           << "16MB" << true;
    QTest::newRow("all keep") << 0x1000u << plain << "keep"
                              << "keep"
                              << "keep" << false;
    QTest::newRow("not the bootloader offset") << 0x10000u << plain << "dio"
                                               << "40m"
                                               << "2MB" << false;
    QTest::newRow("not an image") << 0x1000u << QByteArray(4096, char(0x5A)) << "dio"
                                  << "40m"
                                  << "2MB" << false;
    QTest::newRow("segment past the end") << 0x1000u << truncated << "dio"
                                          << "40m"
                                          << "2MB" << false;
    QTest::newRow("checksum row missing") << 0x1000u << noChecksumRow << "dio"
                                          << "40m"
                                          << "2MB" << false;
    QTest::newRow("shorter than a header") << 0x1000u << QByteArray("\xE9\x01\x02", 3) << "dio"
                                           << "40m"
                                           << "2MB" << false;
}

void TestFlashImageRule::matchesEsptool()
{
    QFETCH(quint32, offset);
    QFETCH(QByteArray, file);
    QFETCH(QString, mode);
    QFETCH(QString, freq);
    QFETCH(QString, size);
    QFETCH(bool, rewritten);

    const QByteArray modelled = FlashImageRule(mode, freq, size).apply(offset, file);
    QCOMPARE(modelled != file, rewritten);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile input(dir.filePath("input.bin"));
    QVERIFY(input.open(QIODevice::WriteOnly));
    input.write(file);
    input.close();
    QProcess esptool;
    esptool.setProcessChannelMode(QProcess::MergedChannels);
    esptool.start("esptool",
                  {"--chip",
                   "esp32",
                   "merge_bin",
                   "-o",
                   dir.filePath("merged.bin"),
                   "--flash_mode",
                   mode,
                   "--flash_freq",
                   freq,
                   "--flash_size",
                   size,
                   QString::number(offset),
                   input.fileName()});
    QVERIFY(esptool.waitForFinished(60000));
    QVERIFY2(esptool.exitCode() == 0, esptool.readAll().constData());
    const QByteArray merged = readFile(dir.filePath("merged.bin"));
    QCOMPARE(merged.mid(offset).toHex(), modelled.toHex());
}

QTEST_GUILESS_MAIN(TestFlashImageRule)
#include "tst_flashimagerule.moc"
