// SPDX-License-Identifier: GPL-3.0-or-later
// The matrix routines: block-only reads and writes, products, and the inverse with row
// exchanges.
#include <QtTest>

#include <cmath>
#include <initializer_list>

#include "core/fpu.h"
#include "core/matrix.h"
#include "geodesy/angles.h"

// Checks inversion, products, transposition, elementwise operations and packing on small blocks
// inside 6 × 6 matrices. Each test puts its operands in the top-left corner, surrounds them with a
// sentinel, calls the routine and compares the block with values known by hand or by algebra. The
// sentinel margin serves twice: in an operand it spoils the result if a routine reads too far, and
// in a destination it shows a write outside the block. The metatype declarations let matrices and
// error kinds travel as columns of the data-driven tests.
Q_DECLARE_METATYPE(Matrix)
Q_DECLARE_METATYPE(fpu::FloatError::Kind)

namespace {

// Exactly representable in binary and used as no operand or expected value, so an exact comparison
// is enough to tell an untouched element.
constexpr double kSentinel = -12345.5;

Matrix filled(double value) {
    Matrix a;
    matFill(a, 6, 6, value);
    return a;
}

/// A matrix of sentinels whose top-left block holds the given rows.
Matrix block(std::initializer_list<std::initializer_list<double>> rows) {
    // The lists are not measured against the matrix, so at most six rows of six values may be
    // given. Shorter rows keep the sentinel in their remaining places.
    Matrix a = filled(kSentinel);
    int i = 0;
    for (const auto& row : rows) {
        int j = 0;
        for (double v : row)
            a[i][j++] = v;
        ++i;
    }
    return a;
}

/// Every element outside the top-left rows × cols block is still the sentinel.
bool untouchedOutside(const Matrix& a, int rows, int cols) {
    // An element lies outside when either index leaves the block, so with rows = 2 and cols = 3
    // element (0, 3) and element (2, 0) are both checked. With 0 and 0 the whole matrix must still
    // be sentinels.
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            if ((i >= rows || j >= cols) && a[i][j] != kSentinel)
                return false;
    return true;
}

// Compares all 36 elements exactly, margin included, so an input used as scratch space is noticed
// even outside its block.
bool sameMatrix(const Matrix& a, const Matrix& b) {
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            if (a[i][j] != b[i][j])
                return false;
    return true;
}

} // namespace

// Qt Test calls a slot whose name has a _data partner once for each row that partner adds; the
// other slots run once. Every test builds its own matrices, so none depends on the order.
class TestMatrix : public QObject {
    Q_OBJECT

private slots:
    void inverse2x2();
    void inverse4x4TimesMatrixIsIdentity();
    void exchangedPivot_data();
    void exchangedPivot();
    void singular_data();
    void singular();
    void multiplyWithEmptyInnerGivesZeros();
    void tripleProductWritesOnlyItsBlock();
    void transposeSwapsTheBlock();
    void elementwiseInPlace();
    void packedLayoutIsRowByRow();
};

