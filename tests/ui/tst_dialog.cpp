#include "Dialog.h"

#include "ProgramStyleSheet.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TestDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaults();
    void texts();
    void exec_data();
    void exec();
};

void TestDialog::initTestCase()
{
    QVERIFY(applyProgramStyleSheet());
}

void TestDialog::defaults()
{
    Dialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Zarirar Installer"));
    QCOMPARE(dialog.className(), QStringLiteral("dialog"));
    QCOMPARE(dialog.property("class").toString(), QStringLiteral("dialog"));
    QCOMPARE(dialog.styleSheet(), qApp->styleSheet());
    QCOMPARE(dialog.parentWidget(), nullptr);

    QCOMPARE(dialog.size(), QSize(480, 240));
    QCOMPARE(dialog.minimumSize(), QSize(480, 240));
    QCOMPARE(dialog.maximumSize(), QSize(480, 240));
    QVERIFY(!dialog.isSizeGripEnabled());
    dialog.show();
    dialog.resize(800, 600);
    QCOMPARE(dialog.size(), QSize(480, 240));

    const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
    QCOMPARE(labels.size(), 2);
    for (const QLabel *label : labels)
        QVERIFY(label->text().isEmpty());

    const auto *yes = dialog.findChild<QPushButton *>(QStringLiteral("yes-button"));
    const auto *no = dialog.findChild<QPushButton *>(QStringLiteral("no-button"));
    QVERIFY(yes && no);
    QCOMPARE(yes->text(), QStringLiteral("Yes"));
    QCOMPARE(no->text(), QStringLiteral("No"));
    QCOMPARE(yes->property("class").toString(), QStringLiteral("button"));
}

void TestDialog::texts()
{
    QWidget parent;
    Dialog dialog(&parent,
                  QStringLiteral("Unknown file format"),
                  QStringLiteral("The message"),
                  QStringLiteral("The question?"));
    QCOMPARE(dialog.parentWidget(), &parent);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Unknown file format"));

    const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
    QCOMPARE(labels.size(), 2);
    QCOMPARE(labels.at(0)->text(), QStringLiteral("The message"));
    QCOMPARE(labels.at(1)->text(), QStringLiteral("The question?"));
    for (const QLabel *label : labels) {
        QVERIFY(label->wordWrap());
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
}

void TestDialog::exec_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    QTest::newRow("yes") << "yes-button" << int(QDialog::Accepted);
    QTest::newRow("no") << "no-button" << int(QDialog::Rejected);
    QTest::newRow("closed") << QString() << int(QDialog::Rejected);
    // A key pressed without reading gives the answer that writes nothing.
    QTest::newRow("Return") << "Return" << int(QDialog::Rejected);
    QTest::newRow("Enter") << "Enter" << int(QDialog::Rejected);
    QTest::newRow("Escape") << "Escape" << int(QDialog::Rejected);
    // "Yes" stays one deliberate step away.
    QTest::newRow("Tab, Return") << "Tab Return" << int(QDialog::Accepted);
}

void TestDialog::exec()
{
    QFETCH(QString, answer);
    QFETCH(int, result);

    Dialog dialog(nullptr,
                  QStringLiteral("Title"),
                  QStringLiteral("Message"),
                  QStringLiteral("Question"));
    // exec() shows the dialog before its loop runs, so the answer comes from
    // a timer inside that loop, as a user's click would.
    QTimer::singleShot(0, &dialog, [&dialog, answer] {
        QVERIFY(dialog.isVisible());
        const QHash<QString, Qt::Key> keys{{QStringLiteral("Return"), Qt::Key_Return},
                                           {QStringLiteral("Enter"), Qt::Key_Enter},
                                           {QStringLiteral("Escape"), Qt::Key_Escape},
                                           {QStringLiteral("Tab"), Qt::Key_Tab}};
        if (answer.isEmpty()) {
            dialog.close();
        } else if (answer.contains(QLatin1String("-button"))) {
            dialog.findChild<QPushButton *>(answer)->click();
        } else {
            QApplication::setActiveWindow(&dialog);
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            for (const QString &key : answer.split(QLatin1Char(' '))) {
                QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget()
                                                              : &dialog;
                QTest::keyClick(target, keys.value(key));
            }
        }
    });
    QCOMPARE(dialog.exec(), result);
    QCOMPARE(dialog.result(), result);
    QVERIFY(dialog.isHidden());
}

QTEST_MAIN(TestDialog)
#include "tst_dialog.moc"
