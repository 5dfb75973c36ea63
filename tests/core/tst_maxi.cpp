// SPDX-License-Identifier: GPL-3.0-or-later
// The nine widest lines: ordered insertion, first of equal widths kept, the too-wide rule.

#include "melvoMaxi.h"

#include <QtTest>

namespace {
// Copies cMaxi ints starting at p, so p must point to at least that many; as a QList the result
// can be checked with one QCOMPARE.
QList<int> fList(const int* p)
{
    return QList<int>(p, p + melvoMaxi::cMaxi);
}

// Offers each width in turn, the way the window records a line.
QList<int> fOffe(int* pLeng, const QList<int>& lWidt)
{
    // Each width meets the list left by the ones before it, so the order of lWidt matters; a
    // negative slot means the width is not recorded.
    for (int w : lWidt) {
        const int iSlot = melvoMaxi::fMaxiSlot(pLeng, w);
        if (iSlot >= 0)
            melvoMaxi::fMaxiInse(pLeng, iSlot, w);
    }
    return fList(pLeng);
}
} // namespace

class tst_maxi : public QObject
{
    Q_OBJECT
private slots:
    void fMaxiInse_data();
    void fMaxiInse();
    void fMaxiWide();
};

// Qt Test pairs this with fMaxiInse by the _data suffix and runs that test once per row, so rename
// both together.
void tst_maxi::fMaxiInse_data()
{
    QTest::addColumn<QList<int>>("lStar");
    QTest::addColumn<QList<int>>("lOffe");
    QTest::addColumn<QList<int>>("lList");
    const QList<int> lFull{900, 800, 700, 600, 500, 400, 300, 200, 100};
    const QList<int> lZero(9, 0);
    // clang-format off
    QTest::newRow("sorted widest first")   << lZero << QList<int>{500, 700, 600} << QList<int>{700, 600, 500, 0, 0, 0, 0, 0, 0};
    // The second 600 must leave the list as the first made it.
    QTest::newRow("equal width once")      << lZero << QList<int>{600, 600}      << QList<int>{600, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("width 0 never")         << lZero << QList<int>{0}             << lZero;
    // 450 lands at index 5, between 500 and 400; the narrower widths move down one place and 100
    // drops off the end.
    QTest::newRow("middle of a full list") << lFull << QList<int>{450}           << QList<int>{900, 800, 700, 600, 500, 450, 400, 300, 200};
    QTest::newRow("narrower than all")     << lFull << QList<int>{50}            << lFull;
    QTest::newRow("wider than all")        << lFull << QList<int>{1000}          << QList<int>{1000, 900, 800, 700, 600, 500, 400, 300, 200};
    QTest::newRow("last place")            << lFull << QList<int>{150}           << QList<int>{900, 800, 700, 600, 500, 400, 300, 200, 150};
    // clang-format on
}

void tst_maxi::fMaxiInse()
{
    QFETCH(QList<int>, lStar);
    QFETCH(QList<int>, lOffe);
    QFETCH(QList<int>, lList);
    // std::copy checks no bounds, so lStar must not hold more than nine widths in any row.
    int iLeng[9];
    std::copy(lStar.begin(), lStar.end(), iLeng);
    QCOMPARE(fOffe(iLeng, lOffe), lList);
}

// A width equal to the limit still fits; one more is too wide.
void tst_maxi::fMaxiWide()
{
    QCOMPARE(melvoMaxi::fMaxiWide(1278, 1278), false);
    QCOMPARE(melvoMaxi::fMaxiWide(1279, 1278), true);
}

QTEST_APPLESS_MAIN(tst_maxi)
#include "tst_maxi.moc"