// The determinant is 4·6 − 7·2 = 10, so the inverse is (6, −7; −2, 4) / 10. The tolerance is
// needed because tenths have no exact binary form.
void TestMatrix::inverse2x2() {
    const Matrix a = block({{4, 7}, {2, 6}});
    const Matrix before = a;
    Matrix inv = filled(kSentinel);
    matInverse(a, inv, 2);
    const double expected[2][2] = {{0.6, -0.7}, {-0.2, 0.4}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            QVERIFY2(std::fabs(inv[i][j] - expected[i][j]) < 1e-15,
                     qPrintable(
                         QStringLiteral("(%1,%2) = %3").arg(i).arg(j).arg(inv[i][j], 0, 'g', 17)));
    QVERIFY(sameMatrix(a, before));
    QVERIFY(untouchedOutside(inv, 2, 2));
}

void TestMatrix::inverse4x4TimesMatrixIsIdentity() {
    // No expected inverse is written down here: multiplying by the original from the left and from
    // the right must give the identity within rounding.
    const Matrix a = block({{5, 1, -2, 0.5}, {2, 6, 1, -1}, {-1, 3, 7, 2}, {0.5, -2, 1, 4}});
    Matrix inv = filled(kSentinel);
    matInverse(a, inv, 4);
    QVERIFY(untouchedOutside(inv, 4, 4));
    Matrix product = filled(kSentinel);
    matMultiply(inv, a, 4, 4, 4, product);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            QVERIFY2(std::fabs(product[i][j] - (i == j ? 1.0 : 0.0)) < 1e-14,
                     qPrintable(QStringLiteral("(%1,%2) = %3").arg(i).arg(j).arg(product[i][j])));
    matMultiply(a, inv, 4, 4, 4, product);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            QVERIFY(std::fabs(product[i][j] - (i == j ? 1.0 : 0.0)) < 1e-14);
}

// Invertible matrices whose pivot, in the given row order, is zero or tiny: each against
// its exact inverse. Without row exchanges the zero ones failed with a division by zero
// and the tiny one lost element (0, 0) (0 instead of −1).
void TestMatrix::exchangedPivot_data() {
    QTest::addColumn<Matrix>("a");
    QTest::addColumn<int>("n");
    QTest::addColumn<Matrix>("inverse");
    // The cosine of a bearing of 100 gon, as it comes out in doubles.
    const double tiny = std::cos(100.0 * geodesy::kGonToRad);
    // If the cosine came out as exactly 0, the row below would only repeat the zero-pivot case and
    // no longer test a tiny pivot.
    QVERIFY(tiny != 0.0 && std::fabs(tiny) < 1e-15);
    QTest::newRow("(0, 1; 1, 0)") << block({{0, 1}, {1, 0}}) << 2 << block({{0, 1}, {1, 0}});
    // (tiny, 1; 1, 1)⁻¹ = (1, −1; −1, tiny) / (tiny − 1), and 1/(tiny − 1) = −1 − tiny
    // to within the 1e-32 of tiny².
    QTest::newRow("tiny first pivot")
        << block({{tiny, 1}, {1, 1}}) << 2 << block({{-1 - tiny, 1 + tiny}, {1 + tiny, -tiny}});
    QTest::newRow("4x4, third pivot 0")
        << block({{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 0}}) << 4
        << block({{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 0}});
    // Elimination takes row 1 from row 3 before the third pivot is met, so the exchange must also
    // move the work already done on row 3. Otherwise the −1 in the last row of the inverse would
    // be lost or misplaced.
    QTest::newRow("4x4, third pivot 0 under a full row")
        << block({{1, 0, 0, 0}, {0, 1, 0, 0}, {1, 0, 0, 1}, {0, 0, 1, 0}}) << 4
        << block({{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}, {-1, 0, 1, 0}});
    // Every leading element 0: (0, 2, 0; 0, 0, 3; 4, 0, 0)⁻¹ is the transpose with the
    // reciprocals.
    QTest::newRow("3x3, all diagonal 0") << block({{0, 2, 0}, {0, 0, 3}, {4, 0, 0}}) << 3
                                         << block({{0, 0, 0.25}, {0.5, 0, 0}, {0, 1.0 / 3, 0}});
}

void TestMatrix::exchangedPivot() {
    QFETCH(Matrix, a);
    QFETCH(int, n);
    QFETCH(Matrix, inverse);
    const Matrix before = a;
    Matrix inv = filled(kSentinel);
    // An exception leaving a test function would end the whole run; caught here, it fails just
    // this data row and shows its message.
    try {
        matInverse(a, inv, n);
    } catch (const fpu::FloatError& e) {
        QFAIL(e.what());
    }
    // The tolerance is absolute, which suits expected elements no larger than about 1. In the
    // tiny-pivot row it cannot tell −tiny from 0, but it does catch a 0 in place of −1.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            QVERIFY2(std::fabs(inv[i][j] - inverse[i][j]) <= 1e-15,
                     qPrintable(QStringLiteral("(%1,%2) = %3, expected %4")
                                    .arg(i)
                                    .arg(j)
                                    .arg(inv[i][j], 0, 'g', 17)
                                    .arg(inverse[i][j], 0, 'g', 17)));
    QVERIFY(sameMatrix(a, before));
    QVERIFY(untouchedOutside(inv, n, n));
}

