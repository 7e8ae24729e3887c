#include "UpdateDialog.h"

#include "Platform.h"
#include "StyleSheet.h"
#include "UrlCatcher.h"

#include <QApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

QJsonObject json(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

class TestUpdateDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction();
    void texts_data();
    void texts();
    void update_data();
    void update();
    void maybeLater();
};

void TestUpdateDialog::initTestCase()
{
    QVERIFY(applyProgramStyleSheet());
}

void TestUpdateDialog::construction()
{
    QWidget window;
    UpdateDialog dialog(&window);
    QCOMPARE(dialog.parentWidget(), &window);
    QVERIFY(dialog.isHidden());
    QCOMPARE(dialog.objectName(), QStringLiteral("update-dialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Update Available"));
    QCOMPARE(dialog.styleSheet(), qApp->styleSheet());
    QCOMPARE(dialog.size(), QSize(480, 240));
    QCOMPARE(dialog.minimumSize(), QSize(480, 240));
    QCOMPARE(dialog.maximumSize(), QSize(480, 240));
    QVERIFY(!dialog.isSizeGripEnabled());

    const auto *title = dialog.findChild<QLabel *>(QStringLiteral("update-title-label"));
    const auto *overview = dialog.findChild<QLabel *>(QStringLiteral("update-overview-label"));
    QVERIFY(title && overview);
    QCOMPARE(title->text(), QStringLiteral("New Installer version is available."));
    QVERIFY(overview->text().isEmpty());

    const auto *yes = dialog.findChild<QPushButton *>(QStringLiteral("yes-button"));
    const auto *no = dialog.findChild<QPushButton *>(QStringLiteral("no-button"));
    QVERIFY(yes && no);
    QCOMPARE(yes->text(), QStringLiteral("Update"));
    QCOMPARE(no->text(), QStringLiteral("Maybe Later"));
    QCOMPARE(no->styleSheet(), QStringLiteral("#no-button { color: rgba(8, 170, 223, 0.8); } "));
}

void TestUpdateDialog::texts_data()
{
    QTest::addColumn<QByteArray>("installer");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("overview");

    QTest::newRow("full") << QByteArray(R"({"version": "0.4.3",
                                           "update_message": "Faster uploads & <b>fixes</b>.",
                                           "url": {"windows": "https://example.invalid/w"}})")
                          << "New Installer version (0.4.3) is available."
                          << "Faster uploads & <b>fixes</b>.";
    QTest::newRow("empty object") << QByteArray("{}") << "New Installer version () is available."
                                  << QString();
}

void TestUpdateDialog::texts()
{
    QFETCH(QByteArray, installer);
    QFETCH(QString, title);
    QFETCH(QString, overview);

    UpdateDialog dialog;
    dialog.setUpdateData(json(installer));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("update-title-label"))->text(), title);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("update-overview-label"))->text(), overview);
}

void TestUpdateDialog::update_data()
{
    QTest::addColumn<QJsonObject>("urls");
    QTest::addColumn<QString>("expected");

    const QString own = QStringLiteral("https://example.invalid/own");
    const QString windows = QStringLiteral("https://example.invalid/windows");

    QJsonObject both{{QStringLiteral("windows"), windows}, {platform::downloadLinkKey(), own}};
    QTest::newRow("own system's link") << both << own;
    QTest::newRow("windows only") << QJsonObject{{QStringLiteral("windows"), windows}} << windows;
    QTest::newRow("own link empty")
        << QJsonObject{{QStringLiteral("windows"), windows},
                       {platform::downloadLinkKey(), QString()}}
        << (platform::downloadLinkKey() == QLatin1String("windows") ? QString() : windows);
    // An empty link opens nothing, but the installer still quits.
    QTest::newRow("no link") << QJsonObject() << QString();
}

void TestUpdateDialog::update()
{
    QFETCH(QJsonObject, urls);
    QFETCH(QString, expected);

    UrlCatcher catcher;
    UpdateDialog dialog;
    dialog.setUpdateData(QJsonObject{{QStringLiteral("version"), QStringLiteral("0.4.3")},
                                     {QStringLiteral("url"), urls}});
    dialog.show();

    // "Update" ends the application's event loop; run one to see its code.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.findChild<QPushButton *>(QStringLiteral("yes-button"))->click();
    });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);

    if (expected.isEmpty())
        QVERIFY(catcher.urls.isEmpty());
    else
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(expected)});
}

void TestUpdateDialog::maybeLater()
{
    UrlCatcher catcher;
    QWidget window;
    auto *dialog = new UpdateDialog(&window);
    dialog->setModal(true);
    dialog->setUpdateData(
        json(R"({"version": "0.4.3", "url": {"windows": "https://example.invalid/w",
                                                                "linux": "https://example.invalid/l",
                                                                "macos": "https://example.invalid/m"}})"));
    window.show();
    dialog->show();
    QVERIFY(dialog->isVisible());

    QPointer<UpdateDialog> alive(dialog);
    dialog->findChild<QPushButton *>(QStringLiteral("no-button"))->click();
    QVERIFY(alive);
    QVERIFY(dialog->isHidden());
    QVERIFY(window.isVisible());
    QVERIFY(catcher.urls.isEmpty());
}

QTEST_MAIN(TestUpdateDialog)
#include "tst_updatedialog.moc"
