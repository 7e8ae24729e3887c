#include "TarnelTest.h"

#include "ProgramStyleSheet.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {

// The one visible control of that name: each answer group has its own four.
QPushButton *visibleButton(const QWidget &wizard, const QString &name)
{
    QPushButton *found = nullptr;
    const QList<QPushButton *> buttons = wizard.findChildren<QPushButton *>(name);
    for (QPushButton *button : buttons) {
        if (button->isVisible()) {
            if (found)
                return nullptr;
            found = button;
        }
    }
    return found;
}

QString visibleText(const QWidget &wizard, const QString &name)
{
    const QList<QLabel *> labels = wizard.findChildren<QLabel *>(name);
    for (const QLabel *label : labels) {
        if (label->isVisible())
            return label->text();
    }
    return QString();
}

bool anyAnswerVisible(const QWidget &wizard)
{
    for (const char *name : {"tarnel-left", "tarnel-right", "tarnel-left-btn", "tarnel-right-btn"}) {
        const QList<QPushButton *> buttons = wizard.findChildren<QPushButton *>(QLatin1String(name));
        for (const QPushButton *button : buttons) {
            if (button->isVisible())
                return true;
        }
    }
    return false;
}

const QString firstQuestion = QStringLiteral(
    "Does your board have a cutout (marked with red border)?");
const QString secondQuestion = QStringLiteral(
    "Does your board have plastic insulation (marked with red border)?");

// Red marks are what the questions point at.
int redPixels(const QImage &image, int fromRow, int toRow)
{
    int count = 0;
    for (int y = fromRow; y < toRow; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 200 && c.red() > 200 && c.green() < 90 && c.blue() < 90)
                ++count;
        }
    }
    return count;
}

} // namespace

class TestTarnelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void window();
    void opensOnIntroPage();
    void decisionTree_data();
    void decisionTree();
    void closingBeforeAnswer_data();
    void closingBeforeAnswer();
    void logoDoesNothing();
    void returnNeverAnswersUnread();
    void drawingsAnswerOnceShown();
    void drawings_data();
    void drawings();
};

void TestTarnelTest::initTestCase()
{
    QVERIFY(applyProgramStyleSheet());
}

void TestTarnelTest::window()
{
    TarnelTest wizard;
    QCOMPARE(wizard.objectName(), QStringLiteral("tarnel-test"));
    QCOMPARE(wizard.windowTitle(), QStringLiteral("What's my Tarnel version?"));
    QVERIFY(wizard.isModal());
    QCOMPARE(wizard.size(), QSize(920, 689));
    QCOMPARE(wizard.minimumSize(), QSize(920, 689));
    QCOMPARE(wizard.maximumSize(), QSize(920, 689));

    const auto *pages = wizard.findChild<QStackedWidget *>(QStringLiteral("tarnel-test__panel"));
    QVERIFY(pages);
    QCOMPARE(pages->count(), 3);

    // Every drawing is shown at 127 x 243 and loads.
    const QList<QPushButton *> drawings = wizard.findChildren<QPushButton *>(
        QRegularExpression(QStringLiteral("^tarnel-(left|right)$")));
    QCOMPARE(drawings.size(), 4);
    for (const QPushButton *drawing : drawings) {
        QCOMPARE(drawing->iconSize(), QSize(127, 243));
        QVERIFY(!drawing->icon().isNull());
    }
}

void TestTarnelTest::opensOnIntroPage()
{
    TarnelTest wizard;
    wizard.show();
    QCOMPARE(visibleText(wizard, QStringLiteral("tarnel-test__title")),
             QStringLiteral("How to differentiate between Tarnel versions?"));
    QVERIFY(visibleText(wizard, QStringLiteral("tarnel-test__overview"))
                .startsWith(QLatin1String("The following simple test")));
    QVERIFY(!anyAnswerVisible(wizard));

    QPushButton *start = visibleButton(wizard, QStringLiteral("tarnel-test__start-button"));
    QVERIFY(start);
    QCOMPARE(start->text(), QStringLiteral("Start Test"));
    start->click();
    QCOMPARE(visibleText(wizard, QStringLiteral("tarnel-test__title")),
             QStringLiteral("Select the appropriate board"));
    QCOMPARE(visibleText(wizard, QStringLiteral("tarnel-test__overview")), firstQuestion);
    QCOMPARE(visibleButton(wizard, QStringLiteral("tarnel-left-btn"))->text(),
             QStringLiteral("My board has a cutout"));
    QCOMPARE(visibleButton(wizard, QStringLiteral("tarnel-right-btn"))->text(),
             QStringLiteral("My board doesn't have a cutout"));
}