// Singular matrices still meet a zero pivot, with the message of the division.
void TestMatrix::singular_data() {
    QTest::addColumn<Matrix>("a");
    QTest::addColumn<int>("n");
    QTest::addColumn<fpu::FloatError::Kind>("kind");
    QTest::addColumn<QString>("message");
    const QString byZero = QStringLiteral("Floating point division by zero");
    const QString invalid = QStringLiteral("Invalid floating point operation");
    // No exchange can help when the whole column is zero: the factor becomes 0 / 0, which is an
    // invalid operation and not a division by zero.
    QTest::newRow("zero first column, 0 / 0 in the elimination")
        << block({{0, 1}, {0, 1}}) << 2 << fpu::FloatError::Kind::Invalid << invalid;
    QTest::newRow("equal rows, zero in the backward pass")
        << block({{1, 1}, {1, 1}}) << 2 << fpu::FloatError::Kind::DivideByZero << byZero;
    // Whichever row is the pivot, the factor is 0.5 or 2 and therefore exact, so the other row
    // becomes exactly (0, 0).
    QTest::newRow("proportional rows, larger second")
        << block({{1, 2}, {2, 4}}) << 2 << fpu::FloatError::Kind::DivideByZero << byZero;
    // With n = 1 there is nothing to eliminate, so the zero is first met as a divisor.
    QTest::newRow("zero diagonal in the scaling")
        << block({{0}}) << 1 << fpu::FloatError::Kind::DivideByZero << byZero;
    QTest::newRow("zero matrix") << block({{0, 0}, {0, 0}}) << 2 << fpu::FloatError::Kind::Invalid
                                 << invalid;
    QTest::newRow("4x4, third column zero below the pivots")
        << block({{1, 0, 5, 0}, {0, 1, 7, 0}, {0, 0, 0, 1}, {0, 0, 0, 2}}) << 4
        << fpu::FloatError::Kind::Invalid << invalid;
    // Exact in binary throughout, so the last pivot comes out exactly 0.
    QTest::newRow("4x4, row 4 = row 1 - row 2")
        << block({{1, 2, 0, 4}, {2, 1, 4, 0}, {0, 4, 1, 2}, {-1, 1, -4, 4}}) << 4
        << fpu::FloatError::Kind::DivideByZero << byZero;
}

// Both the kind and the text must match. Since some rows fail only at the last pivot, the final
// check requires that the result be written only after every division has succeeded.
void TestMatrix::singular() {
    QFETCH(Matrix, a);
    QFETCH(int, n);
    QFETCH(fpu::FloatError::Kind, kind);
    QFETCH(QString, message);
    Matrix inv = filled(kSentinel);
    try {
        matInverse(a, inv, n);
        QFAIL("no error raised");
    } catch (const fpu::FloatError& e) {
        QCOMPARE(e.kind(), kind);
        QCOMPARE(QString::fromUtf8(e.what()), message);
    }
    QVERIFY(untouchedOutside(inv, 0, 0)); // nothing written on failure
}

// The sizes are rows, inner and columns. A sum over no terms is 0, so the 2 × 3 block must be
// written with zeros and not skipped; any term wrongly read would add 3·4 = 12.
void TestMatrix::multiplyWithEmptyInnerGivesZeros() {
    const Matrix a = filled(3.0), b = filled(4.0);
    Matrix c = filled(kSentinel);
    matMultiply(a, b, 2, 0, 3, c);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            QCOMPARE(c[i][j], 0.0);
    QVERIFY(untouchedOutside(c, 2, 3));
}

