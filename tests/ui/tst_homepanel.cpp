#include "Button.h"
#include "GridCell.h"
#include "HomePanel.h"

#include <QProgressBar>
#include <QtTest>

class TestHomePanel : public QObject
{
    Q_OBJECT

private slots:
    void widgets_data();
    void widgets();
    void progressBar();
};

void TestHomePanel::widgets_data()
{
    QTest::addColumn<QString>("objectName"); // empty: the progress bar
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<GridCell>("cell");

    QTest::newRow("upgrade") << "upgrade-button"
                             << "Upgrade Robot's Firmware" << true << cellAt(0, 0, Qt::AlignCenter);
    QTest::newRow("OK") << "home-ok-button"
                        << "OK" << false << cellAt(0, 0, Qt::AlignCenter);
    QTest::newRow("progress bar") << QString() << QString() << false
                                  << cellAt(0, 0, Qt::AlignCenter);
    QTest::newRow("board question")
        << "tarnel-test-button"
        << "What's my Tarnel version?" << true << cellAt(1, 0, Qt::AlignCenter);
}

void TestHomePanel::widgets()
{
    QFETCH(QString, objectName);
    QFETCH(QString, text);
    QFETCH(bool, shown);
    QFETCH(GridCell, cell);

    HomePanel panel;
    QCOMPARE(panel.objectName(), QStringLiteral("home-panel"));
    QWidget *widget = objectName.isEmpty()
                          ? static_cast<QWidget *>(panel.findChild<QProgressBar *>())
                          : panel.findChild<Button *>(objectName);
    QVERIFY(widget);
    QCOMPARE(widget->parent(), &panel);
    QCOMPARE(widget->objectName(), objectName);
    QCOMPARE(shownText(widget), text);
    QCOMPARE(!widget->isHidden(), shown);
    QCOMPARE(gridCell(widget), cell);
    QCOMPARE(panel.layout()->contentsMargins(), QMargins(1, 1, 1, 1));
}

void TestHomePanel::progressBar()
{
    HomePanel panel;
    auto bar = panel.findChild<QProgressBar *>();
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), 0);
    QVERIFY(!bar->isTextVisible());
}

QTEST_MAIN(TestHomePanel)
#include "tst_homepanel.moc"
