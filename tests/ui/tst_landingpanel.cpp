#include "GridCell.h"
#include "ImageButton.h"
#include "LandingPanel.h"
#include "Settings.h"
#include "UrlCatcher.h"

#include <QtTest>

class TestLandingPanel : public QObject
{
    Q_OBJECT

private slots:
    void widgets_data();
    void widgets();
    void layout();
    void okEmitsOncePerClick();
    void storeBadgesOpenTheirPages_data();
    void storeBadgesOpenTheirPages();
};

void TestLandingPanel::widgets_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<GridCell>("cell");
    QTest::addColumn<QSize>("iconSize");

    QTest::newRow("iOS") << "ios-button" << QString() << cellAt(0, 0, Qt::AlignRight | Qt::AlignTop)
                         << QSize(130, 44);
    QTest::newRow("Android") << "android-button" << QString()
                             << cellAt(0, 1, Qt::AlignLeft | Qt::AlignTop) << QSize(141, 42);
    QTest::newRow("OK") << "landing-ok-button"
                        << "OK" << cellAt(1, 0, Qt::AlignHCenter | Qt::AlignTop, 1, 2) << QSize();
}

void TestLandingPanel::widgets()
{
    QFETCH(QString, objectName);
    QFETCH(QString, text);
    QFETCH(GridCell, cell);
    QFETCH(QSize, iconSize);

    LandingPanel panel;
    QCOMPARE(panel.objectName(), QStringLiteral("landing-panel"));
    auto widget = panel.findChild<QPushButton *>(objectName);
    QVERIFY(widget);
    QCOMPARE(widget->parent(), &panel);
    QCOMPARE(widget->text(), text);
    QVERIFY(!widget->isHidden());
    QCOMPARE(gridCell(widget), cell);
    if (iconSize.isValid()) {
        QVERIFY(qobject_cast<ImageButton *>(widget));
        QCOMPARE(widget->iconSize(), iconSize);
    }
}

void TestLandingPanel::layout()
{
    LandingPanel panel;
    auto grid = qobject_cast<QGridLayout *>(panel.layout());
    QVERIFY(grid);
    QCOMPARE(grid->contentsMargins(), QMargins(1, 1, 1, 1));
    QCOMPARE(grid->spacing(), 40);
}

void TestLandingPanel::okEmitsOncePerClick()
{
    LandingPanel panel;
    QSignalSpy spy(&panel, &LandingPanel::landingOKBtnClicked);
    auto ok = panel.findChild<QPushButton *>(QStringLiteral("landing-ok-button"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
}

void TestLandingPanel::storeBadgesOpenTheirPages_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("url");

    QTest::newRow("iOS") << "ios-button" << QString::fromUtf8(vtinst::settings::iosStoreUrl);
    QTest::newRow("Android") << "android-button"
                             << QString::fromUtf8(vtinst::settings::androidStoreUrl);
}

void TestLandingPanel::storeBadgesOpenTheirPages()
{
    QFETCH(QString, objectName);
    QFETCH(QString, url);

    UrlCatcher browser;
    LandingPanel panel;
    QSignalSpy spy(&panel, &LandingPanel::landingOKBtnClicked);
    QTest::mouseClick(panel.findChild<QPushButton *>(objectName), Qt::LeftButton);
    QCOMPARE(browser.urls, QList<QUrl>{QUrl(url)});
    QCOMPARE(spy.count(), 0);
}

QTEST_MAIN(TestLandingPanel)
#include "tst_landingpanel.moc"