void TestMatrix::tripleProductWritesOnlyItsBlock() {
    const Matrix a = block({{1, 2, 0, -1}, {3, -1, 2, 1}});
    const Matrix b = block({{2, 0, 0, 0}, {1, 1, 0, 0}, {0, 0, 3, 1}, {0, 0, -1, 2}});
    const Matrix c = block({{1, 0}, {0, 1}, {2, -1}, {1, 1}});
    Matrix d = filled(kSentinel);
    // The sizes chain as 2 × 4, 4 × 4 and 4 × 2. Small integers keep every sum exact, for example
    // d[1][0] = 5·1 − 1·0 + 5·2 + 4·1 = 19.
    matTripleProduct(a, b, c, 2, 4, 4, 2, d);
    // a·b = (4, 2, 1, -2; 5, -1, 5, 4); times c = (4, -1; 19, -2).
    QCOMPARE(d[0][0], 4.0);
    QCOMPARE(d[0][1], -1.0);
    QCOMPARE(d[1][0], 19.0);
    QCOMPARE(d[1][1], -2.0);
    QVERIFY(untouchedOutside(d, 2, 2));
}

void TestMatrix::transposeSwapsTheBlock() {
    const Matrix a = block({{1, 2, 3, 4}, {5, 6, 7, 8}});
    Matrix t = filled(kSentinel);
    // The sizes are those of the source, so the written block is 4 × 2. A block that is not square
    // exposes swapped sizes.
    matTranspose(a, 2, 4, t);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 4; ++j)
            QCOMPARE(t[j][i], a[i][j]);
    QVERIFY(untouchedOutside(t, 4, 2));
}

// Source and destination are the same matrix, and each step works on the last one's result:
// scaling gives (−2, 4, −6; −8, −10, 12), and adding b gives (8, 24, 24; 32, 40, 72).
void TestMatrix::elementwiseInPlace() {
    Matrix a = block({{1, -2, 3}, {4, 5, -6}});
    matScale(a, 2, 3, -2.0, a);
    QCOMPARE(a[0][0], -2.0);
    QCOMPARE(a[1][2], 12.0);
    QVERIFY(untouchedOutside(a, 2, 3));

    const Matrix b = block({{10, 20, 30}, {40, 50, 60}});
    matAdd(a, b, 2, 3, a);
    QCOMPARE(a[0][1], 24.0);
    QCOMPARE(a[1][1], 40.0);
    QVERIFY(untouchedOutside(a, 2, 3));

    // Filling one row of two columns must leave the neighbours at (0, 2) and (1, 0) with their
    // sums 24 and 32.
    matFill(a, 1, 2, 0.0);
    QCOMPARE(a[0][0], 0.0);
    QCOMPARE(a[0][1], 0.0);
    QCOMPARE(a[0][2], 24.0);
    QCOMPARE(a[1][0], 32.0);
}

// Element (i, j) lies at i·n + j with n the block size, not the matrix's 6: for n = 3, (1, 0) is
// at 3 and (2, 2) at 8.
void TestMatrix::packedLayoutIsRowByRow() {
    const Matrix a = block({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    double* buffer = allocSquare(3);
    packSquare(a, buffer, 3);
    QCOMPARE(buffer[1], 2.0); // (0, 1)
    QCOMPARE(buffer[3], 4.0); // (1, 0)
    QCOMPARE(buffer[8], 9.0);
    Matrix back = filled(kSentinel);
    unpackSquare(buffer, back, 3);
    // The comparisons below run after the buffer is released, so unpacking must have copied the
    // values out.
    freeSquare(buffer);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            QCOMPARE(back[i][j], a[i][j]);
    QVERIFY(untouchedOutside(back, 3, 3));
}

QTEST_APPLESS_MAIN(TestMatrix)
#include "tst_matrix.moc"
