// SPDX-License-Identifier: GPL-3.0-or-later
/**
 * \file matrix.h
 * \brief Small dense matrices for the accuracy estimation.
 *
 * A `Matrix` is a fixed 6 × 6 array of doubles stored row by row. A matrix of r rows
 * and c columns (1 ≤ r, c ≤ 6) occupies the top-left r × c block; the `Matrix` does
 * not record r and c. Every routine is told the dimensions it needs and reads or
 * writes only the blocks they describe: elements outside are neither read nor
 * changed. The callers own the storage (local `Matrix` values); only matInverse
 * allocates, two packed work buffers, and it releases them on every path, the
 * failing one included.
 *
 * Nothing is tested beforehand, not the dimensions. The arithmetic traps like the rest
 * of the program (platform/fpu.h): a product or sum that overflows raises "Floating
 * point overflow". The inverse exchanges rows to take the largest pivot available
 * (partial pivoting), so a zero or tiny leading element of an invertible matrix does
 * no harm; a singular matrix meets a zero pivot and raises "Floating point division
 * by zero" ("Invalid floating point operation" for 0 / 0). A matrix that is singular
 * only up to rounding gives a huge inverse silently. Every stored element is a double.
 *
 * Dimensions beyond 6 are outside the data model; no caller passes them.
 */
#pragma once

/// 6 × 6 doubles, row by row; m[i][j] is row i, column j.
struct Matrix {
    double m[6][6] = {};

    double* operator[](int row) { return m[row]; }
    const double* operator[](int row) const { return m[row]; }
};

/**
 * c (n × p) := a (n × m) · b (m × p). The block of c is first set to 0 and each
 * element accumulates its products in order of k, rounded after every step; with
 * m = 0 the result is a block of zeros. c must be neither a nor b.
 */
void matMultiply(const Matrix& a, const Matrix& b, int n, int m, int p, Matrix& c);

/**
 * d (n × q) := (a (n × m) · b (m × p)) · c (p × q), the inner n × p product held in a
 * local `Matrix`. d must not be c.
 */
void matTripleProduct(const Matrix& a, const Matrix& b, const Matrix& c, int n, int m, int p, int q,
                      Matrix& d);

/// t (cols × rows) := transpose of a (rows × cols); t must not be a.
void matTranspose(const Matrix& a, int rows, int cols, Matrix& t);

/// b := factor · a over the rows × cols block; b may be a.
void matScale(const Matrix& a, int rows, int cols, double factor, Matrix& b);

/// Every element of the rows × cols block of a := value.
void matFill(Matrix& a, int rows, int cols, double value);

/// c := a + b over the rows × cols block; c may be a or b.
void matAdd(const Matrix& a, const Matrix& b, int rows, int cols, Matrix& c);

/**
 * inv (n × n) := inverse of a (n × n) by gaussJordanInverse, a left unchanged. A
 * singular matrix fails with a zero pivot; on a failure inv is unchanged and both work
 * buffers are released.
 */
void matInverse(const Matrix& a, Matrix& inv, int n);

/**
 * Gauss–Jordan elimination with partial pivoting on packed n × n buffers (element
 * (i, j) at i·n + j): v := inverse of w. v is set to the identity. Forward, for each
 * pivot i = 0 … n − 2: the row r ≥ i with the largest |w[r][i]| (the upper one of
 * equals, so row i unless another is strictly larger) is exchanged with row i, in w
 * and in v; then, with the pivot p = w[i][i] and the factor f = w[j][i] read before
 * row j changes, every column k of each row j below (the whole row) takes
 * v[j][k] −= (v[i][k] · f) / p and then w[j][k] −= (w[i][k] · f) / p. Backward, the
 * same step without exchanges for the rows above each pivot i = n − 1 … 0; finally
 * each row is divided by its diagonal d = w[i][i], v before w. A pivot that is zero
 * after the exchange (the matrix is singular) divides by zero: 0 / 0 is an invalid
 * operation, x / 0 a division by zero. w is destroyed (it ends as the identity, up to
 * rounding).
 */
void gaussJordanInverse(double* work, double* inv, int n);

/// n·n doubles from the heap, contents undefined; release with freeSquare.
double* allocSquare(int n);
/// Releases a buffer from allocSquare (a null pointer is ignored).
void freeSquare(double* buffer);

/// buffer[i·n + j] := a[i][j] for i, j < n.
void packSquare(const Matrix& a, double* buffer, int n);
/// a[i][j] := buffer[i·n + j] for i, j < n.
void unpackSquare(const double* buffer, Matrix& a, int n);
