#include "LogCapture.h"
#include "OpenUrl.h"
#include "UrlCatcher.h"

#include <QGuiApplication>
#include <QTest>
#include <QUrl>

class TestOpenUrl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void logsAndHandsOver();
};

void TestOpenUrl::logsAndHandsOver()
{
    UrlCatcher catcher;
    LogCapture log;
    vtinst::openURL(QStringLiteral("https://example.invalid/a b"));

    QCOMPARE(log.texts(), QStringList{"Opening URL \"https://example.invalid/a b\""});
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.first().toEncoded(), QByteArray("https://example.invalid/a%20b"));
}

QTEST_MAIN(TestOpenUrl)
#include "tst_openurl.moc"
