#include "Pictures.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void picture_data();
    void picture();
    void missingPicture();
    void appleIconFile();
    void noImagePluginLoaded();
};

void TestPictures::picture_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("robot") << ":/assets/vantor.png";
    QTest::newRow("button") << ":/assets/android-store.png";
}

void TestPictures::picture()
{
    QFETCH(QString, path);
    // The same pixels as Qt's own loading, which finds the format itself.
    const QPixmap expected(path);
    QVERIFY(!expected.isNull());
    QCOMPARE(loadPicture(path).toImage(), expected.toImage());
    const QIcon icon = loadIcon(path);
    QCOMPARE(icon.availableSizes(), QList<QSize>{expected.size()});
}

void TestPictures::missingPicture()
{
    QVERIFY(loadPicture(QStringLiteral(":/assets/missing.png")).isNull());
    QVERIFY(loadIcon(QStringLiteral(":/assets/missing.png")).isNull());
    // The name decides the format: a PNG under another name is not guessed.
    QTemporaryDir dir;
    const QString misnamed = dir.filePath(QStringLiteral("logo.jpg"));
    QVERIFY(QFile::copy(QStringLiteral(":/assets/logo.png"), misnamed));
    QVERIFY(loadPicture(misnamed).isNull());
}

void TestPictures::appleIconFile()
{
    if (!QImageReader::supportedImageFormats().contains("icns"))
        QSKIP("No reader for Apple icon files here.");
    // Every picture of the file; the first one twice would never end.
    const QIcon icon = loadIcon(QStringLiteral(":/assets/robot.icns"));
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(256, 256)});
}

void TestPictures::noImagePluginLoaded()
{
#ifndef Q_OS_LINUX
    QSKIP("Reads the loaded libraries from /proc.");
#endif
    // Runs in a child process, so that nothing before it has loaded plugins.
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--load-only")});
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitCode(), 0);
    const QByteArray maps = child.readAllStandardOutput();
    QVERIFY(maps.contains("libQt6Gui"));
    QVERIFY2(!maps.contains("/imageformats/"), maps.constData());
}

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--load-only") == 0) {
        QApplication app(argc, argv);
        if (loadPicture(QStringLiteral(":/assets/vantor.png")).isNull()
            || loadIcon(QStringLiteral(":/assets/robot.png")).isNull())
            return 1;
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly))
            return 2;
        QTextStream(stdout) << maps.readAll();
        return 0;
    }
    QApplication app(argc, argv);
    TestPictures test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pictures.moc"
