#include "OpenUrl.h"
#include "UrlCatcher.h"

#include <QGuiApplication>
#include <QTest>
#include <QUrl>

namespace {

QStringList messages;

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    messages.append(msg);
}

} // namespace

class TestOpenUrl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void logsAndHandsOver();
};

void TestOpenUrl::logsAndHandsOver()
{
    UrlCatcher catcher;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    vtinst::openURL(QStringLiteral("https://example.invalid/a b"));
    qInstallMessageHandler(previous);

    QCOMPARE(messages, QStringList{"Opening URL \"https://example.invalid/a b\""});
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.first().toEncoded(), QByteArray("https://example.invalid/a%20b"));
}

QTEST_MAIN(TestOpenUrl)
#include "tst_openurl.moc"
