#include "AltTarnelPanel.h"
#include "HomePanel.h"
#include "LandingPanel.h"
#include "PanelContainer.h"

#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

// The home panel's three controls that share one place.
struct Shared
{
    bool upgrade;
    bool ok;
    bool bar;
    bool operator==(const Shared &o) const
    {
        return upgrade == o.upgrade && ok == o.ok && bar == o.bar;
    }
};
Q_DECLARE_METATYPE(Shared)

char *toString(const Shared &s)
{
    return qstrdup(QStringLiteral("upgrade %1, ok %2, bar %3")
                       .arg(s.upgrade)
                       .arg(s.ok)
                       .arg(s.bar)
                       .toUtf8()
                       .constData());
}

class TestPanelContainer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void construction();
    void installerStatus_data();
    void installerStatus();
    void upgradeReport_data();
    void upgradeReport();
    void setPanel_data();
    void setPanel();
    void landingOk();
    void buttons_data();
    void buttons();

private:
    QPushButton *button(const char *name) const
    {
        return m_container->findChild<QPushButton *>(QLatin1String(name));
    }
    QProgressBar *bar() const { return m_container->findChild<QProgressBar *>(); }
    Shared shared() const
    {
        return {!button("upgrade-button")->isHidden(),
                !button("home-ok-button")->isHidden(),
                !bar()->isHidden()};
    }

    PanelContainer *m_container = nullptr;
};

void TestPanelContainer::init()
{
    m_container = new PanelContainer;
}

void TestPanelContainer::cleanup()
{
    delete m_container;
}

void TestPanelContainer::construction()
{
    QCOMPARE(m_container->objectName(), QStringLiteral("panel-container"));
    QCOMPARE(m_container->count(), 3);
    QVERIFY(qobject_cast<LandingPanel *>(m_container->widget(vtinst::LANDING)));
    QVERIFY(qobject_cast<HomePanel *>(m_container->widget(vtinst::HOME)));
    QVERIFY(qobject_cast<AltTarnelPanel *>(m_container->widget(vtinst::ALT_TARNEL)));
    QCOMPARE(m_container->currentIndex(), int(vtinst::LANDING));
    QCOMPARE(shared(), (Shared{true, false, false}));
    // The boards' pictures wait until their panel is first shown.
    m_container->show();
    QWidget *boards = m_container->widget(vtinst::ALT_TARNEL);
    QVERIFY(boards->findChildren<QPushButton *>().isEmpty());
    m_container->setPanel(vtinst::ALT_TARNEL);
    QCOMPARE(boards->findChildren<QPushButton *>().size(), 2);
}

void TestPanelContainer::installerStatus_data()
{
    QTest::addColumn<vtinst::InstallerStatus>("status");
    QTest::addColumn<Shared>("expected");

    QTest::newRow("READY") << vtinst::READY << Shared{true, false, false};
    QTest::newRow("UPGRADING_FIRMWARE") << vtinst::UPGRADING_FIRMWARE << Shared{false, false, true};
    QTest::newRow("LOADING") << vtinst::LOADING << Shared{false, false, false};
    QTest::newRow("UPDATING") << vtinst::UPDATING << Shared{false, false, false};
    QTest::newRow("FETCHING_DATA") << vtinst::FETCHING_DATA << Shared{false, false, false};
}

void TestPanelContainer::installerStatus()
{
    QFETCH(vtinst::InstallerStatus, status);
    QFETCH(Shared, expected);

    QSignalSpy panels(m_container, &PanelContainer::panelChanged);
    // Start from a finished upload, where the OK button shows.
    m_container->onFwUpgradeInfo(vtinst::SUCCESS, QStringLiteral("done"));
    m_container->onInstallerStatusChange(status);
    QCOMPARE(shared(), expected);
    QCOMPARE(m_container->currentIndex(), int(vtinst::LANDING));
    QCOMPARE(panels.count(), 0);
}

void TestPanelContainer::upgradeReport_data()
{
    QTest::addColumn<vtinst::FwUpgradeInfoType>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Shared>("expected");
    QTest::addColumn<int>("value"); // the bar holds 42 before the report

    const Shared upgrading{false, false, true};
    const Shared finished{false, true, false};
    QTest::newRow("success") << vtinst::SUCCESS << "Firmware has been uploaded successfully."
                             << finished << 42;
    QTest::newRow("error") << vtinst::ERROR << "Firmware upload has failed." << finished << 42;
    QTest::newRow("info") << vtinst::INFO << "Found connected Tarnel." << upgrading << 42;
    QTest::newRow("progress 7") << vtinst::PROGRESS << "7" << upgrading << 7;
    QTest::newRow("progress 100") << vtinst::PROGRESS << "100" << upgrading << 100;
    QTest::newRow("progress 0") << vtinst::PROGRESS << "0" << upgrading << 0;
    QTest::newRow("not a number") << vtinst::PROGRESS << "Writing" << upgrading << 0;
    QTest::newRow("empty") << vtinst::PROGRESS << "" << upgrading << 0;
    QTest::newRow("beyond int") << vtinst::PROGRESS << "99999999999" << upgrading << 0;
    QTest::newRow("above the bar") << vtinst::PROGRESS << "150" << upgrading << 0;
    QTest::newRow("negative") << vtinst::PROGRESS << "-5" << upgrading << 0;
}

