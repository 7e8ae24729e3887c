#include "Common.h"
#include "LogCapture.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <type_traits>
#include <QUrl>

class TestCommon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void binaryNames_data();
    void binaryNames();
    void installerStatusNames_data();
    void installerStatusNames();
    void metaTypeNames();
    void enumInLogIsInteger();
    void buildInfoFormat();
    void toAbsolutePath_data();
    void toAbsolutePath();
    void parseVersion_data();
    void parseVersion();
    void appDataDirIsAbsolute_data();
    void appDataDirIsAbsolute();
};

void TestCommon::binaryNames_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("displayName");
    QTest::newRow("TARNEL") << 0 << "VantorApp.ino.bin"
                            << "Tarnel";
    QTest::newRow("MORVANE") << 1 << "morvane.bin"
                             << "Morvane";
    QTest::newRow("TILSOR") << 2 << "tilsor.bin"
                            << "Tilsor";
    QTest::newRow("PERILO") << 3 << "perilo.bin"
                            << "Perilo";
    QTest::newRow("UNKNOWN") << 4 << "unknown_filename"
                             << "";
    QTest::newRow("above range") << 5 << "unknown_filename"
                                 << "";
    QTest::newRow("negative") << -1 << "unknown_filename"
                              << "";
}

void TestCommon::binaryNames()
{
    QFETCH(int, version);
    QFETCH(QString, fileName);
    QFETCH(QString, displayName);
    QCOMPARE(vtinst::binaryFilename(vtinst::BinaryVersion(version)), fileName);
    QCOMPARE(vtinst::binaryDisplayName(vtinst::BinaryVersion(version)), displayName);
}

void TestCommon::installerStatusNames_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "LOADING";
    QTest::newRow("1") << 1 << "READY";
    QTest::newRow("2") << 2 << "UPDATING";
    QTest::newRow("3") << 3 << "FETCHING_DATA";
    QTest::newRow("4") << 4 << "UPGRADING_FIRMWARE";
}

void TestCommon::installerStatusNames()
{
    QFETCH(int, status);
    QFETCH(QString, name);
    QCOMPARE(vtinst::installerStatusName(vtinst::InstallerStatus(status)), name);
}

void TestCommon::metaTypeNames()
{
    vtinst::registerMetaTypes();
    vtinst::registerMetaTypes();
    for (const char *name : {"vtinst::BinaryVersion",
                             "vtinst::InstallerStatus",
                             "vtinst::FwUpgradeInfoType",
                             "vtinst::Panel"}) {
        const QMetaType type = QMetaType::fromName(name);
        QVERIFY2(type.isValid(), name);
        QCOMPARE(type.sizeOf(), int(sizeof(int)));
        QVERIFY2(type.flags().testFlag(QMetaType::IsEnumeration), name);
    }
    QCOMPARE(QMetaType::fromType<vtinst::Panel>().name(), "vtinst::Panel");
    static_assert(std::is_same_v<std::underlying_type_t<vtinst::BinaryVersion>, int>);
    static_assert(std::is_same_v<std::underlying_type_t<vtinst::InstallerStatus>, int>);
    static_assert(std::is_same_v<std::underlying_type_t<vtinst::FwUpgradeInfoType>, int>);
    static_assert(std::is_same_v<std::underlying_type_t<vtinst::Panel>, int>);
}

void TestCommon::enumInLogIsInteger()
{
    LogCapture log;
    qDebug() << "Fw ver chosen" << vtinst::TILSOR;
    QCOMPARE(log.texts(), QStringList{"Fw ver chosen 2"});
}

void TestCommon::buildInfoFormat()
{
    static const QRegularExpression format(
        QStringLiteral("^[A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4} [0-2][0-9]:[0-5][0-9]:[0-5][0-9] "
                       "MinGW64 [0-9]+\\.[0-9]+$"));
    QVERIFY2(format.match(vtinst::buildInfo()).hasMatch(), qPrintable(vtinst::buildInfo()));
#ifdef __GLIBC__
    QVERIFY(vtinst::buildInfo().endsWith(
        QStringLiteral(" MinGW64 %1.%2").arg(__GLIBC__).arg(__GLIBC_MINOR__)));
#endif
}

