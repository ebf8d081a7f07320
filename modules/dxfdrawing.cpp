// SPDX-License-Identifier: GPL-3.0-or-later
// The DXF drawing part (libsuradnice-dxf.so): the drawing written with dxflib.
#include "files/dxfdrawing.h"

#include <cmath>
#include <cstdio>
#include <dxflib/dl_dxf.h>
#include <memory>

#include <QString>

#include "geodesy/angles.h"

namespace dxfwriter {

namespace {

using geodesy::kPi;

// AutoCAD colour indices.
constexpr int kWhite = 7;
constexpr int kRed = 1;
constexpr int kBlue = 5;
constexpr int kGrey = 8;

/// A text for a DXF 2000 string: ASCII as it is, every other character as \U+XXXX, the
/// form AutoCAD writes for characters outside the drawing's code page.
std::string dxfText(const std::string& utf8) {
    const QString text = QString::fromStdString(utf8);
    std::string out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7f) {
            out += static_cast<char>(u);
        } else {
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(u));
            out += escape;
        }
    }
    return out;
}

struct Axes {
    bool plain;
    /// CAD x, y of ground Y, X.
    void at(double y, double x, double& cx, double& cy) const {
        cx = plain ? y : -y;
        cy = plain ? x : -x;
    }
};

void writeDrawing(DL_Dxf& dxf, DL_WriterA& dw, const DrawingRequest& r) {
    const plan::Ground& g = *r.ground;
    const Options& o = *r.options;
    const Axes axes{o.plainAxes};
    const std::string& ellipses = r.ellipseLayer;
    const bool withEllipses = o.ellipseFactor > 0 && !g.ellipses.empty();
    const bool withVectors = o.vectorFactor > 0 && !g.vectors.empty();

    dxf.writeHeader(dw);
    // The drawing's unit is the metre and it is metric, so that a CAD program inserts and
    // measures it at its true size instead of guessing; the line types below are at the
    // drawing's scale already, so their global scale is 1.
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 6);
    dw.dxfString(9, "$MEASUREMENT");
    dw.dxfInt(70, 1);
    dw.dxfString(9, "$LTSCALE");
    dw.dxfReal(40, 1.0);
    dw.sectionEnd();

    dw.sectionTables();
    dxf.writeVPort(dw);
    // The line types of the sight lines: dashes of 3 mm and the like at the drawing's
    // scale, taken from the text height (2.5 mm on paper). A dot is a dash of 0.3 mm, not
    // one of no length, which viewers leave out.
    const double mm = o.textHeight / 2.5;
    double dashed[] = {3 * mm, -1.5 * mm};
    double dotted[] = {0.3 * mm, -0.7 * mm};
    double dashDot[] = {3 * mm, -0.85 * mm, 0.3 * mm, -0.85 * mm};
    dw.tableLinetypes(6);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("DASHED", "Dashed __ __ __", 0, 2, 4.5 * mm, dashed));
    dxf.writeLinetype(dw, DL_LinetypeData("DOT", "Dot . . . .", 0, 2, 1 * mm, dotted));
    dxf.writeLinetype(dw, DL_LinetypeData("DASHDOT", "Dash dot __ . __ .", 0, 4, 5 * mm, dashDot));
    dw.tableEnd();

    dw.tableLayers(6 + (withEllipses ? 1 : 0) + (withVectors ? 1 : 0));
    dxf.writeLayer(dw, DL_LayerData("0", 0),
                   DL_Attributes(std::string(), kWhite, 25, "CONTINUOUS", 1.0));
    dxf.writeLayer(dw, DL_LayerData(kGivenPointsLayer, 0),
                   DL_Attributes(std::string(), kWhite, 25, "CONTINUOUS", 1.0));
    dxf.writeLayer(dw, DL_LayerData(kNewPointsLayer, 0),
                   DL_Attributes(std::string(), kBlue, 25, "CONTINUOUS", 1.0));
    dxf.writeLayer(dw, DL_LayerData(kBaseLinesLayer, 0),
                   DL_Attributes(std::string(), kWhite, 50, "CONTINUOUS", 1.0));
    dxf.writeLayer(dw, DL_LayerData(kSightLinesLayer, 0),
                   DL_Attributes(std::string(), kGrey, 25, "DASHED", 1.0));
    if (withEllipses)
        dxf.writeLayer(dw, DL_LayerData(ellipses, 0),
                       DL_Attributes(std::string(), kRed, 25, "CONTINUOUS", 1.0));
    if (withVectors)
        dxf.writeLayer(dw, DL_LayerData(r.vectorLayer, 0),
                       DL_Attributes(std::string(), kRed, 35, "CONTINUOUS", 1.0));
    dxf.writeLayer(dw, DL_LayerData(kLabelsLayer, 0),
                   DL_Attributes(std::string(), kWhite, 18, "CONTINUOUS", 1.0));
    dw.tableEnd();

    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, o.textHeight, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, o.textHeight, o.textHeight / 2, o.textHeight / 2, o.textHeight / 2,
                      o.textHeight);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();

    dw.sectionBlocks();
    dxf.writeBlock(dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Model_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space0");
    dw.sectionEnd();

    dw.sectionEntities();
    // The points: a point and its mark.
    for (const plan::GroundPoint& p : g.points) {
        double cx, cy;
        axes.at(p.y, p.x, cx, cy);
        const DL_Attributes layer(p.isNew ? kNewPointsLayer : kGivenPointsLayer, 256, -1, "BYLAYER",
                                  1.0);
        dxf.writePoint(dw, DL_PointData(cx, cy, 0), layer);
        dxf.writeCircle(dw, DL_CircleData(cx, cy, 0, o.markRadius), layer);
    }
    // The lines: the solid ones are the base lines, the others sight lines in their own
    // line type.
    for (const tasks::PlanLine& l : g.lines) {
        const plan::GroundPoint& a = g.points[static_cast<std::size_t>(l.from)];
        const plan::GroundPoint& b = g.points[static_cast<std::size_t>(l.to)];
        double ax, ay, bx, by;
        axes.at(a.y, a.x, ax, ay);
        axes.at(b.y, b.x, bx, by);
        const bool base = l.style == tasks::LineStyle::Solid;
        const char* type = l.style == tasks::LineStyle::Dot       ? "DOT"
                           : l.style == tasks::LineStyle::DashDot ? "DASHDOT"
                           : base                                 ? "BYLAYER"
                                                                  : "DASHED";
        dxf.writeLine(dw, DL_LineData(ax, ay, 0, bx, by, 0),
                      DL_Attributes(base ? kBaseLinesLayer : kSightLinesLayer, 256, -1, type, 1.0));
    }
    // The ellipses, magnified, and the text that says by how much.
    if (withEllipses) {
        const DL_Attributes layer(ellipses, 256, -1, "BYLAYER", 1.0);
        for (const plan::GroundEllipse& e : g.ellipses) {
            const plan::GroundPoint& p = g.points[static_cast<std::size_t>(e.slot)];
            double major = std::fabs(e.a), minor = std::fabs(e.b), bearing = e.rot;
            if (!(major > 0) || !std::isfinite(major) || !std::isfinite(minor))
                continue;
            if (minor > major) {
                std::swap(major, minor);
                bearing += 100;
            }
            const double theta = bearing * kPi / 200;
            // The major semi-axis along the bearing: ground direction (sin, cos) in Y, X.
            double mx, my;
            axes.at(std::sin(theta) * major * o.ellipseFactor,
                    std::cos(theta) * major * o.ellipseFactor, mx, my);
            double cx, cy;
            axes.at(p.y, p.x, cx, cy);
            dxf.writeEllipse(dw, DL_EllipseData(cx, cy, 0, mx, my, 0, minor / major, 0, 2 * kPi),
                             layer);
        }
        // Under the figure as it opens.
        double lx, ly, rx, ry;
        axes.at(g.maxY, g.maxX, lx, ly);
        axes.at(g.minY, g.minX, rx, ry);
        const double x = std::min(lx, rx), y = std::min(ly, ry) - 3 * o.textHeight;
        dxf.writeText(dw,
                      DL_TextData(x, y, 0, x, y, 0, o.textHeight, 1.0, 0, 0, 0,
                                  dxfText(r.ellipseCaption), "Standard", 0.0),
                      layer);
    }
    // The misclosure vectors, magnified: a shaft ending at the point and a head.
    if (withVectors) {
        const DL_Attributes layer(r.vectorLayer, 256, -1, "BYLAYER", 1.0);
        for (const plan::GroundVector& v : g.vectors) {
            const plan::GroundPoint& p = g.points[static_cast<std::size_t>(v.slot)];
            const double k = o.vectorFactor, length = std::hypot(v.dY, v.dX) * k;
            if (!(length > 0) || !std::isfinite(length))
                continue;
            double tx, ty, fx, fy;
            axes.at(p.y, p.x, tx, ty);
            axes.at(p.y - k * v.dY, p.x - k * v.dX, fx, fy);
            dxf.writeLine(dw, DL_LineData(fx, fy, 0, tx, ty, 0), layer);
            const double head = std::min(2 * o.textHeight / 2.5, length / 2);
            const double ux = (tx - fx) / length, uy = (ty - fy) / length;
            const double cs = std::cos(0.4363), sn = std::sin(0.4363);
            for (const double side : {1.0, -1.0}) {
                const double hx = tx - head * (ux * cs - side * uy * sn);
                const double hy = ty - head * (uy * cs + side * ux * sn);
                dxf.writeLine(dw, DL_LineData(hx, hy, 0, tx, ty, 0), layer);
            }
        }
    }
    // The point numbers, above and to the left of their points as the drawing opens.
    const double offset = o.textHeight / 2;
    for (const plan::GroundPoint& p : g.points) {
        double cx, cy;
        axes.at(p.y, p.x, cx, cy);
        const double ax = cx - offset, ay = cy + offset;
        dxf.writeText(dw,
                      DL_TextData(ax, ay, 0, ax, ay, 0, o.textHeight, 1.0, 0, 2, 0, dxfText(p.name),
                                  "Standard", 0.0),
                      DL_Attributes(kLabelsLayer, 256, -1, "BYLAYER", 1.0));
    }
    dw.sectionEnd();

    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
    dw.dxfEOF();
}

} // namespace

} // namespace dxfwriter

namespace {

bool writeFile(const dxfwriter::DrawingRequest& request) {
    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> dw(dxf.out(request.path, DL_Codes::AC1015));
    if (!dw || dw->openFailed())
        return false;
    dxfwriter::writeDrawing(dxf, *dw, request);
    dw->close();
    return true;
}

const dxfwriter::DrawingModule kModule{writeFile};

} // namespace

SURADNICE_MODULE_ENTRY const void* suradnice_dxf_module() { return &kModule; }
