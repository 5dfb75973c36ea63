// SPDX-License-Identifier: GPL-3.0-or-later
// Termination signals reach the event loop in order, and only while they are watched.

#include "melvoSign.h"

#include <QCoreApplication>
#include <QTest>

#include <csignal>
#include <memory>

class tst_sign : public QObject
{
    Q_OBJECT
private slots:
    void signalsArriveInOrder_data()
    {
        QTest::addColumn<QList<int>>("sent");
        QTest::newRow("terminate") << QList<int>{SIGTERM};
        QTest::newRow("hang-up") << QList<int>{SIGHUP};
        QTest::newRow("both, hang-up first") << QList<int>{SIGHUP, SIGTERM};
        QTest::newRow("the same twice") << QList<int>{SIGTERM, SIGTERM};
    }
    void signalsArriveInOrder()
    {
        QFETCH(QList<int>, sent);
        QObject oOwnr;
        QList<int> lSeen;
        QVERIFY(melvoSign::fSignWatc(&oOwnr, [&lSeen](int iSign) { lSeen.append(iSign); }));
        for (const int iSign : sent)
            QCOMPARE(::raise(iSign), 0);
        // The handler has only written to the pipe: nothing is called before the loop runs.
        QVERIFY(lSeen.isEmpty());
        QTRY_COMPARE(lSeen, sent);
    }

    void defaultActionAfterTheWatch()
    {
        {
            QObject oOwnr;
            QVERIFY(melvoSign::fSignWatc(&oOwnr, [](int) {}));
            struct sigaction oActi = {};
            QCOMPARE(::sigaction(SIGTERM, nullptr, &oActi), 0);
            QVERIFY(oActi.sa_handler != SIG_DFL);
        }
        for (const int iSign : {SIGTERM, SIGHUP}) {
            struct sigaction oActi = {};
            QCOMPARE(::sigaction(iSign, nullptr, &oActi), 0);
            QVERIFY(oActi.sa_handler == SIG_DFL);
        }
    }
};

QTEST_GUILESS_MAIN(tst_sign)
#include "tst_sign.moc"
