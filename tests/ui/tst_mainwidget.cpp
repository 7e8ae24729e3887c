#include "Footer.h"
#include "GridCell.h"
#include "Label.h"
#include "LogCapture.h"
#include "MainWidget.h"
#include "PanelContainer.h"
#include "StyleChangeCounter.h"
#include "ProgramStyleSheet.h"

#include <QApplication>
#include <QProgressBar>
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
    void upgradeReports_data();
    void upgradeReports();
    void longReportWrapsInWindow();
    void noBoardsOverTheBar();

private:
    QPushButton *footerControl() const
    {
        return m_widget->footer()->findChild<QPushButton *>(QStringLiteral("alt-tarnel-button"));
    }
    Label *statusLabel() const
    {
        return m_widget->findChild<Label *>(QStringLiteral("status-label"));
    }
    bool isShown(const char *name) const
    {
        return !m_widget->findChild<QWidget *>(QLatin1String(name))->isHidden();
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

    Label *status = statusLabel();
    QVERIFY(status);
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

    Label *status = statusLabel();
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
    QCOMPARE(statusLabel()->text(), QStringLiteral("Uploading: 100%"));
    QCOMPARE(statusLabel()->palette().color(QPalette::WindowText), QColor(0x66, 0x66, 0x66));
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
    QCOMPARE(statusLabel()->text(), status);
    QCOMPARE(statusLabel()->isVisible(), shown);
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
    QVERIFY(statusLabel()->isHidden());

    QTest::mouseClick(footerControl(), Qt::LeftButton);
    QCOMPARE(statusLabel()->text(), QStringLiteral("Ready"));
    QVERIFY(statusLabel()->isVisible());
}

void TestMainWidget::upgradeReports_data()
{
    QTest::addColumn<vtinst::FwUpgradeInfoType>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("styleClass");
    QTest::addColumn<bool>("okButton");
    QTest::addColumn<int>("bar"); // -1: hidden

    const QString failed = QStringLiteral(
        "Firmware upload has failed.\nThe port is busy: another program (a serial terminal, "
        "ModemManager or brltty) is using it. Close it and press Upgrade again.");
    const QString written = QStringLiteral(
        "Firmware has been uploaded successfully.\ntilsor.bin was written and verified.");
    QTest::newRow("info") << vtinst::INFO << "Found connected Tarnel."
                          << "Found connected Tarnel."
                          << "info" << false << 0;
    QTest::newRow("progress") << vtinst::PROGRESS << "42"
                              << "Uploading: 42%"
                              << "info" << false << 42;
    QTest::newRow("success") << vtinst::SUCCESS << "Firmware has been uploaded successfully."
                             << "Firmware has been uploaded successfully."
                             << "info" << true << -1;
    QTest::newRow("success, two lines")
        << vtinst::SUCCESS << written << written << "info" << true << -1;
    QTest::newRow("error") << vtinst::ERROR << "Firmware upload has failed."
                           << "Firmware upload has failed."
                           << "error" << true << -1;
    QTest::newRow("error, two lines") << vtinst::ERROR << failed << failed << "error" << true << -1;
    QTest::newRow("no board") << vtinst::ERROR << "Couldn't find any tarnel port."
                              << "Couldn't find any tarnel port."
                              << "error" << true << -1;
}

// One call shows the whole report: the status line and the panel state.
void TestMainWidget::upgradeReports()
{
    QFETCH(vtinst::FwUpgradeInfoType, type);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, styleClass);
    QFETCH(bool, okButton);
    QFETCH(int, bar);

    m_widget->panelContainer()->setPanel(vtinst::HOME);
    m_widget->showInstallerStatus(vtinst::UPGRADING_FIRMWARE);
    QCOMPARE(statusLabel()->text(), QStringLiteral("Preparing for firmware upgrade..."));
    m_widget->showUpgradeReport(type, text);

    Label *status = statusLabel();
    QCOMPARE(status->text(), shown);
    QVERIFY(status->isVisible());
    QTRY_VERIFY(status->height() >= status->heightForWidth(status->width()));
    QCOMPARE(status->className(), styleClass);
    const QColor colour = styleClass == QLatin1String("error") ? QColor(0xff, 0x66, 0x66)
                                                               : QColor(0x66, 0x66, 0x66);
    QCOMPARE(status->palette().color(QPalette::WindowText), colour);
    QVERIFY(!isShown("upgrade-button"));
    QCOMPARE(isShown("home-ok-button"), okButton);
    auto progress = m_widget->findChild<QProgressBar *>();
    QCOMPARE(progress->isVisible(), bar >= 0);
    if (bar >= 0)
        QCOMPARE(progress->value(), bar);

    // OK ends the upgrade: "Ready" and the upgrade button, in the info style.
    m_widget->showInstallerStatus(vtinst::READY);
    QCOMPARE(status->text(), QStringLiteral("Ready"));
    QCOMPARE(status->className(), QStringLiteral("info"));
    QVERIFY(isShown("upgrade-button"));
    QVERIFY(!isShown("home-ok-button"));
    QVERIFY(!progress->isVisible());
}

