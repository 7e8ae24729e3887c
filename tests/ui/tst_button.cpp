#include "Button.h"
#include "ProgramStyleSheet.h"

#include <QApplication>
#include <QtTest>

class TestButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction();
    void background_data();
    void background();
};

void TestButton::initTestCase()
{
    QVERIFY(applyProgramStyleSheet());
}

void TestButton::construction()
{
    QWidget parent;
    auto button = new Button(QStringLiteral("Go"), QStringLiteral("go-button"), &parent);
    QCOMPARE(button->parent(), &parent);
    QCOMPARE(button->text(), QStringLiteral("Go"));
    QCOMPARE(button->objectName(), QStringLiteral("go-button"));
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(button->property("class").toString(), QStringLiteral("button"));
    QCOMPARE(button->metaObject()->className(), "Button");
}

void TestButton::background_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("enabled: brand colour") << true << QColor(8, 170, 223);
    QTest::newRow("disabled: grey") << false << QColor(0xaa, 0xaa, 0xaa);
}

void TestButton::background()
{
    QFETCH(bool, enabled);
    QFETCH(QColor, colour);

    QWidget window;
    auto button = new Button(QStringLiteral("OK"), QStringLiteral("ok"), &window);
    button->setEnabled(enabled);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Above the text, clear of the rounded corners.
    const QImage image = button->grab().toImage();
    QCOMPARE(image.pixelColor(image.width() / 2, 4), colour);
}

QTEST_MAIN(TestButton)
#include "tst_button.moc"