void TestTarnelTest::decisionTree_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("name");

    QTest::newRow("cutout drawing")
        << QStringList{"tarnel-left"} << int(vtinst::PERILO) << "Perilo";
    QTest::newRow("cutout caption")
        << QStringList{"tarnel-left-btn"} << int(vtinst::PERILO) << "Perilo";
    QTest::newRow("no cutout, insulation (captions)")
        << QStringList{"tarnel-right-btn", "tarnel-right-btn"} << int(vtinst::MORVANE) << "Morvane";
    QTest::newRow("no cutout, insulation (drawings)")
        << QStringList{"tarnel-right", "tarnel-right"} << int(vtinst::MORVANE) << "Morvane";
    QTest::newRow("no cutout, no insulation (captions)")
        << QStringList{"tarnel-right-btn", "tarnel-left-btn"} << int(vtinst::TILSOR) << "Tilsor";
    // The plain board's drawing moves from the right to the left.
    QTest::newRow("plain board drawing twice")
        << QStringList{"tarnel-right", "tarnel-left"} << int(vtinst::TILSOR) << "Tilsor";
    QTest::newRow("drawing, then caption")
        << QStringList{"tarnel-right", "tarnel-right-btn"} << int(vtinst::MORVANE) << "Morvane";
    QTest::newRow("caption, then drawing")
        << QStringList{"tarnel-right-btn", "tarnel-left"} << int(vtinst::TILSOR) << "Tilsor";
}

void TestTarnelTest::decisionTree()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, variant);
    QFETCH(QString, name);

    TarnelTest wizard;
    QSignalSpy chosen(&wizard, &TarnelTest::firmwareVersionChosen);
    wizard.show();
    visibleButton(wizard, QStringLiteral("tarnel-test__start-button"))->click();

    for (int i = 0; i < clicks.size(); ++i) {
        QCOMPARE(chosen.count(), 0);
        QCOMPARE(visibleText(wizard, QStringLiteral("tarnel-test__overview")),
                 i == 0 ? firstQuestion : secondQuestion);
        if (i == 1) {
            QCOMPARE(visibleButton(wizard, QStringLiteral("tarnel-left-btn"))->text(),
                     QStringLiteral("My board has no insulation"));
            QCOMPARE(visibleButton(wizard, QStringLiteral("tarnel-right-btn"))->text(),
                     QStringLiteral("My board has insulation"));
        }
        QPushButton *button = visibleButton(wizard, clicks.at(i));
        QVERIFY2(button, qPrintable(clicks.at(i)));
        button->click();
    }

    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).value<vtinst::BinaryVersion>(), vtinst::BinaryVersion(variant));

    // The result page replaces the question, so no second answer can follow.
    QVERIFY(!anyAnswerVisible(wizard));
    QCOMPARE(visibleText(wizard, QStringLiteral("tarnel-test__title")),
             QStringLiteral("Your Tarnel model version is ") + name);
    QCOMPARE(visibleText(wizard, QStringLiteral("tarnel-test__overview")),
             QStringLiteral("Thank you for completing the test, now you'll be able to install the "
                            "correct firmware version for your Tarnel."));

    QPushButton *ok = visibleButton(wizard, QStringLiteral("tarnel-test__ok-btn"));
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    ok->click();
    QVERIFY(wizard.isHidden());
    QCOMPARE(chosen.count(), 1);
}

void TestTarnelTest::closingBeforeAnswer_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::newRow("intro page") << QStringList();
    QTest::newRow("first question") << QStringList{"tarnel-test__start-button"};
    QTest::newRow("second question") << QStringList{"tarnel-test__start-button", "tarnel-right"};
}

void TestTarnelTest::closingBeforeAnswer()
{
    QFETCH(QStringList, clicks);

    TarnelTest wizard;
    QSignalSpy chosen(&wizard, &TarnelTest::firmwareVersionChosen);
    wizard.show();
    for (const QString &name : clicks)
        visibleButton(wizard, name)->click();
    QVERIFY(wizard.close());
    QVERIFY(wizard.isHidden());
    QCOMPARE(chosen.count(), 0);
}

void TestTarnelTest::logoDoesNothing()
{
    TarnelTest wizard;
    QSignalSpy chosen(&wizard, &TarnelTest::firmwareVersionChosen);
    wizard.show();
    visibleButton(wizard, QStringLiteral("tarnel-test__start-button"))->click();

    QPushButton *logo = visibleButton(wizard, QStringLiteral("holmora-logo"));
    QVERIFY(logo);
    logo->click();
    QVERIFY(wizard.isVisible());
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(visibleText(wizard, QStringLiteral("tarnel-test__overview")), firstQuestion);
}

