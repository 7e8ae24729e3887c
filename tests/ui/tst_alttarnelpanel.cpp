#include "AltTarnelPanel.h"
#include "GridCell.h"
#include "ImageButton.h"

#include <QtTest>

class TestAltTarnelPanel : public QObject
{
    Q_OBJECT

private slots:
    void widgets_data();
    void widgets();
    void layout();
    void builtWhenFirstShown();
};

namespace {

// The labels have no object name; they are known by their text.
QWidget *findWidget(QWidget *panel, const QString &key)
{
    if (auto button = panel->findChild<ImageButton *>(key))
        return button;
    const auto labels = panel->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->text() == key)
            return label;
    }
    return nullptr;
}

} // namespace

void TestAltTarnelPanel::widgets_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<GridCell>("cell");

    QTest::newRow("title") << "Choose your Tarnel version" << cellAt(0, 0, Qt::AlignHCenter, 1, 5);
    QTest::newRow("Tilsor caption") << "Tilsor" << cellAt(1, 0, Qt::AlignRight);
    QTest::newRow("Tilsor button") << "tilsor-btn" << cellAt(1, 1, Qt::AlignRight);
    QTest::newRow("Perilo button") << "perilo-btn" << cellAt(1, 3, Qt::AlignLeft);
    QTest::newRow("Perilo caption") << "Perilo" << cellAt(1, 4, Qt::AlignLeft);
}

void TestAltTarnelPanel::widgets()
{
    QFETCH(QString, key);
    QFETCH(GridCell, cell);

    AltTarnelPanel panel;
    panel.show();
    QWidget *widget = findWidget(&panel, key);
    QVERIFY(widget);
    QCOMPARE(widget->parent(), &panel);
    QVERIFY(widget->isVisible());
    QCOMPARE(gridCell(widget), cell);
    if (auto button = qobject_cast<ImageButton *>(widget)) {
        QCOMPARE(button->iconSize(), QSize(110, 192));
        QCOMPARE(button->minimumSize(), QSize(110, 192));
        QCOMPARE(button->maximumSize(), QSize(110, 192));
        QVERIFY(!button->icon().isNull());
    } else {
        QCOMPARE(widget->property("class").toString(), QStringLiteral("alt-tarnel-label"));
    }
}

void TestAltTarnelPanel::layout()
{
    AltTarnelPanel panel;
    panel.show();
    QCOMPARE(panel.objectName(), QString());
    auto grid = qobject_cast<QGridLayout *>(panel.layout());
    QCOMPARE(grid->spacing(), 10);
    QCOMPARE(grid->count(), 5);
    QVERIFY(!grid->itemAtPosition(1, 2));
}

// Most users never open the panel: its pictures are decoded only when it is
// first shown, and only once.
void TestAltTarnelPanel::builtWhenFirstShown()
{
    AltTarnelPanel panel;
    QVERIFY(panel.findChildren<QWidget *>().isEmpty());
    panel.show();
    const QList<ImageButton *> buttons = panel.findChildren<ImageButton *>();
    QCOMPARE(buttons.size(), 2);
    panel.hide();
    panel.show();
    QCOMPARE(panel.findChildren<ImageButton *>(), buttons);
    QCOMPARE(panel.layout()->count(), 5);
}

QTEST_MAIN(TestAltTarnelPanel)
#include "tst_alttarnelpanel.moc"