void TestPanelContainer::upgradeReport()
{
    QFETCH(vtinst::FwUpgradeInfoType, type);
    QFETCH(QString, text);
    QFETCH(Shared, expected);
    QFETCH(int, value);

    m_container->onInstallerStatusChange(vtinst::UPGRADING_FIRMWARE);
    m_container->onFwUpgradeInfo(vtinst::PROGRESS, QStringLiteral("42"));
    m_container->onFwUpgradeInfo(type, text);
    QCOMPARE(shared(), expected);
    QCOMPARE(bar()->value(), value);
}

void TestPanelContainer::setPanel_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("emitted");

    QTest::newRow("landing to home") << 0 << 1 << 1 << true;
    QTest::newRow("landing to alt") << 0 << 2 << 2 << true;
    QTest::newRow("home to landing") << 1 << 0 << 0 << true;
    QTest::newRow("home again") << 1 << 1 << 1 << true;
    QTest::newRow("alt again") << 2 << 2 << 2 << true;
    QTest::newRow("beyond the stack") << 1 << 3 << 1 << false;
    QTest::newRow("negative") << 2 << -1 << 2 << false;
}

void TestPanelContainer::setPanel()
{
    QFETCH(int, from);
    QFETCH(int, panel);
    QFETCH(int, index);
    QFETCH(bool, emitted);

    m_container->setCurrentIndex(from);
    QSignalSpy spy(m_container, &PanelContainer::panelChanged);
    m_container->setPanel(vtinst::Panel(panel));
    QCOMPARE(m_container->currentIndex(), index);
    QCOMPARE(spy.count(), emitted ? 1 : 0);
    if (emitted)
        QCOMPARE(spy.at(0).at(0).value<vtinst::Panel>(), vtinst::Panel(panel));
}

void TestPanelContainer::landingOk()
{
    m_container->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_container));
    QSignalSpy spy(m_container, &PanelContainer::panelChanged);
    QTest::mouseClick(button("landing-ok-button"), Qt::LeftButton);
    QCOMPARE(m_container->currentIndex(), int(vtinst::HOME));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<vtinst::Panel>(), vtinst::HOME);
}

void TestPanelContainer::buttons_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("signal"); // the one signal expected
    QTest::addColumn<int>("version");    // argument of altTarnelBtnClicked

    QTest::newRow("upgrade") << 1 << "upgrade-button"
                             << "upgradeBtnClicked" << -1;
    QTest::newRow("OK") << 1 << "home-ok-button"
                        << "homeOkBtnClicked" << -1;
    QTest::newRow("board question") << 1 << "tarnel-test-button"
                                    << "tarnelTestBtnClicked" << -1;
    QTest::newRow("Tilsor") << 2 << "tilsor-btn"
                            << "altTarnelBtnClicked" << int(vtinst::TILSOR);
    QTest::newRow("Perilo") << 2 << "perilo-btn"
                            << "altTarnelBtnClicked" << int(vtinst::PERILO);
}

void TestPanelContainer::buttons()
{
    QFETCH(int, panel);
    QFETCH(QString, button);
    QFETCH(QString, signal);
    QFETCH(int, version);

    m_container->setCurrentIndex(panel);
    m_container->onFwUpgradeInfo(vtinst::SUCCESS, QString()); // OK shown
    m_container->findChild<QPushButton *>(QStringLiteral("upgrade-button"))->show();
    m_container->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_container));

    QSignalSpy upgrade(m_container, &PanelContainer::upgradeBtnClicked);
    QSignalSpy ok(m_container, &PanelContainer::homeOkBtnClicked);
    QSignalSpy test(m_container, &PanelContainer::tarnelTestBtnClicked);
    QSignalSpy alt(m_container, &PanelContainer::altTarnelBtnClicked);
    QSignalSpy panels(m_container, &PanelContainer::panelChanged);
    const QHash<QString, QSignalSpy *> spies{{"upgradeBtnClicked", &upgrade},
                                             {"homeOkBtnClicked", &ok},
                                             {"tarnelTestBtnClicked", &test},
                                             {"altTarnelBtnClicked", &alt}};

    auto target = m_container->findChild<QPushButton *>(button);
    QVERIFY(target->isVisible());
    QTest::mouseClick(target, Qt::LeftButton);
    for (auto it = spies.cbegin(); it != spies.cend(); ++it)
        QCOMPARE(it.value()->count(), it.key() == signal ? 1 : 0);
    if (version >= 0)
        QCOMPARE(alt.at(0).at(0).value<vtinst::BinaryVersion>(), vtinst::BinaryVersion(version));
    // The container leaves panel changes to its owner.
    QCOMPARE(panels.count(), 0);
    // The upgrade button goes away at once; the others stay.
    QCOMPARE(target->isHidden(), button == QLatin1String("upgrade-button"));
}

QTEST_MAIN(TestPanelContainer)
#include "tst_panelcontainer.moc"
