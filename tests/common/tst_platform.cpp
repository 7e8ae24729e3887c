#include "Platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The flashing tool lookup on an installed layout: a prefix with the program
// in bin/ and the package's esptool in lib/vantor-installer/, a data
// directory, and a search path of one folder.
class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void flashToolLookup_data();
    void flashToolLookup();
};

namespace {

// How a candidate exists: "" not at all, "exec" as an executable file,
// "plain" as a file without the executable bit, "dir" as a folder.
bool place(const QString &path, const QString &how)
{
    if (how.isEmpty())
        return true;
    if (how == QLatin1String("dir"))
        return QDir().mkpath(path);
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n") < 0)
        return false;
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (how == QLatin1String("exec"))
        permissions |= QFile::ExeOwner;
    return file.setPermissions(permissions);
}

} // namespace

void TestPlatform::flashToolLookup_data()
{
    QTest::addColumn<QString>("dataTool");
    QTest::addColumn<QString>("packagedTool");
    QTest::addColumn<QString>("pathTool");
    QTest::addColumn<QString>("pathToolPy");
    QTest::addColumn<QString>("expected");

    QTest::newRow("data directory first") << "exec" << "exec" << "exec" << "exec" << "data";
    QTest::newRow("data directory not executable")
        << "plain" << "exec" << "exec" << "exec" << "packaged";
    QTest::newRow("folder in data directory") << "dir" << "exec" << "exec" << "" << "packaged";
    QTest::newRow("packaged before PATH") << "" << "exec" << "exec" << "exec" << "packaged";
    QTest::newRow("packaged not executable") << "" << "plain" << "exec" << "" << "path";
    QTest::newRow("esptool before esptool.py") << "" << "" << "exec" << "exec" << "path";
    QTest::newRow("esptool.py last") << "" << "" << "" << "exec" << "path-py";
    QTest::newRow("none executable") << "plain" << "plain" << "plain" << "" << "bare";
}

void TestPlatform::flashToolLookup()
{
    QFETCH(QString, dataTool);
    QFETCH(QString, packagedTool);
    QFETCH(QString, pathTool);
    QFETCH(QString, pathToolPy);
    QFETCH(QString, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString dataDir = root.filePath("data");
    const QString programDir = root.filePath("prefix/bin");
    const QString searchDir = root.filePath("path");
    for (const QString &dir : {dataDir, programDir, searchDir})
        QVERIFY(QDir().mkpath(dir));
    const QMap<QString, QString> tools = {
        {"data", dataDir + "/esptool"},
        {"packaged", root.filePath("prefix/lib/vantor-installer/esptool")},
        {"path", searchDir + "/esptool"},
        {"path-py", searchDir + "/esptool.py"},
        {"bare", "esptool"},
    };
    QVERIFY(place(tools["data"], dataTool));
    QVERIFY(place(tools["packaged"], packagedTool));
    QVERIFY(place(tools["path"], pathTool));
    QVERIFY(place(tools["path-py"], pathToolPy));

    const QString found = platform::lookUpFlashTool({dataDir, programDir, {searchDir}});
    QCOMPARE(found, tools[expected]);
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
