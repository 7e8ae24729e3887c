#include "Label.h"
#include "StyleChangeCounter.h"
#include "ProgramStyleSheet.h"

#include <QApplication>
#include <QtTest>

class TestLabel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction();
    void classProperty();
    void textColour_data();
    void textColour();
    void sameNameRestyles();
};

void TestLabel::initTestCase()
{
    QVERIFY(applyProgramStyleSheet());
}

void TestLabel::construction()
{
    QWidget parent;
    auto label = new Label(QStringLiteral("Hello"), &parent);
    QCOMPARE(label->parent(), &parent);
    QCOMPARE(label->text(), QStringLiteral("Hello"));
    QCOMPARE(label->className(), QString());
    QCOMPARE(label->objectName(), QString());
}

void TestLabel::classProperty()
{
    // The style-sheet engine reads the class through the declared property.
    Label label(QStringLiteral("x"));
    label.setClassName(QStringLiteral("info"));
    QCOMPARE(label.property("class").toString(), QStringLiteral("info"));
    QVERIFY(label.setProperty("class", QStringLiteral("error")));
    QCOMPARE(label.className(), QStringLiteral("error"));
    QVERIFY(label.metaObject()->indexOfProperty("class") >= 0);
    QVERIFY(!label.dynamicPropertyNames().contains("class"));
}

void TestLabel::textColour_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QColor>("colour");

    const QColor grey(0x66, 0x66, 0x66);
    const QColor red(0xff, 0x66, 0x66);
    const QColor black(Qt::black);
    QTest::newRow("none to info") << QString() << "info" << grey;
    QTest::newRow("none to error") << QString() << "error" << red;
    QTest::newRow("info to error") << "info"
                                   << "error" << red;
    QTest::newRow("error to info") << "error"
                                   << "info" << grey;
    QTest::newRow("error to none") << "error" << QString() << black;
    QTest::newRow("info to none") << "info" << QString() << black;
    QTest::newRow("unknown class") << "error"
                                   << "warning" << black;
}

void TestLabel::textColour()
{
    QFETCH(QString, before);
    QFETCH(QString, className);
    QFETCH(QColor, colour);

    QWidget window;
    auto label = new Label(QStringLiteral("status"), &window);
    label->setObjectName(QStringLiteral("status-label"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    label->setClassName(before);
    label->setClassName(className);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
}

void TestLabel::sameNameRestyles()
{
    QWidget window;
    auto label = new Label(QStringLiteral("status"), &window);
    label->setClassName(QStringLiteral("info"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    StyleChangeCounter counter;
    label->installEventFilter(&counter);
    label->setClassName(QStringLiteral("info"));
    QVERIFY(counter.count > 0);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0x66, 0x66, 0x66));
}

QTEST_MAIN(TestLabel)
#include "tst_label.moc"
