#include "Button.h"
#include "GridCell.h"
#include "HomePanel.h"

#include <QLabel>
#include <QProgressBar>
#include <QtTest>

class TestHomePanel : public QObject
{
    Q_OBJECT

private slots:
    void widgets_data();
    void widgets();
    void progressBar();
    void chosenBoard_data();
    void chosenBoard();
};

void TestHomePanel::widgets_data()
{
    QTest::addColumn<QString>("objectName"); // empty: the progress bar
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<GridCell>("cell");

    // Row 0 names the chosen board, when it is not the Tarnel's firmware.
    QTest::newRow("upgrade") << "upgrade-button"
                             << "Upgrade Robot's Firmware" << true << cellAt(1, 0, Qt::AlignCenter);
    QTest::newRow("OK") << "home-ok-button"
                        << "OK" << false << cellAt(1, 0, Qt::AlignCenter);
    QTest::newRow("progress bar") << QString() << QString() << false
                                  << cellAt(1, 0, Qt::AlignCenter);
    QTest::newRow("board question")
        << "tarnel-test-button"
        << "What's my Tarnel version?" << true << cellAt(2, 0, Qt::AlignCenter);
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
void TestHomePanel::chosenBoard_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("line"); // empty: no line

    QTest::newRow("the Tarnel's") << "VantorApp.ino.bin" << QString();
    QTest::newRow("Tilsor") << "tilsor.bin"
                            << "Firmware for the Tilsor board";
    QTest::newRow("Perilo, by path") << "/home/pupil/.local/share/VovezuvIzodedaro/perilo.bin"
                                     << "Firmware for the Perilo board";
    QTest::newRow("Morvane") << "morvane.bin"
                             << "Firmware for the Morvane board";
    QTest::newRow("a dropped file") << "/home/pupil/Downloads/robot.bin"
                                    << "Firmware from your own file";
}

void TestHomePanel::chosenBoard()
{
    QFETCH(QString, fileName);
    QFETCH(QString, line);
    HomePanel panel;
    auto *label = panel.findChild<QLabel *>(QStringLiteral("firmware-label"));
    QVERIFY(label);
    QVERIFY(label->isHidden());
    panel.onFirmwareFilenameChanged(QStringLiteral("tilsor.bin"));
    panel.onFirmwareFilenameChanged(fileName);
    QCOMPARE(label->isHidden(), line.isEmpty());
    if (!line.isEmpty())
        QCOMPARE(label->text(), line);
    QCOMPARE(gridCell(label), cellAt(0, 0, Qt::Alignment()));
}

#include "tst_homepanel.moc"
