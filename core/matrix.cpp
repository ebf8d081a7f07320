// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/matrix.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "core/fpu.h"

using fpu::Real;

namespace {

std::size_t at(int i, int j, int n) {
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(n) + static_cast<std::size_t>(j);
}

/// Releases a packed buffer when the scope ends, normally or by an exception.
class SquareBuffer {
public:
    explicit SquareBuffer(int n) : p_(allocSquare(n)) {}
    ~SquareBuffer() { freeSquare(p_); }
    SquareBuffer(const SquareBuffer&) = delete;
    SquareBuffer& operator=(const SquareBuffer&) = delete;
    double* get() const { return p_; }

private:
    double* p_;
};

/// Brings the row with the largest |w[r][i]| of the rows r ≥ i to row i, in w and in v.
/// Of equal magnitudes the upper row is kept, so a pivot that is already the largest
/// stays where it is. A column that is zero from row i down stays as it is.
void exchangeForPivot(double* w, double* v, int n, int i) {
    int best = i;
    for (int r = i + 1; r < n; ++r)
        if (std::fabs(w[at(r, i, n)]) > std::fabs(w[at(best, i, n)]))
            best = r;
    if (best == i)
        return;
    for (int k = 0; k < n; ++k) {
        std::swap(w[at(i, k, n)], w[at(best, k, n)]);
        std::swap(v[at(i, k, n)], v[at(best, k, n)]);
    }
}

/// Row j of w and v loses f/p times row i, over every column, v before w.
void eliminate(double* w, double* v, int n, int i, int j) {
    const Real f = w[at(j, i, n)];
    const Real p = w[at(i, i, n)];
    for (int k = 0; k < n; ++k) {
        v[at(j, k, n)] = (v[at(j, k, n)] - (v[at(i, k, n)] * f) / p).value();
        w[at(j, k, n)] = (w[at(j, k, n)] - (w[at(i, k, n)] * f) / p).value();
    }
}

} // namespace

void matMultiply(const Matrix& a, const Matrix& b, int n, int m, int p, Matrix& c) {
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < p; ++j)
            c[i][j] = 0.0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < p; ++j)
            for (int k = 0; k < m; ++k)
                c[i][j] = (Real(a[i][k]) * b[k][j] + c[i][j]).value();
}

void matTripleProduct(const Matrix& a, const Matrix& b, const Matrix& c, int n, int m, int p, int q,
                      Matrix& d) {
    Matrix t;
    matMultiply(a, b, n, m, p, t);
    matMultiply(t, c, n, p, q, d);
}

void matTranspose(const Matrix& a, int rows, int cols, Matrix& t) {
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            t[j][i] = a[i][j];
}

void matScale(const Matrix& a, int rows, int cols, double factor, Matrix& b) {
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            b[i][j] = (Real(a[i][j]) * factor).value();
}

void matFill(Matrix& a, int rows, int cols, double value) {
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            a[i][j] = value;
}

void matAdd(const Matrix& a, const Matrix& b, int rows, int cols, Matrix& c) {
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            c[i][j] = (Real(a[i][j]) + b[i][j]).value();
}

void matInverse(const Matrix& a, Matrix& inv, int n) {
    const SquareBuffer work(n);
    const SquareBuffer identity(n);
    packSquare(a, work.get(), n);
    gaussJordanInverse(work.get(), identity.get(), n);
    unpackSquare(identity.get(), inv, n);
}

void gaussJordanInverse(double* work, double* inv, int n) {
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < n; ++k)
            inv[at(i, k, n)] = 0.0;
    for (int i = 0; i < n; ++i)
        inv[at(i, i, n)] = 1.0;

    for (int i = 0; i <= n - 2; ++i) {
        exchangeForPivot(work, inv, n, i);
        for (int j = i + 1; j <= n - 1; ++j)
            eliminate(work, inv, n, i, j);
    }

    for (int i = n - 1; i >= 0; --i)
        for (int j = i - 1; j >= 0; --j)
            eliminate(work, inv, n, i, j);

    for (int i = 0; i < n; ++i) {
        const Real d = work[at(i, i, n)];
        for (int k = 0; k < n; ++k) {
            inv[at(i, k, n)] = (Real(inv[at(i, k, n)]) / d).value();
            work[at(i, k, n)] = (Real(work[at(i, k, n)]) / d).value();
        }
    }
}

double* allocSquare(int n) { return new double[at(n, 0, n)]; }

void freeSquare(double* buffer) { delete[] buffer; }

void packSquare(const Matrix& a, double* buffer, int n) {
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            buffer[at(i, j, n)] = a[i][j];
}

void unpackSquare(const double* buffer, Matrix& a, int n) {
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            a[i][j] = buffer[at(i, j, n)];
}
