#include "Footer.h"
#include "GridCell.h"
#include "ImageButton.h"
#include "Settings.h"
#include "UrlCatcher.h"

#include <QtTest>

class TestFooter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void widgets_data();
    void widgets();
    void logoCentred();
    void firmwareLabel_data();
    void firmwareLabel();
    void logoOpensMakerSite();
    void altTarnelControlEmitsOncePerClick();
};

void TestFooter::initTestCase()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("0.4.2"));
}

void TestFooter::widgets_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::Alignment>("alignment");

    QTest::newRow("version") << "version-label"
                             << "0.4.2" << 0 << 0 << (Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("logo") << "holmora-logo" << QString() << 0 << 1
                          << Qt::Alignment(Qt::AlignCenter);
    QTest::newRow("firmware") << "fw-version-label"
                              << "latest" << 0 << 2 << (Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("board choice") << "alt-tarnel-button"
                                  << "Other boards" << 1 << 2
                                  << (Qt::AlignRight | Qt::AlignVCenter);
}

void TestFooter::widgets()
{
    QFETCH(QString, objectName);
    QFETCH(QString, text);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(Qt::Alignment, alignment);

    Footer footer;
    QCOMPARE(footer.objectName(), QStringLiteral("footer"));
    auto widget = footer.findChild<QWidget *>(objectName);
    QVERIFY(widget);
    QCOMPARE(widget->parent(), &footer);
    QCOMPARE(shownText(widget), text);
    QVERIFY(!widget->isHidden());
    const GridCell cell = gridCell(widget);
    QCOMPARE(cell.row, row);
    QCOMPARE(cell.column, column);
    QCOMPARE(cell.alignment, alignment);
}

void TestFooter::logoCentred()
{
    // A long firmware path neither widens the footer nor moves the logo.
    Footer footer;
    footer.setFixedWidth(620);
    footer.onFirmwareFilenameChanged(QStringLiteral("/home/someone/a/rather/long/folder/name/"
                                                    "for/the/firmware/VantorApp.ino.bin"));
    footer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&footer));
    auto logo = footer.findChild<ImageButton *>(QStringLiteral("holmora-logo"));
    QCOMPARE(logo->iconSize(), QSize(153, 38));
    QVERIFY(qAbs(logo->geometry().center().x() - footer.width() / 2) <= 1);
    QVERIFY(footer.minimumSizeHint().width() <= 620);
}

void TestFooter::firmwareLabel_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("shown");

    QTest::newRow("none") << QStringList() << "latest";
    QTest::newRow("one") << QStringList{"/data/tilsor.bin"} << "/data/tilsor.bin";
    QTest::newRow("last wins") << QStringList{"/data/tilsor.bin", "/data/perilo.bin"}
                               << "/data/perilo.bin";
    QTest::newRow("empty stays empty") << QStringList{"/data/tilsor.bin", ""} << QString();
}

void TestFooter::firmwareLabel()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, shown);

    Footer footer;
    for (const QString &change : changes)
        footer.onFirmwareFilenameChanged(change);
    // The panel announcements leave the footer as it is.
    footer.onPanelChanged(vtinst::HOME);
    footer.onPanelChanged(vtinst::ALT_TARNEL);
    auto label = footer.findChild<QLabel *>(QStringLiteral("fw-version-label"));
    QCOMPARE(label->text(), shown);
}

void TestFooter::logoOpensMakerSite()
{
    UrlCatcher browser;
    Footer footer;
    QSignalSpy spy(&footer, &Footer::altTarnelBtnClicked);
    QTest::mouseClick(footer.findChild<QPushButton *>(QStringLiteral("holmora-logo")),
                      Qt::LeftButton);
    QCOMPARE(browser.urls, QList<QUrl>{QUrl(QString::fromUtf8(vtinst::settings::makerUrl))});
    QCOMPARE(spy.count(), 0);
}

void TestFooter::altTarnelControlEmitsOncePerClick()
{
    Footer footer;
    QSignalSpy spy(&footer, &Footer::altTarnelBtnClicked);
    auto control = footer.findChild<QPushButton *>(QStringLiteral("alt-tarnel-button"));
    QTest::mouseClick(control, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QTest::mouseClick(control, Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
}

QTEST_MAIN(TestFooter)
#include "tst_footer.moc"