void TestMainWidget::longReportWrapsInWindow()
{
    // A cause with a next step is longer than the window is wide: it wraps
    // onto more lines and the window keeps its size and its rows.
    const QString text = QStringLiteral(
        "Firmware upload has failed.\nThe port is busy: another program (a serial terminal, "
        "ModemManager or brltty) is using it. Close it and press Upgrade again.");
    m_widget->setFixedSize(640, 480);
    m_widget->panelContainer()->setPanel(vtinst::HOME);
    m_widget->showInstallerStatus(vtinst::UPGRADING_FIRMWARE);
    m_widget->showUpgradeReport(vtinst::ERROR, text);
    QTRY_VERIFY(statusLabel()->height() > 3 * statusLabel()->fontMetrics().height());

    // Tall enough for every wrapped line, and as wide as the row.
    Label *status = statusLabel();
    QVERIFY(status->height() >= status->heightForWidth(status->width()));
    QVERIFY(status->width() >= m_widget->width() - 40);
    QCOMPARE(m_widget->size(), QSize(640, 480));
    QVERIFY(status->geometry().left() >= 0);
    QVERIFY(status->geometry().right() < m_widget->width());
    // Every row still shows in full, one under the other.
    const QList<QWidget *> rows{m_widget->findChild<QWidget *>(QStringLiteral("vantor-image")),
                                status,
                                m_widget->panelContainer(),
                                m_widget->footer()};
    for (int i = 1; i < rows.size(); ++i)
        QVERIFY2(rows.at(i - 1)->geometry().bottom() < rows.at(i)->geometry().top(),
                 qPrintable(rows.at(i)->objectName()));
    QVERIFY(m_widget->footer()->geometry().bottom() < m_widget->height());
    QVERIFY(isShown("home-ok-button"));
    QVERIFY(m_widget->findChild<QWidget *>(QStringLiteral("home-ok-button"))->height() >= 40);
}

void TestMainWidget::noBoardsOverTheBar()
{
    PanelContainer *panels = m_widget->panelContainer();
    panels->setPanel(vtinst::HOME);
    m_widget->showInstallerStatus(vtinst::UPGRADING_FIRMWARE);
    m_widget->showUpgradeReport(vtinst::PROGRESS, QStringLiteral("42"));

    LogCapture log;
    QTest::mouseClick(footerControl(), Qt::LeftButton);
    QCOMPARE(panels->currentIndex(), int(vtinst::HOME));
    QCOMPARE(statusLabel()->text(), QStringLiteral("Uploading: 42%"));
    QVERIFY(m_widget->findChild<QProgressBar *>()->isVisible());
    QCOMPARE(log.startingWith(QStringLiteral("A firmware upgrade is running")).size(), 1);

    // A return to the home panel mid-upgrade keeps the upgrade's report.
    m_widget->showUpgradeReport(vtinst::ERROR, QStringLiteral("Firmware upload has failed."));
    panels->setPanel(vtinst::HOME);
    QCOMPARE(statusLabel()->text(), QStringLiteral("Firmware upload has failed."));
    QCOMPARE(statusLabel()->className(), QStringLiteral("error"));

    // Until OK ends the upgrade.
    QTest::mouseClick(footerControl(), Qt::LeftButton);
    QCOMPARE(panels->currentIndex(), int(vtinst::HOME));
    m_widget->showInstallerStatus(vtinst::READY);
    QTest::mouseClick(footerControl(), Qt::LeftButton);
    QCOMPARE(panels->currentIndex(), int(vtinst::ALT_TARNEL));
}

QTEST_MAIN(TestMainWidget)
#include "tst_mainwidget.moc"
