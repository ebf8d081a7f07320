// SPDX-License-Identifier: GPL-3.0-or-later
// The scheme pictures: one sketch of each task with its given and new points, the
// lines, and the measured angles, bearings and distances labelled with the names of
// the input fields that take them.
//
// The sketches follow the usual surveying drawing: +X up, +Y to the right. Bearings are
// counted from +X toward +Y and angles turn the same way, so both run clockwise on the
// paper, as every task defines them.
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "drawing.h"
#include "geodesy/angles.h"
#include "tasks/tasks.h"

namespace picturetool {

namespace {

using geodesy::kPi;

const QColor kInk(0x20, 0x20, 0x20);
const QColor kGivenColour(0x1a, 0x2a, 0x50);
const QColor kNewColour(0xc8, 0x1e, 0x1e);
const QColor kSightColour(0x2f, 0x5f, 0xa8);
const QColor kAngleColour(0xb0, 0x3a, 0x00);
const QColor kDistanceColour(0x17, 0x7a, 0x36);
const QColor kNorthColour(0x80, 0x80, 0x80);
const QColor kTitleBand(0xe6, 0xed, 0xf5);
const QColor kFrame(0x90, 0x98, 0xa8);

// A point of a sketch in its own units: Y to the right, X up.
struct Pt {
    double Y;
    double X;
};

double bearingGon(Pt a, Pt b) {
    double g = std::atan2(b.Y - a.Y, b.X - a.X) * 200.0 / kPi;
    if (g < 0.0)
        g += 400.0;
    return g;
}

double clockwiseGon(double from, double to) {
    double d = std::fmod(to - from, 400.0);
    if (d < 0.0)
        d += 400.0;
    return d;
}

// Unit vector on the picture for a bearing: 0 up, 100 to the right.
QPointF screenDirection(double bearing) {
    const double r = bearing * kPi / 200.0;
    return {std::sin(r), -std::cos(r)};
}

QFont makeFont(double pixels, bool bold = false) {
    QFont font(fontFamily());
    font.setPixelSize(static_cast<int>(std::lround(pixels)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Draws a text whose box touches `anchor` from the side `outward` points to, so that a
// label sits beside the thing it names whatever the direction.
void textBeside(QPainter& p, QPointF anchor, QPointF outward, const QString& text,
                const QFont& font, const QColor& colour, bool halo = true) {
    const QFontMetricsF fm(font);
    const double w = fm.horizontalAdvance(text);
    const double h = fm.ascent() + fm.descent();
    const double len = std::hypot(outward.x(), outward.y());
    const QPointF u = len > 0.0 ? outward / len : QPointF(0.0, 0.0);
    // Stretch the unit direction onto the box's edge (a square-ish superellipse keeps
    // corner directions from leaving a gap).
    const double sx = u.x() * w / 2.0, sy = u.y() * h / 2.0;
    const QPointF centre = anchor + QPointF(sx, sy);
    const QRectF box(centre.x() - w / 2.0, centre.y() - h / 2.0, w, h);
    p.setFont(font);
    if (halo) {
        // A white margin keeps the text readable where it crosses a line.
        QPainterPath path;
        path.addText(box.left(), box.top() + fm.ascent(), font, text);
        p.save();
        p.setPen(QPen(Qt::white, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.restore();
    }
    p.setPen(colour);
    p.drawText(QPointF(box.left(), box.top() + fm.ascent()), text);
}

void arrowHead(QPainter& p, QPointF tip, QPointF direction, double length, double halfWidth,
               const QColor& colour) {
    const double len = std::hypot(direction.x(), direction.y());
    const QPointF u = direction / len;
    const QPointF n(-u.y(), u.x());
    const QPointF base = tip - u * length;
    QPolygonF head;
    head << tip << base + n * halfWidth << base - n * halfWidth;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
    p.restore();
}

// The sketch of one task: its points fitted into the drawing area.
class Sketch {
public:
    Sketch(QPainter& painter, const QRectF& area, std::initializer_list<Pt> points, double margin)
        : p_(painter) {
        double minY = 1e300, maxY = -1e300, minX = 1e300, maxX = -1e300;
        for (const Pt& pt : points) {
            minY = std::min(minY, pt.Y);
            maxY = std::max(maxY, pt.Y);
            minX = std::min(minX, pt.X);
            maxX = std::max(maxX, pt.X);
        }
        const double w = std::max(maxY - minY, 1e-9), h = std::max(maxX - minX, 1e-9);
        scale_ = std::min((area.width() - 2.0 * margin) / w, (area.height() - 2.0 * margin) / h);
        const QPointF centre = area.center();
        offset_ = QPointF(centre.x() - (minY + maxY) / 2.0 * scale_,
                          centre.y() + (minX + maxX) / 2.0 * scale_);
    }

    QPointF at(Pt pt) const { return {offset_.x() + pt.Y * scale_, offset_.y() - pt.X * scale_}; }

    // A line between two given points: the known side of the figure.
    void givenLine(Pt a, Pt b) {
        p_.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap));
        p_.drawLine(at(a), at(b));
    }

    // A measured or sought direction: dashed.
    void sightLine(Pt a, Pt b) {
        QPen pen(kSightColour, 1.2, Qt::CustomDashLine, Qt::FlatCap);
        pen.setDashPattern({5.0, 3.0});
        p_.setPen(pen);
        p_.drawLine(at(a), at(b));
    }

    // The +X direction at a station, from which a bearing is counted.
    void north(Pt station, double length) {
        const QPointF s = at(station);
        const QPointF tip = s + QPointF(0.0, -length);
        QPen pen(kNorthColour, 1.0, Qt::CustomDashLine, Qt::FlatCap);
        pen.setDashPattern({2.0, 2.0});
        p_.setPen(pen);
        p_.drawLine(s, tip + QPointF(0.0, 4.0));
        arrowHead(p_, tip, QPointF(0.0, -1.0), 6.0, 2.6, kNorthColour);
        textBeside(p_, tip + QPointF(0.0, -1.0), QPointF(0.0, -1.0), QStringLiteral("+X"),
                   makeFont(9.0), kNorthColour);
    }

    // A clockwise angle at `station` from the direction `from` to the direction `to`
    // (bearings in gon), as an arc with an arrow at its end and the label outside it.
    void angle(Pt station, double from, double to, double radius, const QString& label,
               double labelGap = 3.0, double labelShift = 0.0) {
        const QPointF c = at(station);
        const double sweep = clockwiseGon(from, to);
        const QRectF box(c.x() - radius, c.y() - radius, 2.0 * radius, 2.0 * radius);
        const double startDeg = 90.0 - from * 0.9;
        QPainterPath path;
        path.arcMoveTo(box, startDeg);
        // Stop a little short so the arrow's tip lands on the line.
        const double headGon = 6.0 / radius * 200.0 / kPi;
        path.arcTo(box, startDeg, -std::max(sweep - headGon * 0.6, 0.0) * 0.9);
        p_.setPen(QPen(kAngleColour, 1.3, Qt::SolidLine, Qt::FlatCap));
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(path);
        const QPointF tip = c + screenDirection(to) * radius;
        // The tangent a little before the end, so the head follows the curve.
        const QPointF tangent = screenDirection(to - headGon * 0.5 + 100.0);
        arrowHead(p_, tip, tangent, 6.0, 2.6, kAngleColour);
        const double mid = from + sweep / 2.0 + labelShift;
        const QPointF u = screenDirection(mid);
        textBeside(p_, c + u * (radius + labelGap), u, label, makeFont(10.0), kAngleColour);
    }

    // A measured distance: a dimension line beside the segment with arrows at both
    // ends. `offset` is in pixels, positive to the right of the way from a to b.
    void distance(Pt a, Pt b, double offset, const QString& label, double shorten = 6.0) {
        const QPointF pa = at(a), pb = at(b);
        const QPointF d = pb - pa;
        const double len = std::hypot(d.x(), d.y());
        const QPointF u = d / len;
        const QPointF n(-u.y(), u.x()); // right of a -> b on the picture
        const QPointF qa = pa + n * offset + u * shorten, qb = pb + n * offset - u * shorten;
        QColor extension = kDistanceColour;
        extension.setAlpha(140);
        p_.setPen(QPen(extension, 0.7, Qt::SolidLine, Qt::FlatCap));
        p_.drawLine(pa + n * (offset * 0.35), pa + n * (offset * 1.25));
        p_.drawLine(pb + n * (offset * 0.35), pb + n * (offset * 1.25));
        p_.setPen(QPen(kDistanceColour, 1.1, Qt::SolidLine, Qt::FlatCap));
        p_.drawLine(qa + u * 4.0, qb - u * 4.0);
        arrowHead(p_, qa, -u, 6.0, 2.5, kDistanceColour);
        arrowHead(p_, qb, u, 6.0, 2.5, kDistanceColour);
        const QPointF mid = (qa + qb) / 2.0;
        const QPointF side = offset >= 0.0 ? n : -n;
        textBeside(p_, mid + side * 2.0, side, label, makeFont(10.0), kDistanceColour);
    }

    // A short arc of the circle of radius |centre, through| around `through`.
    void circleArc(Pt centre, Pt through, double halfSpanGon) {
        const QPointF c = at(centre), t = at(through);
        const double r = std::hypot(t.x() - c.x(), t.y() - c.y());
        const double b = bearingGon(centre, through);
        const QRectF box(c.x() - r, c.y() - r, 2.0 * r, 2.0 * r);
        const double startDeg = 90.0 - (b - halfSpanGon) * 0.9;
        QPen pen(kDistanceColour, 0.9, Qt::CustomDashLine, Qt::FlatCap);
        pen.setDashPattern({1.5, 2.0});
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
        p_.drawArc(box, static_cast<int>(std::lround(startDeg * 16.0)),
                   static_cast<int>(std::lround(-2.0 * halfSpanGon * 0.9 * 16.0)));
    }

    // A given point: a filled triangle, its number beside it toward `labelBearing`.
    void givenPoint(Pt pt, const QString& number, double labelBearing) {
        drawGivenSymbol(p_, at(pt), 5.5);
        const QPointF u = screenDirection(labelBearing);
        textBeside(p_, at(pt) + u * 7.0, u, number, makeFont(12.0, true), kGivenColour);
    }

    // A quantity's name written at a place of the figure (the area inside its polygon).
    void label(Pt pt, const QString& text) {
        const QFont font = makeFont(16.0, true);
        const QFontMetricsF fm(font);
        p_.setFont(font);
        p_.setPen(kDistanceColour);
        p_.drawText(at(pt) - QPointF(fm.horizontalAdvance(text) / 2, -fm.ascent() / 2 + 2), text);
    }

    // A new point: a red ring with a dot.
    void newPoint(Pt pt, const QString& number, double labelBearing) {
        drawNewSymbol(p_, at(pt), 4.2);
        const QPointF u = screenDirection(labelBearing);
        textBeside(p_, at(pt) + u * 7.0, u, number, makeFont(12.0, true), kNewColour);
    }

    static void drawGivenSymbol(QPainter& p, QPointF c, double r) {
        QPolygonF tri;
        for (int k = 0; k < 3; ++k) {
            const double a = (-90.0 + 120.0 * k) * kPi / 180.0;
            tri << c + QPointF(std::cos(a), std::sin(a)) * r;
        }
        p.save();
        p.setPen(QPen(Qt::white, 1.0));
        p.setBrush(kGivenColour);
        p.drawPolygon(tri);
        p.restore();
    }

    static void drawNewSymbol(QPainter& p, QPointF c, double r) {
        p.save();
        p.setPen(QPen(kNewColour, 1.6));
        p.setBrush(Qt::white);
        p.drawEllipse(c, r, r);
        p.setPen(Qt::NoPen);
        p.setBrush(kNewColour);
        p.drawEllipse(c, 1.3, 1.3);
        p.restore();
    }

private:
    QPainter& p_;
    double scale_ = 1.0;
    QPointF offset_;
};

constexpr double kTitleHeight = 40.0;
constexpr double kLegendTop = 272.0;
const QRectF kFigure(4.0, kTitleHeight + 4.0, kSchemeWidth - 8.0, kLegendTop - kTitleHeight - 8.0);

QString u8(const char* text) { return QString::fromUtf8(text); }

void drawFrame(QPainter& p, int task) {
    p.fillRect(QRectF(0, 0, kSchemeWidth, kSchemeHeight), Qt::white);
    p.fillRect(QRectF(0, 0, kSchemeWidth, kTitleHeight), kTitleBand);
    p.setPen(QPen(kFrame, 1.0));
    p.drawLine(QPointF(0, kTitleHeight - 0.5), QPointF(kSchemeWidth, kTitleHeight - 0.5));
    p.setFont(makeFont(12.0, true));
    p.setPen(kGivenColour);
    p.drawText(QRectF(6, 2, kSchemeWidth - 12, kTitleHeight - 4),
               Qt::AlignCenter | Qt::TextWordWrap, u8(tasks::task(task).name));

    // Legend: the two point symbols and the axes.
    p.setPen(QPen(QColor(0xd0, 0xd4, 0xdc), 1.0));
    p.drawLine(QPointF(6, kLegendTop - 0.5), QPointF(kSchemeWidth - 6, kLegendTop - 0.5));
    const QFont small = makeFont(10.0);
    const double y = kLegendTop + 15.0;
    Sketch::drawGivenSymbol(p, QPointF(14, y - 1.0), 5.0);
    textBeside(p, QPointF(22, y), QPointF(1, 0), u8("daný bod"), small, kInk, false);
    Sketch::drawNewSymbol(p, QPointF(90, y - 1.0), 4.0);
    textBeside(p, QPointF(98, y), QPointF(1, 0), u8("určovaný bod"), small, kInk, false);

    const QPointF o(kSchemeWidth - 30.0, kSchemeHeight - 7.0);
    p.setPen(QPen(kInk, 1.0));
    p.drawLine(o, o + QPointF(0, -17));
    p.drawLine(o, o + QPointF(17, 0));
    arrowHead(p, o + QPointF(0, -21), QPointF(0, -1), 5.0, 2.3, kInk);
    arrowHead(p, o + QPointF(21, 0), QPointF(1, 0), 5.0, 2.3, kInk);
    const QFont axis = makeFont(9.0, true);
    textBeside(p, o + QPointF(-3, -17), QPointF(-1, 0), QStringLiteral("X"), axis, kInk, false);
    textBeside(p, o + QPointF(17, -3), QPointF(0, -1), QStringLiteral("Y"), axis, kInk, false);

    p.setPen(QPen(kFrame, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, kSchemeWidth - 1.0, kSchemeHeight - 1.0));
}

// Task 1: the polar point. Standpoint 1, orientation point 2, new point 4 at the
// clockwise angle "uhol" from the direction 1-2 and the distance "dĺžka" from 1.
void drawPolar(QPainter& p) {
    const Pt P1{20, 25}, P2{45, 92}, P4{92, 18};
    Sketch s(p, kFigure, {P1, P2, P4}, 30.0);
    s.givenLine(P1, P2);
    s.sightLine(P1, P4);
    s.angle(P1, bearingGon(P1, P2), bearingGon(P1, P4), 30.0, u8("uhol"));
    s.distance(P1, P4, 12.0, u8("dĺžka"));
    s.givenPoint(P1, "1", 250);
    s.givenPoint(P2, "2", 330);
    s.newPoint(P4, "4", 60);
}

// Task 2: the bearings "smernik 1" from point 1 and "smerník 2" from point 2 toward the
// new point 4, each counted clockwise from +X.
void drawBearings(QPainter& p) {
    const Pt P1{10, 82}, P2{28, 12}, P4{92, 36};
    // Room above point 1 for its +X arrow.
    Sketch s(p, kFigure.adjusted(0.0, 30.0, 0.0, 0.0), {P1, P2, P4}, 24.0);
    s.givenLine(P1, P2);
    s.sightLine(P1, P4);
    s.sightLine(P2, P4);
    s.north(P1, 34.0);
    s.north(P2, 34.0);
    s.angle(P1, 0.0, bearingGon(P1, P4), 20.0, u8("smernik 1"));
    s.angle(P2, 0.0, bearingGon(P2, P4), 24.0, u8("smerník 2"), 3.0, 5.0);
    s.givenPoint(P1, "1", 300);
    s.givenPoint(P2, "2", 240);
    s.newPoint(P4, "4", 70);
}

// Task 3: the angle "uhol 1" at point 1 from point 2 to point 4 and "uhol 2" at point 2
// from point 1 to point 4, both turned clockwise (with point 4 on this side of the line
// 1-2, the first runs round outside the triangle).
void drawAngles(QPainter& p) {
    const Pt P1{15, 25}, P2{88, 30}, P4{46, 90};
    Sketch s(p, kFigure, {P1, P2, P4}, 30.0);
    s.givenLine(P1, P2);
    s.sightLine(P1, P4);
    s.sightLine(P2, P4);
    s.angle(P1, bearingGon(P1, P2), bearingGon(P1, P4), 16.0, u8("uhol 1"), 3.0, -62.0);
    s.angle(P2, bearingGon(P2, P1), bearingGon(P2, P4), 26.0, u8("uhol 2"));
    s.givenPoint(P1, "1", 330);
    s.givenPoint(P2, "2", 120);
    s.newPoint(P4, "4", 0);
}

// Task 4: the distances "dlzka 1" from point 1 and "dlzka 2" from point 2; of the two
// intersections of the circles the one left of the way from 1 to 2.
void drawDistances(QPainter& p) {
    const Pt P1{15, 25}, P2{88, 30}, P4{46, 90};
    Sketch s(p, kFigure, {P1, P2, P4}, 30.0);
    s.givenLine(P1, P2);
    s.circleArc(P1, P4, 14.0);
    s.circleArc(P2, P4, 14.0);
    s.sightLine(P1, P4);
    s.sightLine(P2, P4);
    s.distance(P4, P1, 12.0, u8("dlzka 1"));
    s.distance(P2, P4, 12.0, u8("dlzka 2"));
    s.givenPoint(P1, "1", 230);
    s.givenPoint(P2, "2", 140);
    s.newPoint(P4, "4", 0);
}

// Task 5: the resection. At the new point 4 the angle "uhol 1" from point 1 to point 2
// and "uhol 2" from point 2 to point 3, clockwise.
void drawResection(QPainter& p) {
    const Pt P1{8, 70}, P2{50, 92}, P3{94, 58}, P4{44, 10};
    Sketch s(p, kFigure, {P1, P2, P3, P4}, 26.0);
    s.givenLine(P1, P2);
    s.givenLine(P2, P3);
    s.sightLine(P4, P1);
    s.sightLine(P4, P2);
    s.sightLine(P4, P3);
    s.angle(P4, bearingGon(P4, P1), bearingGon(P4, P2), 40.0, u8("uhol 1"));
    s.angle(P4, bearingGon(P4, P2), bearingGon(P4, P3), 54.0, u8("uhol 2"));
    s.givenPoint(P1, "1", 300);
    s.givenPoint(P2, "2", 0);
    s.givenPoint(P3, "3", 100);
    s.newPoint(P4, "4", 200);
}

// Task 6: Hansen's problem. At point 4 the angles "alfa 1" and "alfa 2" from point 5 to
// points 2 and 1; at point 5 the angles "beta 1" and "beta 2" from points 2 and 1 to
// point 4; all clockwise.
void drawHansen(QPainter& p) {
    const Pt P1{6, 92}, P2{74, 100}, P4{90, 14}, P5{16, 10};
    Sketch s(p, kFigure, {P1, P2, P4, P5}, 24.0);
    s.givenLine(P1, P2);
    s.sightLine(P4, P5);
    s.sightLine(P4, P1);
    s.sightLine(P4, P2);
    s.sightLine(P5, P1);
    s.sightLine(P5, P2);
    // The labels of the outer arcs sit between the sights, clear of the crossing lines.
    s.angle(P4, bearingGon(P4, P5), bearingGon(P4, P1), 26.0, u8("alfa 2"), 2.0);
    s.angle(P4, bearingGon(P4, P5), bearingGon(P4, P2), 46.0, u8("alfa 1"), 2.0, 28.0);
    s.angle(P5, bearingGon(P5, P2), bearingGon(P5, P4), 26.0, u8("beta 1"), 2.0);
    s.angle(P5, bearingGon(P5, P1), bearingGon(P5, P4), 50.0, u8("beta 2"), 2.0, -30.0);
    s.givenPoint(P1, "1", 300);
    s.givenPoint(P2, "2", 60);
    s.newPoint(P4, "4", 130);
    s.newPoint(P5, "5", 230);
}

// Task 7: the bearing σ12 from point 1 to point 2, counted clockwise from +X, and the
// distance s12 between them.
void drawInverse(QPainter& p) {
    const Pt P1{18, 18}, P2{86, 80};
    Sketch s(p, kFigure.adjusted(0.0, 30.0, 0.0, 0.0), {P1, P2}, 30.0);
    s.givenLine(P1, P2);
    s.north(P1, 40.0);
    s.angle(P1, 0.0, bearingGon(P1, P2), 26.0, u8("σ12"));
    s.distance(P1, P2, 12.0, u8("s12"));
    s.givenPoint(P1, "1", 230);
    s.givenPoint(P2, "2", 60);
}

// Task 8: the area P of a polygon of points numbered clockwise, and its perimeter O.
void drawArea(QPainter& p) {
    const Pt P1{10, 40}, P2{36, 94}, P3{90, 80}, P4{80, 14}, P5{34, 8};
    const std::vector<Pt> corners{P1, P2, P3, P4, P5};
    Sketch s(p, kFigure, {P1, P2, P3, P4, P5}, 24.0);
    for (std::size_t i = 0; i < corners.size(); ++i)
        s.givenLine(corners[i], corners[(i + 1) % corners.size()]);
    const Pt centre{50, 48};
    s.label(centre, u8("P"));
    s.givenPoint(P1, "1", 280);
    s.givenPoint(P2, "2", 330);
    s.givenPoint(P3, "3", 60);
    s.givenPoint(P4, "4", 130);
    s.givenPoint(P5, "5", 220);
}

// Task 9: a traverse from A oriented on P to B oriented on K, its left angles ω and its
// sides s.
void drawTraverse(QPainter& p) {
    const Pt P{6, 90}, A{14, 40}, S1{40, 56}, S2{64, 36}, B{92, 50}, K{96, 96};
    Sketch s(p, kFigure, {P, A, S1, S2, B, K}, 24.0);
    s.sightLine(A, P);
    s.sightLine(B, K);
    s.givenLine(A, S1);
    s.givenLine(S1, S2);
    s.givenLine(S2, B);
    s.angle(A, bearingGon(A, P), bearingGon(A, S1), 14.0, u8("ω"));
    s.angle(S1, bearingGon(S1, A), bearingGon(S1, S2), 12.0, u8("ω"));
    s.angle(S2, bearingGon(S2, S1), bearingGon(S2, B), 12.0, u8("ω"));
    s.angle(B, bearingGon(B, S2), bearingGon(B, K), 14.0, u8("ω"));
    s.distance(A, S1, 7.0, u8("s"));
    s.distance(S1, S2, 7.0, u8("s"));
    s.distance(S2, B, 7.0, u8("s"));
    s.givenPoint(P, "P", 250);
    s.givenPoint(A, "A", 300);
    s.newPoint(S1, "1", 200);
    s.newPoint(S2, "2", 0);
    s.givenPoint(B, "B", 100);
    s.givenPoint(K, "K", 100);
}

} // namespace

QString fontFamily() { return QStringLiteral("DejaVu Sans"); }

QString schemeFileName(int task) { return QString::fromLatin1(tasks::task(task).picture); }

QImage drawScheme(int task, int scale) {
    QImage image(kSchemeWidth * scale, kSchemeHeight * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    drawFrame(p, task);
    switch (task) {
    case 1:
        drawPolar(p);
        break;
    case 2:
        drawBearings(p);
        break;
    case 3:
        drawAngles(p);
        break;
    case 4:
        drawDistances(p);
        break;
    case 5:
        drawResection(p);
        break;
    case 7:
        drawInverse(p);
        break;
    case 8:
        drawArea(p);
        break;
    case 9:
        drawTraverse(p);
        break;
    default:
        drawHansen(p);
        break;
    }
    p.end();
    return image;
}

} // namespace picturetool
