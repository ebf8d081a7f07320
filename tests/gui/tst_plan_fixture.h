// SPDX-License-Identifier: GPL-3.0-or-later
// What the plan tests share: a plan source of their own, the layouts of the test
// figures, and the pixel helpers for images painted by the plan's drawing routine.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QString>
#include <QVector>
#include <algorithm>

#include "geodesy/taskstate.h"
#include "plan/ObsPlan.h"
#include "plan/plansource.h"

namespace plantest {

/// Stands in for the main window: a task state and the five point-number texts.
struct FakeSource : PlanSource {
    TaskState st;
    QString names[5] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                        QStringLiteral("4"), QStringLiteral("5")};

    const TaskState& planState() const override { return st; }
    QString planPointName(int index) const override { return names[index]; }

    void point(int k, double y, double x) {
        double* fields[5][2] = {{&st.Y1, &st.X1},
                                {&st.Y2, &st.X2},
                                {&st.Y3, &st.X3},
                                {&st.Y4, &st.X4},
                                {&st.Y5, &st.X5}};
        *fields[k - 1][0] = y;
        *fields[k - 1][1] = x;
    }
};

/// The test figures at 0.5 m per pixel in a client area of 538 x 348 (drawing region
/// 288 x 248 from 50, 50): whole-pixel positions, Y 144 m wide. Column = 338 - 2 Y,
/// row = 50 + 2 X. Lines that must not cross each other, so that each can be told apart.
inline void polarFigure(FakeSource& s, int task = 1) {
    s.st.task = task;
    s.point(1, 144, 100); // slot 0 at (50, 250)
    s.point(2, 144, 0);   // slot 1 at (50, 50)
    s.point(4, 0, 100);   // slot 2 at (338, 250)
}
inline void resectionFigure(FakeSource& s) {
    s.st.task = 5;
    s.point(1, 144, 100); // slot 0 at (50, 250)
    s.point(2, 72, 0);    // slot 1 at (194, 50)
    s.point(3, 0, 100);   // slot 2 at (338, 250)
    s.point(4, 72, 75);   // slot 3 at (194, 200)
}
inline void hansenFigure(FakeSource& s) {
    s.st.task = 6;
    s.point(1, 144, 100); // slot 0 at (50, 250)
    s.point(2, 144, 0);   // slot 1 at (50, 50)
    s.point(4, 0, 50);    // slot 2 at (338, 150)
    s.point(5, 94, 50);   // slot 3 at (150, 150)
}

inline const QColor kTestWindowColour = QColor(255, 255, 0);

/// Gives the window a colour of its own, so that what the drawing fills with the
/// window colour (point rings, label backgrounds) shows on the white test image.
inline void markWindowColour(TObsPlan& plan) {
    QPalette colours = plan.palette();
    colours.setColor(QPalette::Window, kTestWindowColour);
    plan.setPalette(colours);
}

/// One refresh painted into an image of the client size, over white.
inline QImage paintPlan(TObsPlan& plan) {
    QImage image(plan.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter canvas(&image);
    plan.FormPaint(canvas);
    canvas.end();
    return image;
}

inline bool isBlack(QRgb c) { return c == qRgb(0, 0, 0); }
inline bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; }
inline bool isWindowColour(QRgb c) { return QColor(c) == kTestWindowColour; }

inline int countPixels(const QImage& image, bool (*test)(QRgb), QRect area = QRect()) {
    if (area.isNull())
        area = image.rect();
    area &= image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

/// The smallest rectangle holding every pixel of the kind inside the area.
inline QRect boundsOf(const QImage& image, bool (*test)(QRgb), QRect area) {
    area &= image.rect();
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixel(x, y)))
                found |= QRect(x, y, 1, 1);
    return found;
}

/// How the straight stroke between two pixels looks, away from its ends (which the
/// rings and labels cover): "none", "solid1", "solid2" (its width across), "dash",
/// "dot", "dashdot", or "other".
inline QString strokeBetween(const QImage& image, QPoint from, QPoint to, int endGap = 24) {
    const int dx = to.x() - from.x(), dy = to.y() - from.y();
    const bool alongX = std::abs(dx) >= std::abs(dy);
    const int length = alongX ? std::abs(dx) : std::abs(dy);
    const int step = (alongX ? dx : dy) > 0 ? 1 : -1;
    QVector<bool> on;
    int width = 0;
    for (int m = endGap; m <= length - endGap; ++m) {
        const double f = static_cast<double>(m) / length;
        int count = 0;
        for (int k = -3; k <= 3; ++k) {
            const int x = alongX ? from.x() + step * m : static_cast<int>(from.x() + f * dx) + k;
            const int y = alongX ? static_cast<int>(from.y() + f * dy) + k : from.y() + step * m;
            if (image.rect().contains(x, y) && isBlack(image.pixel(x, y)))
                ++count;
        }
        width = std::max(width, count);
        on.append(count > 0);
    }
    if (std::none_of(on.begin(), on.end(), [](bool b) { return b; }))
        return QStringLiteral("none");
    if (std::all_of(on.begin(), on.end(), [](bool b) { return b; }))
        return width >= 2 ? QStringLiteral("solid2") : QStringLiteral("solid1");

    // Run lengths, without the first and the last run (cut by the end gaps).
    QVector<int> onRuns, offRuns;
    for (int i = 0; i < on.size();) {
        int j = i;
        while (j < on.size() && on[j] == on[i])
            ++j;
        if (i > 0 && j < on.size())
            (on[i] ? onRuns : offRuns).append(j - i);
        i = j;
    }
    if (onRuns.size() < 4)
        return QStringLiteral("other");
    const auto all = [](const QVector<int>& runs, int v) {
        return std::all_of(runs.begin(), runs.end(), [v](int r) { return r == v; });
    };
    if (!all(offRuns, 2))
        return QStringLiteral("other");
    if (all(onRuns, 4))
        return QStringLiteral("dash");
    if (all(onRuns, 1))
        return QStringLiteral("dot");
    for (int i = 1; i < onRuns.size(); ++i)
        if (!((onRuns[i] == 4 && onRuns[i - 1] == 1) || (onRuns[i] == 1 && onRuns[i - 1] == 4)))
            return QStringLiteral("other");
    return QStringLiteral("dashdot");
}

/// Hansen's problem of the worked example, accuracy on; the ellipse elements are those
/// of four angle errors of 0.002 gon, times the factor.
inline void hansenExample(FakeSource& s, double factor) {
    s.st.task = 6;
    s.st.accuracyOn = 1;
    s.point(1, 1000, 2000);
    s.point(2, 1600, 2100);
    s.point(4, 1150, 1400);
    s.point(5, 1500, 1450);
    s.st.ellA4 = 0.117987 * factor;
    s.st.ellB4 = 0.027187 * factor;
    s.st.ellRot4 = 116.7695;
    s.st.ellA5 = 0.118782 * factor;
    s.st.ellB5 = 0.027208 * factor;
    s.st.ellRot5 = 86.0772;
}

} // namespace plantest