void TestCommon::toAbsolutePath_data()
{
    const QString cwd = QDir::currentPath();
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("path");
    QTest::newRow("file URL") << "file:///home/u/fw.bin"
                              << "/home/u/fw.bin";
    QTest::newRow("percent-encoded space") << "file:///home/u/my%20fw.bin"
                                           << "/home/u/my fw.bin";
    QTest::newRow("percent-encoded UTF-8") << "file:///home/u/f%C3%BCr.bin"
                                           << "/home/u/f\u00fcr.bin";
    QTest::newRow("upper-case scheme is a relative name")
        << "FILE:///home/u/fw.bin" << QDir(cwd).absoluteFilePath("FILE:/home/u/fw.bin");
    QTest::newRow("absolute path") << "/home/u/fw.bin"
                                   << "/home/u/fw.bin";
    QTest::newRow("bare name") << "fw.bin" << cwd + "/fw.bin";
    QTest::newRow("dot segments") << "/home/u/../v/./fw.bin"
                                  << "/home/v/fw.bin";
    QTest::newRow("empty") << "" << cwd;
    // Found by fuzzing: each reached the robot as another file than it names.
    QTest::newRow("lone percent") << "file:///home/u/%.bin"
                                  << "/home/u/%.bin";
    QTest::newRow("percent without hex digits") << "file:///home/u/100%zz.bin"
                                                << "/home/u/100%zz.bin";
    QTest::newRow("leading colon") << ":fw.bin" << cwd + "/:fw.bin";
    QTest::newRow("leading colon, dot segments") << ":ile://../fw.bin/" << cwd + "/fw.bin";
    QTest::newRow("NUL") << QStringLiteral("file\0://../fw.bin")
                         << cwd + QStringLiteral("/file\0://../fw.bin");
    QTest::newRow("NUL in absolute path")
        << QStringLiteral("/home/u/a\0b.bin") << QStringLiteral("/home/u/a\0b.bin");
    QTest::newRow("percent-encoded NUL")
        << "file:///home/u/notes.txt%00.bin" << QStringLiteral("/home/u/notes.txt\0.bin");
}

void TestCommon::toAbsolutePath()
{
    QFETCH(QString, text);
    QFETCH(QString, path);
    QCOMPARE(vtinst::toAbsolutePath(text), path);
}

void TestCommon::parseVersion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("segments");
    QTest::newRow("empty") << "" << QList<int>{0};
    QTest::newRow("0.4.2") << "0.4.2" << QList<int>{0, 4, 2};
    QTest::newRow("letter piece") << "1.x.3" << QList<int>{1, 0, 3};
    QTest::newRow("empty piece") << "1..2" << QList<int>{1, 0, 2};
    QTest::newRow("suffix") << "0.5-rc1" << QList<int>{0, 0};
    QTest::newRow("trailing zero kept") << "0.4.2.0" << QList<int>{0, 4, 2, 0};
    QTest::newRow("out of int range") << "2147483648.1" << QList<int>{0, 1};
    QTest::newRow("negative") << "-1.2" << QList<int>{-1, 2};
    QTest::newRow("leading letter") << "v1.2" << QList<int>{0, 2};
}

void TestCommon::parseVersion()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, segments);
    QCOMPARE(vtinst::parseVersion(text).segments(), segments);
}

void TestCommon::appDataDirIsAbsolute_data()
{
    QTest::addColumn<QByteArray>("xdgDataHome");
    QTest::addColumn<QString>("expected");

    const QString home = QDir::homePath();
    QTest::newRow("unset") << QByteArray() << home + "/.local/share/VovezuvIzodedaro";
    QTest::newRow("absolute") << QByteArray("/tmp/xdg-data") << "/tmp/xdg-data/VovezuvIzodedaro";
    // The XDG rules say a relative path is to be ignored.
    QTest::newRow("relative") << QByteArray("relative/share")
                              << home + "/.local/share/VovezuvIzodedaro";
    QTest::newRow("dot") << QByteArray(".") << home + "/.local/share/VovezuvIzodedaro";
}

void TestCommon::appDataDirIsAbsolute()
{
    QFETCH(QByteArray, xdgDataHome);
    QFETCH(QString, expected);
    QCoreApplication::setApplicationName(QStringLiteral("VovezuvIzodedaro"));
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", xdgDataHome);
    const QString before = vtinst::appDataDir().path();
    QTemporaryDir elsewhere;
    const QString current = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    const QString after = vtinst::appDataDir().absolutePath();
    QDir::setCurrent(current);
    qputenv("XDG_DATA_HOME", saved);

    QCOMPARE(before, expected);
    QCOMPARE(after, expected);
}

QTEST_MAIN(TestCommon)
#include "tst_common.moc"