// Return presses the focused button; the wizard never hands the focus to
// an answer by itself, so Return pressed twice cannot answer a question
// that the user has not read.
void TestTarnelTest::returnNeverAnswersUnread()
{
    TarnelTest wizard;
    QSignalSpy chosen(&wizard, &TarnelTest::firmwareVersionChosen);
    wizard.show();
    QApplication::setActiveWindow(&wizard);
    QVERIFY(QTest::qWaitForWindowActive(&wizard));
    const auto pressReturn = [&wizard] {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &wizard, Qt::Key_Return);
    };

    pressReturn();
    QCOMPARE(visibleText(wizard, QStringLiteral("tarnel-test__overview")), firstQuestion);
    pressReturn();
    pressReturn();
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(visibleText(wizard, QStringLiteral("tarnel-test__overview")), firstQuestion);

    // A chosen answer leads to the second question, which is not answered
    // by the next Return either.
    QPushButton *noCutout = visibleButton(wizard, QStringLiteral("tarnel-right-btn"));
    noCutout->setFocus(Qt::TabFocusReason);
    pressReturn();
    QCOMPARE(visibleText(wizard, QStringLiteral("tarnel-test__overview")), secondQuestion);
    pressReturn();
    pressReturn();
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(visibleText(wizard, QStringLiteral("tarnel-test__overview")), secondQuestion);

    // Tab reaches the answers, and Return gives the focused one.
    QPushButton *insulation = visibleButton(wizard, QStringLiteral("tarnel-right-btn"));
    for (int i = 0; i < 6 && QApplication::focusWidget() != insulation; ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &wizard,
                        Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), insulation);
    pressReturn();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).value<vtinst::BinaryVersion>(), vtinst::MORVANE);
}

// A drawing answers like its caption, so Tab passes over it (a screen
// reader speaks each answer once); Return on a clicked drawing answers only
// the question that is shown.
void TestTarnelTest::drawingsAnswerOnceShown()
{
    TarnelTest wizard;
    QSignalSpy chosen(&wizard, &TarnelTest::firmwareVersionChosen);
    wizard.show();
    QApplication::setActiveWindow(&wizard);
    QVERIFY(QTest::qWaitForWindowActive(&wizard));
    visibleButton(wizard, QStringLiteral("tarnel-test__start-button"))->click();

    // The second question's "no insulation" drawing is not shown yet.
    QList<QPushButton *> drawings = wizard.findChildren<QPushButton *>(
        QStringLiteral("tarnel-left"));
    QCOMPARE(drawings.size(), 2);
    QPushButton *hidden = drawings.at(0)->isVisible() ? drawings.at(1) : drawings.at(0);
    QTest::keyClick(hidden, Qt::Key_Return);
    QCOMPARE(chosen.count(), 0);

    QSet<QString> tabbed;
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &wizard,
                        Qt::Key_Tab);
        tabbed.insert(QApplication::focusWidget()->objectName());
    }
    QVERIFY(tabbed.contains(QStringLiteral("tarnel-left-btn")));
    QVERIFY(!tabbed.contains(QStringLiteral("tarnel-left")));
    QVERIFY(!tabbed.contains(QStringLiteral("tarnel-right")));

    QPushButton *cutout = visibleButton(wizard, QStringLiteral("tarnel-left"));
    cutout->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(cutout, Qt::Key_Return);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).value<vtinst::BinaryVersion>(), vtinst::PERILO);
    // The result is read, and OK closes the wizard.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("tarnel-test__ok-btn"));
}

void TestTarnelTest::drawings_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("markTop");
    QTest::addColumn<bool>("markBottom");
    QTest::newRow("v1, insulation at the top") << ":/assets/tarnel-v1.png" << true << false;
    QTest::newRow("v2, plain") << ":/assets/tarnel-v2.png" << false << false;
    QTest::newRow("v3, cutout at the bottom") << ":/assets/tarnel-v3.png" << false << true;
}

// The user answers from the drawings alone: each must carry its red mark,
// and only where the question says.
void TestTarnelTest::drawings()
{
    QFETCH(QString, path);
    QFETCH(bool, markTop);
    QFETCH(bool, markBottom);

    const QImage image(path);
    QVERIFY(!image.isNull());
    QVERIFY(image.width() > 127 && image.height() > 243);
    // The same shape as the place that shows it, so it fills that place.
    QVERIFY(qAbs(double(image.width()) / image.height() - 127.0 / 243.0) < 0.02);

    const int half = image.height() / 2;
    QCOMPARE(redPixels(image, 0, half) > 100, markTop);
    QCOMPARE(redPixels(image, half, image.height()) > 100, markBottom);
    QVERIFY(redPixels(image, 0, half) == 0 || redPixels(image, half, image.height()) == 0);

    // The cutout lets the background through just above the middle of the
    // lower edge, where the other boards are solid.
    const QColor lowerEdge = image.pixelColor(image.width() / 2, image.height() * 24 / 25);
    QCOMPARE(lowerEdge.alpha() == 0, markBottom);
}

QTEST_MAIN(TestTarnelTest)
#include "tst_tarneltest.moc"
