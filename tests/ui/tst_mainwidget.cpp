#include "Footer.h"
#include "GridCell.h"
#include "Label.h"
#include "MainWidget.h"
#include "PanelContainer.h"
#include "StyleChangeCounter.h"
#include "StyleSheet.h"

#include <QPushButton>
#include <QtTest>

class TestMainWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rows_data();
    void rows();
    void construction();
    void statusText_data();
    void statusText();
    void progressTextsKeepTheStyle();
    void panelChanges_data();
    void panelChanges();
    void footerToggle();

private:
    QPushButton *footerControl() const
    {
        return m_widget->footer()->findChild<QPushButton *>(QStringLiteral("alt-tarnel-button"));
    }

    MainWidget *m_widget = nullptr;
};

void TestMainWidget::initTestCase()
{
    QVERIFY(applyProgramStyleSheet());
}

void TestMainWidget::init()
{
    m_widget = new MainWidget;
    m_widget->resize(640, 480);
    m_widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_widget));
}

void TestMainWidget::cleanup()
{
    delete m_widget;
}

void TestMainWidget::rows_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<GridCell>("cell");

    QTest::newRow("robot") << "vantor-image" << cellAt(0, 0, Qt::AlignCenter);
    QTest::newRow("status") << "status-label" << cellAt(1, 0, Qt::AlignHCenter | Qt::AlignTop);
    QTest::newRow("panels") << "panel-container" << cellAt(2, 0, Qt::AlignTop);
    QTest::newRow("footer") << "footer" << cellAt(3, 0, Qt::AlignBottom);
}

void TestMainWidget::rows()
{
    QFETCH(QString, objectName);
    QFETCH(GridCell, cell);

    auto widget = m_widget->findChild<QWidget *>(objectName, Qt::FindDirectChildrenOnly);
    QVERIFY(widget);
    QCOMPARE(gridCell(widget), cell);
    QVERIFY(widget->isVisible());
}

void TestMainWidget::construction()
{
    QCOMPARE(m_widget->panelContainer()->parent(), m_widget);
    QCOMPARE(m_widget->footer()->parent(), m_widget);

    Label *status = m_widget->statusLabel();
    QCOMPARE(status->text(),
             QString::fromUtf8("This Installer version will only work\n"
                               "with the new application \xe2\x80\x93 Ravelo."));
    QCOMPARE(status->className(), QStringLiteral("info"));
    QCOMPARE(status->palette().color(QPalette::WindowText), QColor(0x66, 0x66, 0x66));

    auto robot = m_widget->findChild<QLabel *>(QStringLiteral("vantor-image"));
    QVERIFY(!robot->pixmap().isNull());
    QVERIFY(robot->hasScaledContents());
    QCOMPARE(robot->size(), QSize(400, 150));
}

void TestMainWidget::statusText_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("shown");

    QTest::newRow("text") << QStringList{"Ready"} << true;
    QTest::newRow("empty hides") << QStringList{"Ready", ""} << false;
    QTest::newRow("next text shows again") << QStringList{"", "Found connected Tarnel."} << true;
}

void TestMainWidget::statusText()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, shown);

    Label *status = m_widget->statusLabel();
    // Each text resets a previous error look.
    for (const QString &text : texts) {
        status->setClassName(QStringLiteral("error"));
        m_widget->setStatusText(text);
    }
    QCOMPARE(status->text(), texts.last());
    QCOMPARE(status->isVisible(), shown);
    QCOMPARE(status->className(), QStringLiteral("info"));
    QCOMPARE(status->palette().color(QPalette::WindowText), QColor(0x66, 0x66, 0x66));
}

void TestMainWidget::progressTextsKeepTheStyle()
{
    // An upload sets a new text for every progress line. Restyling the
    // whole application each time kept the window from answering for
    // seconds and slowed the upload down.
    m_widget->setStatusText(QStringLiteral("Found connected Tarnel."));
    StyleChangeCounter counter;
    m_widget->footer()->installEventFilter(&counter);
    for (int percent = 0; percent <= 100; ++percent)
        m_widget->setStatusText(QStringLiteral("Uploading: %1%").arg(percent));
    QCOMPARE(counter.count, 0);
    QCOMPARE(m_widget->statusLabel()->text(), QStringLiteral("Uploading: 100%"));
    QCOMPARE(m_widget->statusLabel()->palette().color(QPalette::WindowText),
             QColor(0x66, 0x66, 0x66));
}

void TestMainWidget::panelChanges_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("shown");

    const QString before = QStringLiteral("Uploading: 42%");
    QTest::newRow("home") << 0 << 1 << "Ready" << true;
    QTest::newRow("home again") << 1 << 1 << "Ready" << true;
    QTest::newRow("alternative boards") << 1 << 2 << QString() << false;
    QTest::newRow("landing") << 1 << 0 << before << true;
    QTest::newRow("out of range") << 1 << 3 << before << true;
}

void TestMainWidget::panelChanges()
{
    QFETCH(int, from);
    QFETCH(int, panel);
    QFETCH(QString, status);
    QFETCH(bool, shown);

    m_widget->panelContainer()->setCurrentIndex(from);
    m_widget->setStatusText(QStringLiteral("Uploading: 42%"));
    m_widget->panelContainer()->setPanel(vtinst::Panel(panel));
    QCOMPARE(m_widget->statusLabel()->text(), status);
    QCOMPARE(m_widget->statusLabel()->isVisible(), shown);
}

void TestMainWidget::footerToggle()
{
    // From the landing panel to the boards, then between boards and home.
    PanelContainer *panels = m_widget->panelContainer();
    const QList<int> expected{vtinst::ALT_TARNEL, vtinst::HOME, vtinst::ALT_TARNEL};
    for (int index : expected) {
        QTest::mouseClick(footerControl(), Qt::LeftButton);
        QCOMPARE(panels->currentIndex(), index);
    }
    QVERIFY(m_widget->statusLabel()->isHidden());

    QTest::mouseClick(footerControl(), Qt::LeftButton);
    QCOMPARE(m_widget->statusLabel()->text(), QStringLiteral("Ready"));
    QVERIFY(m_widget->statusLabel()->isVisible());
}

QTEST_MAIN(TestMainWidget)
#include "tst_mainwidget.moc"
