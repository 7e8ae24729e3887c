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
    void iconIsDecodedWhenAsked_data();
    void iconIsDecodedWhenAsked();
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

void TestPictures::iconIsDecodedWhenAsked_data()
{
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("given");

    QTest::newRow("its own size") << QSize(256, 256) << QSize(256, 256);
    QTest::newRow("smaller") << QSize(64, 64) << QSize(64, 64);
    QTest::newRow("never larger") << QSize(512, 512) << QSize(256, 256);
    QTest::newRow("keeps its proportions") << QSize(64, 32) << QSize(32, 32);
}

void TestPictures::iconIsDecodedWhenAsked()
{
    QFETCH(QSize, asked);
    QFETCH(QSize, given);
    const QIcon icon = loadIcon(QStringLiteral(":/assets/robot.png"));
    QCOMPARE(icon.actualSize(asked), given);
    const QPixmap pixmap = icon.pixmap(asked);
    QCOMPARE(pixmap.size(), given);
    const QPixmap picture(QStringLiteral(":/assets/robot.png"));
    QCOMPARE(pixmap.toImage(),
             picture.scaled(given, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage());
    // Each request decodes anew: the icon holds no decoded picture of its own.
    QVERIFY(icon.pixmap(asked).cacheKey() != pixmap.cacheKey());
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
