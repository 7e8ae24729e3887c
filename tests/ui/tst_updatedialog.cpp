#include "UpdateDialog.h"

#include "Platform.h"
#include "ProgramStyleSheet.h"
#include "UrlCatcher.h"

#include <QApplication>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

namespace {

QJsonObject json(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// A modal offer of 0.4.3 with a link for every system, shown over the window.
UpdateDialog *showOffer(QWidget *window)
{
    auto *dialog = new UpdateDialog(window);
    dialog->setModal(true);
    const QJsonObject links{{"windows", "https://example.invalid/w"},
                            {"linux", "https://example.invalid/l"},
                            {"macos", "https://example.invalid/m"}};
    dialog->setUpdateData(QJsonObject{{"version", "0.4.3"}, {"url", links}});
    window->show();
    dialog->show();
    return dialog;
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
    void keys_data();
    void keys();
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
    // The server's words, markup included, are shown as they came.
    for (const char *name : {"update-title-label", "update-overview-label"})
        QCOMPARE(dialog.findChild<QLabel *>(QLatin1String(name))->textFormat(), Qt::PlainText);
}

void TestUpdateDialog::update_data()
{
    QTest::addColumn<QJsonObject>("urls");
    QTest::addColumn<QString>("expected"); // the link opened; empty: none
    QTest::addColumn<bool>("quits");

    const QString own = QStringLiteral("https://example.invalid/own");
    const QString windows = QStringLiteral("https://example.invalid/windows");
    const QString key = platform::downloadLinkKey();
    const auto link = [](const QString &url) {
        return QJsonObject{{QStringLiteral("windows"), url}};
    };

    QJsonObject both{{QStringLiteral("windows"), windows}, {key, own}};
    QTest::newRow("own system's link") << both << own << true;
    QTest::newRow("windows only") << link(windows) << windows << true;
    QTest::newRow("own link empty")
        << QJsonObject{{QStringLiteral("windows"), windows}, {key, QString()}}
        << (key == QLatin1String("windows") ? QString() : windows)
        << (key != QLatin1String("windows"));
    QTest::newRow("http") << link("http://example.invalid/w") << "http://example.invalid/w" << true;
    QTest::newRow("upper-case scheme")
        << link("HTTPS://example.invalid/w") << "https://example.invalid/w" << true;
    // Nothing but a web page is opened, and without one the installer stays.
    QTest::newRow("no link") << QJsonObject() << QString() << false;
    QTest::newRow("local file") << link("file:///etc/hostname") << QString() << false;
    QTest::newRow("bare path") << link("/usr/bin/xterm") << QString() << false;
    QTest::newRow("other scheme") << link("ftp://example.invalid/w") << QString() << false;
    QTest::newRow("script") << link("javascript:alert(1)") << QString() << false;
    QTest::newRow("no host") << link("https:///etc/hostname") << QString() << false;
}

void TestUpdateDialog::update()
{
    QFETCH(QJsonObject, urls);
    QFETCH(QString, expected);
    QFETCH(bool, quits);

    UrlCatcher catcher;
    // Whatever the system would be asked to open reaches the catcher.
    const QStringList schemes{"http", "file", "ftp", "javascript"};
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    auto unset = qScopeGuard([&] {
        for (const QString &scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    });

    UpdateDialog dialog;
    dialog.setUpdateData(QJsonObject{{QStringLiteral("version"), QStringLiteral("0.4.3")},
                                     {QStringLiteral("url"), urls}});
    dialog.show();

    // "Update" ends the application's event loop with 0; otherwise the next
    // turn of the loop ends it with 7.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.findChild<QPushButton *>(QStringLiteral("yes-button"))->click();
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(7); });
    });
    QCOMPARE(QCoreApplication::exec(), quits ? 0 : 7);

    if (expected.isEmpty())
        QVERIFY(catcher.urls.isEmpty());
    else
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(expected)});
    // A link that is not opened closes the dialog as "Maybe Later" does.
    if (!quits)
        QVERIFY(dialog.isHidden());
}

void TestUpdateDialog::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

// The offer can appear while the user is pressing Return in the main window:
// a key answers "Maybe Later", which ends nothing.
void TestUpdateDialog::keys()
{
    QFETCH(int, key);

    UrlCatcher catcher;
    QWidget window;
    UpdateDialog *dialog = showOffer(&window);
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));

    QTimer::singleShot(0, dialog, [key] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(7); });
    });
    QCOMPARE(QCoreApplication::exec(), 7);
    QVERIFY(dialog->isHidden());
    QVERIFY(catcher.urls.isEmpty());
}

void TestUpdateDialog::maybeLater()
{
    UrlCatcher catcher;
    QWidget window;
    UpdateDialog *dialog = showOffer(&window);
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
