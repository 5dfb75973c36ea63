// SPDX-License-Identifier: GPL-3.0-or-later
// The second language: which of its subtitles goes with the clock or with the first file's
// row, and how its lines follow the first's in one frame.

#include "melvoLan2.h"

#include <QtTest>

namespace {
// "time in|time out|line 1|line 2" per subtitle.
melvoLan2::Track fTrac(const QStringList& lRows, bool bTime = true)
{
    std::vector<melvoForm::Subt> lSubt;
    // A row's place in the list becomes the subtitle's index, which is what the finders are
    // expected to return.
    for (const QString& s : lRows) {
        const QStringList l = s.split(QLatin1Char('|'));
        melvoForm::Subt o;
        // value() gives an empty string past the end of the list, so a row like "|" yields empty
        // times and four empty lines.
        o.sTinx = l.value(0);
        o.sTout = l.value(1);
        for (int k = 0; k < 4; ++k)
            o.sText[k] = l.value(2 + k);
        // The number of text fields, held within 0 to 4: "in|out|a" splits into 3 parts and gives
        // 1, "|" splits into 2 and gives 0.
        o.iMeas = int(qMax(qsizetype(0), qMin(qsizetype(4), l.size() - 2)));
        lSubt.push_back(o);
    }
    melvoLan2::Track t;
    t.fTake(lSubt, bTime);
    return t;
}
} // namespace

class tst_lan2 : public QObject
{
    Q_OBJECT
private slots:
    void fFindTime_data();
    void fFindTime();
    void fFindRows();
    void fStak_data();
    void fStak();
};

void tst_lan2::fFindTime_data()
{
    QTest::addColumn<QStringList>("lRows");
    QTest::addColumn<qint64>("iMsec");
    QTest::addColumn<int>("iFind");
    // The gap from 2000 to 3000 and the shared edge at 5000 are what the rows below probe.
    const QStringList lThre{"00:00:01,000|00:00:02,000|a", "00:00:03,000|00:00:05,000|b",
                            "00:00:05,000|00:00:06,000|c"};
    const QStringList lOver{"00:00:01,000|00:00:10,000|long", "00:00:02,000|00:00:03,000|short",
                            "00:00:04,000|00:00:05,000|late"};
    // clang-format off
    QTest::newRow("before the first")          << lThre << qint64(999)   << -1;
    QTest::newRow("at a time in")              << lThre << qint64(1000)  << 0;
    QTest::newRow("the time out is not held")  << lThre << qint64(2000)  << -1;
    QTest::newRow("between two")               << lThre << qint64(2500)  << -1;
    // At 5000 the time out of b no longer counts and the time in of c already does, so index 2 is
    // the one answer.
    QTest::newRow("one ends as the next begins") << lThre << qint64(5000) << 2;
    QTest::newRow("after the last")            << lThre << qint64(6000)  << -1;
    // Indexes 0 and 1 both cover 2500; the one with the later time in, 2000 against 1000, is
    // expected.
    QTest::newRow("overlap: the later begun")  << lOver << qint64(2500)  << 1;
    QTest::newRow("overlap: the long one again") << lOver << qint64(3500) << 0;
    // The latest begun by 5500 is "late", but it ended at 5000. The search has to go on back to
    // "long", which lasts until 10000, and not stop with -1.
    QTest::newRow("overlap: the long one held past a later one") << lOver << qint64(5500) << 0;
    // The answer is the place in the list as it was given, not in time order: the subtitle
    // beginning at 1000 stands second, hence 1.
    QTest::newRow("out of order in the file")
        << QStringList{"00:00:05,000|00:00:06,000|b", "00:00:01,000|00:00:02,000|a"} << qint64(1500) << 1;
    QTest::newRow("no subtitle")               << QStringList() << qint64(0) << -1;
    // clang-format on
}

void tst_lan2::fFindTime()
{
    QFETCH(QStringList, lRows);
    QFETCH(qint64, iMsec);
    QFETCH(int, iFind);
    QCOMPARE(fTrac(lRows).fFindTime(iMsec), iFind);
}

void tst_lan2::fFindRows()
{
    const melvoLan2::Track t = fTrac({"00:00:01,000|00:00:02,000|a", "00:00:03,000|00:00:04,000|b"});
    QCOMPARE(t.fFindRows(0), -1); // the leading empty row
    // Row numbers run one ahead of the indexes, because row 0 is the empty one.
    QCOMPARE(t.fFindRows(1), 0);
    QCOMPARE(t.fFindRows(2), 1);
    // Two subtitles fill rows 1 and 2, so row 3 is past the end.
    QCOMPARE(t.fFindRows(3), -1);
    // A plain-text file has no times: by hand only.
    const melvoLan2::Track p = fTrac({"|", "|"}, false);
    // Without times, even 0 must not match the empty time fields.
    QCOMPARE(p.fFindTime(0), -1);
    QCOMPARE(p.fFindRows(2), 1);
}

void tst_lan2::fStak_data()
{
    QTest::addColumn<QStringList>("lFirs");
    QTest::addColumn<QStringList>("lSeco");
    QTest::addColumn<QStringList>("lText");
    // clang-format off
    QTest::newRow("one line each")        << QStringList{"A", "", "", ""}   << QStringList{"a", "", "", ""}
                                          << QStringList{"A", "a", "", ""};
    QTest::newRow("two and two")          << QStringList{"A", "B", "", ""}  << QStringList{"a", "b", "", ""}
                                          << QStringList{"A", "B", "a", "b"};
    // Five lines meet four places: the first language keeps its three, the second gets the one
    // left, and "b" is dropped.
    QTest::newRow("past four lines: cut") << QStringList{"A", "B", "C", ""} << QStringList{"a", "b", "", ""}
                                          << QStringList{"A", "B", "C", "a"};
    QTest::newRow("the first blank")      << QStringList{"", "", "", ""}    << QStringList{"a", "", "", ""}
                                          << QStringList{"a", "", "", ""};
    QTest::newRow("the second blank")     << QStringList{"A", "", "", ""}   << QStringList{"", "", "", ""}
                                          << QStringList{"A", "", "", ""};
    // The second language starts after the last filled line, index 1 here, so "a" goes to index 2
    // and the blank at index 0 stays.
    QTest::newRow("a gap in the first: after its last line") << QStringList{"", "B", "", ""}
                                          << QStringList{"a", "", "", ""} << QStringList{"", "B", "a", ""};
    // clang-format on
}

void tst_lan2::fStak()
{
    QFETCH(QStringList, lFirs);
    QFETCH(QStringList, lSeco);
    QFETCH(QStringList, lText);
    QString f[4], s[4], t[4];
    for (int k = 0; k < 4; ++k) {
        // at() does no fallback as value() does: each list in the data rows needs four entries.
        f[k] = lFirs.at(k);
        s[k] = lSeco.at(k);
    }
    melvoLan2::fStak(t, f, s);
    QCOMPARE((QStringList{t[0], t[1], t[2], t[3]}), lText);
}

// No application object is created, so tests added here can't rely on an event loop.
QTEST_APPLESS_MAIN(tst_lan2)
#include "tst_lan2.moc"
