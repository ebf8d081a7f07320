// SPDX-License-Identifier: GPL-3.0-or-later
// The plan's export and the printed sheet: the PDF measured on paper after pdftoppm (the
// distances between the points at the scale, the heading, the table, the scale bar), the
// SVG read back (its viewBox, its lines by style, its ellipses), the PNGs (the window's
// own grab, the sheet at its resolution), the DXF read back by a second reader (ezdxf,
// Debian's python3-ezdxf), the dialog's remembered choices and the main window's menu,
// printing the sheet through the print dialog into the private CUPS server
// (cups_fixture.h), and every way an export fails.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QXmlStreamReader>
#include <csignal>
#include <map>
#include <sys/resource.h>

#include "app/Hlavne.h"
#include "cups_fixture.h"
#include "files/dxfwriter.h"
#include "plan_export_support.h"
#include "platform/qt/messages.h"
#include "tst_plan_fixture.h"

using namespace plantest;
using namespace exporttest;
using Choice = TExportPlanu::Choice;

namespace {

struct NamedSource : FakeSource {
    QString file;
    QString planFileName() const override { return file; }
};

/// The test figure of Hansen's problem with its two ellipses and a point number with
/// diacritics.
void hansenWithEllipses(NamedSource& s) {
    hansenFigure(s);
    s.names[4] = QStringLiteral("č. 5");
    s.file = QStringLiteral("hansen.sur");
    s.st.accuracyOn = 1;
    s.st.ellA4 = 0.012;
    s.st.ellB4 = 0.006;
    s.st.ellRot4 = 30;
    s.st.ellA5 = 0.009;
    s.st.ellB5 = 0.005;
    s.st.ellRot5 = 130;
}

/// The points of the figure in metres, Y and X, in slot order.
QVector<QPointF> groundPoints(const TObsPlan& plan) {
    QVector<QPointF> points;
    for (const plan::GroundPoint& p : plan.planModel().ground().points)
        points.append(QPointF(p.y, p.x));
    return points;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestPlanExport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pdfSheetAtTrueScale_data();
    void pdfSheetAtTrueScale();
    void svgSheetReadBack_data();
    void svgSheetReadBack();
    void pngOutputs_data();
    void pngOutputs();
    void dxfReadBack_data();
    void dxfReadBack();
    void failedExportLeavesNoFile_data();
    void failedExportLeavesNoFile();
    void dialogRemembersItsChoices();
    void menusOpenTheExport();
    void printsTheSheetThroughThePrintDialog();
    void printFailures();

private:
    /// Measures the page: every pair of points at the sheet's scale within 0.2 mm.
    void checkTrueScale(const QImage& page, double dpi, const sheet::Sheet& s);
    sheet::Sheet layoutOf(const planexport::Options& o) {
        return sheet::layout(plan->planModel(), o.sheet);
    }

    cupstest::PrivateCups cups_;
    QTemporaryDir dir_;
    QVector<platform::MessageRequest> boxes_;
    NamedSource* source = nullptr;
    TObsPlan* plan = nullptr;
};

void TestPlanExport::initTestCase() {
    QVERIFY(cups_.prepare());
    QVERIFY(dir_.isValid());
    // The sheet at 600 dpi is a picture of 140 MB.
    QImageReader::setAllocationLimit(512);
    QStandardPaths::setTestModeEnabled(true);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftoppm and pdftotext (poppler-utils) are needed");
}

void TestPlanExport::init() {
    QSettings().clear();
    boxes_.clear();
    platform::setMessageInterceptor([this](const platform::MessageRequest& request) {
        boxes_.append(request);
        return QMessageBox::Ok;
    });
    source = new NamedSource;
    hansenWithEllipses(*source);
    plan = new TObsPlan(*source);
    plan->show();
    QVERIFY(QTest::qWaitForWindowExposed(plan));
    plan->refreshPlan();
}

void TestPlanExport::cleanup() {
    delete plan;
    delete source;
    platform::setMessageInterceptor({});
}

void TestPlanExport::checkTrueScale(const QImage& page, double dpi, const sheet::Sheet& s) {
    const double pxPerMm = dpi / kMmPerInch;
    const QVector<QPointF> ground = groundPoints(*plan);
    QCOMPARE(ground.size(), static_cast<int>(s.points.size()));
    QVector<QPointF> onPaper;
    for (const sheet::Point& seed : s.points) {
        // The dot inside the white disc of the mark (radius 1 mm).
        const QPointF c = darkCentre(page, QPointF(seed.x, seed.y), pxPerMm, 0.7);
        QVERIFY2(std::isfinite(c.x()), "no point mark where the layout put it");
        onPaper.append(c);
    }
    for (int i = 0; i < ground.size(); ++i)
        for (int j = i + 1; j < ground.size(); ++j) {
            const double metres =
                std::hypot(ground[i].x() - ground[j].x(), ground[i].y() - ground[j].y());
            const double expected = metres * 1000 / s.scale;
            const double measured =
                std::hypot(onPaper[i].x() - onPaper[j].x(), onPaper[i].y() - onPaper[j].y());
            QVERIFY2(std::fabs(measured - expected) <= 0.2,
                     qPrintable(QStringLiteral("points %1-%2: %3 mm on paper, %4 mm at 1 : %5")
                                    .arg(i)
                                    .arg(j)
                                    .arg(measured)
                                    .arg(expected)
                                    .arg(s.scale)));
        }
    // +X downward and +Y to the left, as in the window: slot 0 (Y 144, X 100) lies left of
    // and below slot 1 (Y 144, X 0) … left of slot 2 (Y 0).
    QVERIFY(onPaper[0].y() > onPaper[1].y() + 10);
    QVERIFY(onPaper[0].x() < onPaper[2].x() - 10);
}

void TestPlanExport::pdfSheetAtTrueScale_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("expectedScale");
    // The figure is 144 m wide (Y) and 100 m high (X). On A4 the drawing has less than
    // 186 mm across: 1 : 500 would need 288 mm, 1 : 1 000 needs 144 mm.
    QTest::newRow("A4 portrait, the largest scale that fits") << 0 << false << 0 << 1000;
    QTest::newRow("A4 landscape at 1 : 2 000") << 0 << true << 2000 << 2000;
    // A3 portrait: 273 mm across, still short of 288 mm.
    QTest::newRow("A3 portrait, the largest scale that fits") << 1 << false << 0 << 1000;
}

void TestPlanExport::pdfSheetAtTrueScale() {
    QFETCH(int, paper);
    QFETCH(bool, landscape);
    QFETCH(int, scale);
    QFETCH(int, expectedScale);
    planexport::Options o;
    o.sheet.paper = paper == 1 ? sheet::Paper::A3 : sheet::Paper::A4;
    o.sheet.landscape = landscape;
    o.sheet.scale = scale;
    o.sheet.author = "J. Novák";
    const QString pdf = dir_.filePath(QStringLiteral("plan.pdf"));
    QVERIFY(plan->exportTo(pdf, Choice::PdfSheet, o));
    QVERIFY(boxes_.isEmpty());
    QVERIFY(readAll(pdf).startsWith("%PDF"));

    const sheet::Sheet s = layoutOf(o);
    QCOMPARE(s.scale, expectedScale);
    const int dpi = 300;
    const QImage page = rasterise(pdf, dpi, dir_.filePath(QStringLiteral("page")));
    QVERIFY(!page.isNull());
    double width = 0, height = 0;
    sheet::paperSize(o.sheet.paper, landscape, width, height);
    // The PDF's page is in whole points: A3 is 1191 points high, 420.2 mm.
    QVERIFY(std::abs(page.width() - width * dpi / kMmPerInch) <= 3);
    QVERIFY(std::abs(page.height() - height * dpi / kMmPerInch) <= 3);
    checkTrueScale(page, dpi, s);

    // The scale bar: its dark run is the length it stands for, and the outline's pen
    // (0.18 mm) beyond.
    const double bar = barLengthOnPaper(page, s, dpi / kMmPerInch) - 0.18;
    QVERIFY2(std::fabs(bar - s.barMetres * 1000 / expectedScale) <= 0.2,
             qPrintable(QString::number(bar)));
    QVERIFY(s.barLength >= 20);

    // The heading, the table, the legend and the bar's writing, as text of the PDF.
    const QString text = pdfText(pdf);
    const QString scaleText = QString::fromStdString(sheet::scaleText(expectedScale));
    for (const QString& part :
         {QStringLiteral("Polohopisný plán – Hansenova úloha"), QStringLiteral("M ") + scaleText,
          QStringLiteral("Súbor: hansen.sur"), QStringLiteral("Vypracoval: J. Novák"),
          QStringLiteral("Dátum: ") + QDate::currentDate().toString(QStringLiteral("d. M. yyyy")),
          QStringLiteral("Y [m]"), QStringLiteral("X [m]"), QStringLiteral("spojnica daných bodov"),
          QStringLiteral("zámera"), QStringLiteral("spojnica určovaných bodov"),
          QStringLiteral("+X"), QStringLiteral("+Y"),
          QStringLiteral("%1 m").arg(s.barMetres, 0, 'f', 0),
          QStringLiteral("zväčšená %1×")
              .arg(QString::fromStdString(sheet::factorText(s.ellipseFactor)))})
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" not in:\n") + text));
    // The table: a row per point, its name, Y and X in columns aligned at their right
    // ends (the legend may share the lines, two spaces or more away).
    const QStringList rows[] = {{"1", "144.00", "100.00"},
                                {"2", "144.00", "0.00"},
                                {"4", "0.00", "50.00"},
                                {"č. 5", "94.00", "50.00"}};
    const QStringList lines = text.split(QLatin1Char('\n'));
    int yEnd = -1, xEnd = -1;
    for (const QStringList& row : rows) {
        const QRegularExpression pattern(QStringLiteral("^\\s*%1\\s+(%2)\\s+(%3)(\\s{2,}|$)")
                                             .arg(QRegularExpression::escape(row[0]),
                                                  QRegularExpression::escape(row[1]),
                                                  QRegularExpression::escape(row[2])));
        bool found = false;
        for (const QString& line : lines) {
            const QRegularExpressionMatch m = pattern.match(line);
            if (!m.hasMatch())
                continue;
            found = true;
            QVERIFY2(yEnd < 0 || m.capturedEnd(1) == yEnd, qPrintable(line));
            QVERIFY2(xEnd < 0 || m.capturedEnd(2) == xEnd, qPrintable(line));
            yEnd = static_cast<int>(m.capturedEnd(1));
            xEnd = static_cast<int>(m.capturedEnd(2));
        }
        QVERIFY2(found,
                 qPrintable(row.join(QLatin1Char(' ')) + QStringLiteral(" not in:\n") + text));
    }
}

void TestPlanExport::svgSheetReadBack_data() {
    QTest::addColumn<int>("task");
    QTest::addColumn<bool>("accuracy");
    QTest::newRow("polar point") << 1 << false;
    QTest::newRow("resection, ellipse") << 5 << true;
    QTest::newRow("Hansen's problem, two ellipses") << 6 << true;
}

void TestPlanExport::svgSheetReadBack() {
    QFETCH(int, task);
    QFETCH(bool, accuracy);
    delete plan;
    *static_cast<FakeSource*>(source) = FakeSource();
    if (task == 1)
        polarFigure(*source);
    else if (task == 5)
        resectionFigure(*source);
    else
        hansenWithEllipses(*source);
    source->st.accuracyOn = accuracy ? 1 : 0;
    if (task == 5) {
        source->st.ellA4 = 0.01;
        source->st.ellB4 = 0.004;
        source->st.ellRot4 = 50;
    }
    plan = new TObsPlan(*source);
    plan->show();
    QVERIFY(QTest::qWaitForWindowExposed(plan));

    const QString svg = dir_.filePath(QStringLiteral("plan.svg"));
    QVERIFY(plan->exportTo(svg, Choice::SvgSheet, planexport::Options()));
    QVERIFY(boxes_.isEmpty());

    // Read back: each polyline with the stroke of the groups around it.
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QVector<QXmlStreamAttributes> groups;
    std::map<QString, int> byStyle; // "solid 0.5", "dash", "dot", "dashdot", "red"
    QString viewBox, width, height, texts;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            if (name == QLatin1String("svg")) {
                viewBox = xml.attributes().value(QLatin1String("viewBox")).toString();
                width = xml.attributes().value(QLatin1String("width")).toString();
                height = xml.attributes().value(QLatin1String("height")).toString();
            } else if (name == QLatin1String("g")) {
                groups.append(xml.attributes());
            } else if (name == QLatin1String("text")) {
                texts +=
                    xml.readElementText(QXmlStreamReader::IncludeChildElements) + QLatin1Char('\n');
            } else if (name == QLatin1String("polyline")) {
                const QXmlStreamAttributes& g = groups.last();
                const QString stroke = g.value(QLatin1String("stroke")).toString();
                const QStringList dashes = g.value(QLatin1String("stroke-dasharray"))
                                               .toString()
                                               .split(QLatin1Char(','), Qt::SkipEmptyParts);
                // The group's transform makes a unit a hundredth of a millimetre.
                const double widthMm = g.value(QLatin1String("stroke-width")).toDouble() / 100;
                QString kind;
                if (stroke == QLatin1String("#ff0000"))
                    kind = QStringLiteral("red");
                else if (dashes.size() == 4)
                    kind = QStringLiteral("dashdot");
                else if (dashes.size() == 2)
                    kind = dashes[0].toDouble() / 100 > 1 ? QStringLiteral("dash")
                                                          : QStringLiteral("dot");
                else if (std::fabs(widthMm - 0.5) < 1e-6)
                    kind = QStringLiteral("solid 0.5");
                if (!kind.isEmpty())
                    ++byStyle[kind];
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("g")) {
            groups.removeLast();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(viewBox, QStringLiteral("0 0 210 297"));
    QCOMPARE(width, QStringLiteral("210mm"));
    QCOMPARE(height, QStringLiteral("297mm"));
    QVERIFY(texts.contains(QStringLiteral("Polohopisný plán")));

    // The task's lines by style, and the legend's sample of each style.
    std::map<QString, int> expected;
    const tasks::Task& t = tasks::task(task);
    for (const tasks::PlanLine& line : t.planLines) {
        const char* kind = line.style == tasks::LineStyle::Dash      ? "dash"
                           : line.style == tasks::LineStyle::Dot     ? "dot"
                           : line.style == tasks::LineStyle::DashDot ? "dashdot"
                                                                     : "solid 0.5";
        if (expected[QString::fromLatin1(kind)]++ == 0)
            ++expected[QString::fromLatin1(kind)];
    }
    if (accuracy)
        expected[QStringLiteral("red")] = static_cast<int>(t.planEllipses.size()) + 1;
    QCOMPARE(byStyle, expected);
}

void TestPlanExport::pngOutputs_data() {
    QTest::addColumn<int>("dpi"); // 0: the window's picture
    QTest::newRow("the window") << 0;
    QTest::newRow("the sheet at 150 dpi") << 150;
    QTest::newRow("the sheet at 300 dpi") << 300;
    QTest::newRow("the sheet at 600 dpi") << 600;
}

void TestPlanExport::pngOutputs() {
    QFETCH(int, dpi);
    const QString png = dir_.filePath(QStringLiteral("plan.png"));
    planexport::Options o;
    o.format = planexport::Format::Png;
    o.dpi = dpi;
    QVERIFY(plan->exportTo(png, dpi == 0 ? Choice::PngWindow : Choice::PngSheet, o));
    QVERIFY(boxes_.isEmpty());
    QVERIFY(readAll(png).startsWith("\x89PNG"));
    const QImage image(png);
    QVERIFY(!image.isNull());
    if (dpi == 0) {
        // Pixel for pixel what the window shows.
        plan->findChild<QPlainTextEdit*>(QStringLiteral("MemoText"))->setCursorWidth(0);
        const QImage grab = plan->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.convertToFormat(QImage::Format_RGB32), grab);
        return;
    }
    QCOMPARE(image.width(), static_cast<int>(std::lround(210 * dpi / kMmPerInch)));
    QCOMPARE(image.height(), static_cast<int>(std::lround(297 * dpi / kMmPerInch)));
    QCOMPARE(image.dotsPerMeterX(), static_cast<int>(std::lround(dpi / kMmPerInch * 1000)));
    checkTrueScale(image, dpi, layoutOf(o));
}

void TestPlanExport::dxfReadBack_data() {
    QTest::addColumn<bool>("plainAxes");
    QTest::newRow("CAD x = -Y, y = -X") << false;
    QTest::newRow("plain: x = Y, y = X") << true;
}

void TestPlanExport::dxfReadBack() {
    QFETCH(bool, plainAxes);
    if (QProcess::execute(QStringLiteral("/usr/bin/python3"),
                          {QStringLiteral("-c"), QStringLiteral("import ezdxf")}) != 0)
        QSKIP("ezdxf (python3-ezdxf) is not installed");
    // A figure far from the origin, as real coordinates are.
    for (int k : {1, 2, 4, 5}) {
        double* y[] = {&source->st.Y1, &source->st.Y2, nullptr, &source->st.Y4, &source->st.Y5};
        double* x[] = {&source->st.X1, &source->st.X2, nullptr, &source->st.X4, &source->st.X5};
        *y[k - 1] += 431256.78;
        *x[k - 1] += 1215873.21;
    }
    planexport::Options o;
    o.format = planexport::Format::Dxf;
    o.plainAxes = plainAxes;
    const QString dxf = dir_.filePath(QStringLiteral("plan.dxf"));
    QVERIFY(plan->exportTo(dxf, Choice::Dxf, o));
    QVERIFY(boxes_.isEmpty());
    const sheet::Sheet s = layoutOf(o);

    // The second reader: every entity as a line of JSON, the audit's errors at the end.
    const QString script = QStringLiteral(R"(
import ezdxf, json, sys
doc = ezdxf.readfile(sys.argv[1])
for layer in doc.layers:
    print(json.dumps({"layer": layer.dxf.name, "ltype": layer.dxf.linetype}))
for lt in doc.linetypes:
    print(json.dumps({"linetype": lt.dxf.name, "pattern": list(lt.simplified_line_pattern())}))
print(json.dumps({"header": {k: doc.header.get(k) for k in ("$INSUNITS", "$MEASUREMENT")}}))
for e in doc.modelspace():
    d = {"type": e.dxftype(), "on": e.dxf.layer}
    if e.dxftype() == "POINT": d["at"] = list(e.dxf.location)[:2]
    if e.dxftype() == "LINE":
        d["at"] = list(e.dxf.start)[:2] + list(e.dxf.end)[:2]
        d["ltype"] = e.dxf.linetype
    if e.dxftype() == "TEXT":
        d["text"] = ezdxf.decode_dxf_unicode(e.dxf.text)
        d["height"] = e.dxf.height
    if e.dxftype() == "ELLIPSE":
        d["at"] = list(e.dxf.center)[:2]
        d["major"] = list(e.dxf.major_axis)[:2]
        d["ratio"] = e.dxf.ratio
    print(json.dumps(d))
print(json.dumps({"errors": len(doc.audit().errors)}))
)");
    const QByteArray out =
        output(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, dxf});
    QVERIFY2(!out.isEmpty(), "ezdxf cannot read the drawing");
    QStringList layers;
    QVector<QJsonObject> entities;
    std::map<QString, QString> layerTypes;
    std::map<QString, QJsonArray> patterns;
    QJsonObject header;
    int errors = -1;
    for (const QByteArray& line : out.split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonObject o2 = QJsonDocument::fromJson(line).object();
        if (o2.contains(QLatin1String("layer"))) {
            layers << o2.value(QLatin1String("layer")).toString();
            layerTypes[layers.back()] = o2.value(QLatin1String("ltype")).toString();
        } else if (o2.contains(QLatin1String("linetype")))
            patterns[o2.value(QLatin1String("linetype")).toString()] =
                o2.value(QLatin1String("pattern")).toArray();
        else if (o2.contains(QLatin1String("header")))
            header = o2.value(QLatin1String("header")).toObject();
        else if (o2.contains(QLatin1String("errors")))
            errors = o2.value(QLatin1String("errors")).toInt();
        else
            entities << o2;
    }
    QCOMPARE(errors, 0);
    // In metres, metric: a CAD program takes it at its true size.
    QCOMPARE(header.value(QLatin1String("$INSUNITS")).toInt(), 6);
    QCOMPARE(header.value(QLatin1String("$MEASUREMENT")).toInt(), 1);
    const QString ellipseLayer = QString::fromStdString(dxfwriter::ellipseLayer(s.ellipseFactor));
    QCOMPARE(ellipseLayer, QStringLiteral("ELIPSY_x%1").arg(s.ellipseFactor));
    for (const QString& layer : {QStringLiteral("BODY_DANE"), QStringLiteral("BODY_URCOVANE"),
                                 QStringLiteral("ZAKLADNICE"), QStringLiteral("ZAMERY"),
                                 ellipseLayer, QStringLiteral("CISLA_BODOV")})
        QVERIFY2(layers.contains(layer), qPrintable(layer));

    const auto cad = [plainAxes](double y, double x) {
        return plainAxes ? QPointF(y, x) : QPointF(-y, -x);
    };
    const auto near = [](QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); };
    const plan::Ground g = plan->planModel().ground();
    std::map<QString, int> count;
    QVector<QPointF> points;
    QStringList labels;
    bool factorStated = false;
    for (const QJsonObject& e : entities) {
        const QString type = e.value(QLatin1String("type")).toString();
        const QString on = e.value(QLatin1String("on")).toString();
        ++count[type + QLatin1Char(' ') + on];
        const QJsonArray at = e.value(QLatin1String("at")).toArray();
        if (type == QLatin1String("POINT"))
            points << QPointF(at[0].toDouble(), at[1].toDouble());
        if (type == QLatin1String("LINE") && on == QLatin1String("ZAMERY")) {
            // A broken line shows at the sheet's scale: each dash at least 0.2 mm long on
            // paper (a dash of no length is left out by viewers), a period of at most 10 mm.
            QString ltype = e.value(QLatin1String("ltype")).toString();
            if (ltype.compare(QLatin1String("BYLAYER"), Qt::CaseInsensitive) == 0)
                ltype = layerTypes[on];
            const QJsonArray pattern = patterns[ltype];
            QVERIFY2(pattern.size() >= 2, qPrintable(ltype));
            const double paperMm = s.scale / 1000;
            double period = 0;
            for (qsizetype k = 0; k < pattern.size(); ++k) {
                const double length = pattern[k].toDouble();
                period += length;
                if (k % 2 == 0)
                    QVERIFY2(length >= 0.2 * paperMm, qPrintable(ltype));
            }
            QVERIFY2(period <= 10 * paperMm, qPrintable(ltype));
        }
        if (type == QLatin1String("TEXT") && on == QLatin1String("CISLA_BODOV")) {
            labels << e.value(QLatin1String("text")).toString();
            // 2.5 mm on paper at the sheet's scale.
            QVERIFY(std::fabs(e.value(QLatin1String("height")).toDouble() - 2.5 * s.scale / 1000) <
                    1e-9);
        }
        if (type == QLatin1String("TEXT") && on == ellipseLayer)
            factorStated = e.value(QLatin1String("text"))
                               .toString()
                               .contains(QString::fromStdString(sheet::factorText(s.ellipseFactor))
                                             .remove(QLatin1Char(' ')));
        if (type == QLatin1String("ELLIPSE")) {
            // At a new point, its major semi-axis magnified by the factor, along its bearing.
            const QPointF centre(at[0].toDouble(), at[1].toDouble());
            const QJsonArray m = e.value(QLatin1String("major")).toArray();
            bool matched = false;
            for (const plan::GroundEllipse& el : g.ellipses) {
                const plan::GroundPoint& p = g.points[static_cast<std::size_t>(el.slot)];
                if (near(centre, cad(p.y, p.x)) > 0.001)
                    continue;
                const double t = el.rot * M_PI / 200;
                const QPointF major =
                    cad(std::sin(t) * el.a * s.ellipseFactor, std::cos(t) * el.a * s.ellipseFactor);
                QVERIFY(near(QPointF(m[0].toDouble(), m[1].toDouble()), major) < 0.001);
                QVERIFY(std::fabs(e.value(QLatin1String("ratio")).toDouble() - el.b / el.a) < 1e-9);
                matched = true;
            }
            QVERIFY(matched);
        }
    }
    // The real coordinates within a millimetre, each point on its layer.
    QCOMPARE(points.size(), 4);
    for (std::size_t i = 0; i < 4; ++i)
        QVERIFY2(near(points[static_cast<int>(i)], cad(g.points[i].y, g.points[i].x)) < 0.001,
                 qPrintable(QStringLiteral("point %1").arg(i)));
    QCOMPARE(count[QStringLiteral("POINT BODY_DANE")], 2);
    QCOMPARE(count[QStringLiteral("POINT BODY_URCOVANE")], 2);
    QCOMPARE(count[QStringLiteral("LINE ZAKLADNICE")], 1);
    QCOMPARE(count[QStringLiteral("LINE ZAMERY")], 5);
    QCOMPARE(count[QStringLiteral("ELLIPSE ") + ellipseLayer], 2);
    QCOMPARE(labels, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"),
                                  QStringLiteral("č. 5")}));
    QVERIFY(factorStated);

    // CAD draws x to the right and y upward; the window draws columns to the right and
    // rows downward. With the CAD axes the points keep the window's order both ways.
    if (!plainAxes) {
        const plan::PlanState& st = plan->planState();
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                if (std::fabs(st.pixCol[i] - st.pixCol[j]) > 1)
                    QCOMPARE(points[i].x() < points[j].x(), st.pixCol[i] < st.pixCol[j]);
                if (std::fabs(st.pixRow[i] - st.pixRow[j]) > 1)
                    QCOMPARE(points[i].y() > points[j].y(), st.pixRow[i] < st.pixRow[j]);
            }
    }
}

void TestPlanExport::failedExportLeavesNoFile_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("target"); // a file name in a folder of its own
    QTest::addColumn<int>("fileLimit");  // bytes a file may have; 0: no limit
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("figure"); // "drawn", "not yet", "one spot"
    QTest::addColumn<QString>("reason");
    const int pdf = static_cast<int>(Choice::PdfSheet), svg = static_cast<int>(Choice::SvgSheet),
              png = static_cast<int>(Choice::PngSheet), dxf = static_cast<int>(Choice::Dxf),
              window = static_cast<int>(Choice::PngWindow);
    QTest::newRow("a folder that is gone")
        << pdf << "zmazany/plan.pdf" << 0 << 0 << "drawn" << QStringLiteral("sa nedá zapísať");
    QTest::newRow("a folder where the file would go")
        << svg << "." << 0 << 0 << "drawn" << QStringLiteral("sa nedá zapísať");
    // The disk fills up (a file size limit works for root too).
    QTest::newRow("a full disk, PDF")
        << pdf << "plan.pdf" << 4000 << 0 << "drawn" << QStringLiteral("nepodarilo zapísať celý");
    QTest::newRow("a full disk, SVG")
        << svg << "plan.svg" << 4000 << 0 << "drawn" << QStringLiteral("nepodarilo zapísať celý");
    QTest::newRow("a full disk, PNG")
        << png << "plan.png" << 4000 << 0 << "drawn" << QStringLiteral("nepodarilo zapísať celý");
    QTest::newRow("a full disk, the window's PNG")
        << window << "plan.png" << 500 << 0 << "drawn" << QStringLiteral("nepodarilo zapísať celý");
    // dxflib writes a temporary file first: the drawing is cut short there.
    QTest::newRow("a full disk, DXF")
        << dxf << "plan.dxf" << 4000 << 0 << "drawn" << QStringLiteral("nepodarilo zapísať celý");
    QTest::newRow("a scale the figure does not fit")
        << pdf << "plan.pdf" << 0 << 200 << "drawn"
        << QStringLiteral("v mierke 1 : 200 nezmestí na hárok A4; najväčšia mierka, v ktorej "
                          "sa zmestí, je 1 : 1 000.");
    QTest::newRow("no plan yet") << dxf << "plan.dxf" << 0 << 0 << "not yet"
                                 << QStringLiteral("Plán ešte nie je nakreslený");
    QTest::newRow("every point in one spot") << svg << "plan.svg" << 0 << 0 << "one spot"
                                             << QStringLiteral("všetky body sú v jednom mieste");
}

void TestPlanExport::failedExportLeavesNoFile() {
    QFETCH(int, choice);
    QFETCH(QString, target);
    QFETCH(int, fileLimit);
    QFETCH(int, scale);
    QFETCH(QString, figure);
    QFETCH(QString, reason);
    if (figure != QLatin1String("drawn")) {
        delete plan;
        *static_cast<FakeSource*>(source) = FakeSource();
        source->st.task = 6;
        plan = new TObsPlan(*source);
        if (figure == QLatin1String("one spot")) {
            // Drawing is enabled once point 4 differs from point 1, and stays so.
            source->point(4, 10, 10);
            plan->refreshPlan();
            source->point(4, 0, 0);
        }
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(target);
    // An older file of that name stays as it was.
    const QByteArray old = "the older file";
    if (target != QLatin1String(".") && !target.contains(QLatin1Char('/'))) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);

    planexport::Options o;
    o.format = choice == static_cast<int>(Choice::SvgSheet)   ? planexport::Format::Svg
               : choice == static_cast<int>(Choice::Dxf)      ? planexport::Format::Dxf
               : choice == static_cast<int>(Choice::PngSheet) ? planexport::Format::Png
                                                              : planexport::Format::Pdf;
    o.sheet.scale = scale;
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    if (fileLimit > 0) {
        rlimit small = saved;
        small.rlim_cur = static_cast<rlim_t>(fileLimit);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    const bool written = plan->exportTo(path, static_cast<Choice>(choice), o);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    QVERIFY(!written);
    QCOMPARE(boxes_.size(), 1);
    QCOMPARE(boxes_[0].text, QStringLiteral("Plán sa nepodarilo exportovať."));
    QCOMPARE(boxes_[0].icon, QMessageBox::Critical);
    QVERIFY2(boxes_[0].informativeText.contains(reason), qPrintable(boxes_[0].informativeText));
    // Nothing new in the folder, and the older file whole.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), before);
    if (!before.isEmpty())
        QCOMPARE(readAll(path), old);
}

void TestPlanExport::dialogRemembersItsChoices() {
    {
        TExportPlanu first(plan);
        // As a new user finds it: a PDF on A4 at the largest scale that fits.
        QCOMPARE(first.choice(), Choice::PdfSheet);
        QCOMPARE(first.options().sheet.scale, 0);
        QCOMPARE(first.options().sheet.ellipseFactor, 0.0);
        first.findChild<QComboBox*>(QStringLiteral("cb_format"))->setCurrentIndex(4);
        first.findChild<QComboBox*>(QStringLiteral("cb_papier"))->setCurrentIndex(1);
        first.findChild<QComboBox*>(QStringLiteral("cb_orientacia"))->setCurrentIndex(1);
        auto* scale = first.findChild<QComboBox*>(QStringLiteral("cb_mierka"));
        scale->setCurrentIndex(scale->findText(QStringLiteral("1 : 2 000")));
        first.findChild<QCheckBox*>(QStringLiteral("ch_zvacsenie"))->setChecked(true);
        first.findChild<QDoubleSpinBox*>(QStringLiteral("sp_zvacsenie"))->setValue(500);
        first.findChild<QComboBox*>(QStringLiteral("cb_rozlisenie"))->setCurrentIndex(2);
        first.findChild<QCheckBox*>(QStringLiteral("ch_osi"))->setChecked(true);
        first.findChild<QLineEdit*>(QStringLiteral("ed_meno"))
            ->setText(QStringLiteral("Ján Ťažký"));
        // Cancelled: nothing remembered.
        first.reject();
        QCOMPARE(TExportPlanu::storedChoice(), Choice::PdfSheet);
        first.accept();
    }
    TExportPlanu again(plan);
    QCOMPARE(again.choice(), Choice::Dxf);
    const planexport::Options o = again.options();
    QCOMPARE(o.format, planexport::Format::Dxf);
    QCOMPARE(o.sheet.paper, sheet::Paper::A3);
    QVERIFY(o.sheet.landscape);
    QCOMPARE(o.sheet.scale, 2000);
    QCOMPARE(o.sheet.ellipseFactor, 500.0);
    QCOMPARE(o.dpi, 600);
    QVERIFY(o.plainAxes);
    QCOMPARE(QString::fromStdString(o.sheet.author), QStringLiteral("Ján Ťažký"));
    QCOMPARE(TExportPlanu::storedOptions().sheet.scale, 2000);
}

void TestPlanExport::menusOpenTheExport() {
    // From the plan's pop-up menu: the dialog (answered here as a user would), then the
    // file dialog with a name of the format in the last folder.
    QStringList suggested;
    QString chosen = dir_.filePath(QStringLiteral("z-menu.svg"));
    plan->setDialogRunner([](QDialog& dialog) {
        dialog.findChild<QComboBox*>(QStringLiteral("cb_format"))->setCurrentIndex(1);
        QTimer::singleShot(0, &dialog, &QDialog::accept);
        return dialog.exec();
    });
    plan->setFileChooser([&](const QString& path, const QString& filter) {
        suggested << path;
        return filter == QLatin1String("SVG (*.svg)") ? chosen : QString();
    });
    plan->findChild<QAction*>(QStringLiteral("mm_export"))->trigger();
    QVERIFY(boxes_.isEmpty());
    QVERIFY(readAll(chosen).contains("<svg"));
    QVERIFY(suggested.at(0).endsWith(QStringLiteral("/plan.svg")));

    // The main window's menu "Výstup" opens the same export; the file dialog suggests the
    // folder of the last one; a cancelled file dialog writes nothing.
    THlavne hlavne;
    hlavne.setPlanWindow(plan);
    auto* item = hlavne.findChild<QAction*>(QStringLiteral("mn_exportplan"));
    QVERIFY(item);
    QVERIFY(hlavne.findChild<QMenu*>(QStringLiteral("vystup"))->actions().contains(item));
    QCOMPARE(item->text(), QStringLiteral("&Exportovať plán…"));
    chosen.clear();
    const QStringList before = QDir(dir_.path()).entryList(QDir::Files);
    item->trigger();
    QCOMPARE(suggested.size(), 2);
    QCOMPARE(suggested.at(1), dir_.filePath(QStringLiteral("plan.svg")));
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), before);

    // "Tlačiť plán…" stands in "Výstup" too and opens the plan's print dialog.
    auto* print = hlavne.findChild<QAction*>(QStringLiteral("mn_tlacplan"));
    QVERIFY(print);
    QVERIFY(hlavne.findChild<QMenu*>(QStringLiteral("vystup"))->actions().contains(print));
    QCOMPARE(print->text(), QStringLiteral("&Tlačiť plán…"));
    QString dialogTitle;
    plan->setDialogRunner([&](QDialog& dialog) {
        if (qobject_cast<QPrintDialog*>(&dialog))
            dialogTitle = dialog.windowTitle();
        return static_cast<int>(QDialog::Rejected);
    });
    boxes_.clear();
    print->trigger();
    QCOMPARE(dialogTitle, QStringLiteral("Tlačiť plán"));
    QVERIFY(boxes_.isEmpty());

    // Without a plan window, both commands open it first instead of doing nothing.
    THlavne alone;
    QVERIFY(!alone.planWindow());
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    alone.findChild<QAction*>(QStringLiteral("mn_tlacplan"))->trigger();
    QVERIFY(alone.planWindow());
    QVERIFY(alone.planWindow()->isVisible());
}

void TestPlanExport::printsTheSheetThroughThePrintDialog() {
    QString whyNot;
    if (!cups_.start(&whyNot))
        QSKIP(qPrintable(QStringLiteral("no private CUPS server: ") + whyNot));
    QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), cups_.queue());
    // The print dialog, accepted as shown: the default printer, A4 as last exported.
    bool sawPrintDialog = false;
    plan->setDialogRunner([&](QDialog& dialog) {
        sawPrintDialog = qobject_cast<QPrintDialog*>(&dialog) != nullptr;
        QTimer::singleShot(0, &dialog, &QDialog::accept);
        return dialog.exec();
    });
    const QStringList before = cups_.printedFiles();
    plan->findChild<QAction*>(QStringLiteral("mm_tlacPlan"))->trigger();
    QVERIFY(sawPrintDialog);
    QVERIFY2(boxes_.isEmpty(), boxes_.isEmpty() ? "" : qPrintable(boxes_[0].informativeText));
    const QString pdf = cups_.waitForNewPdf(before);
    QVERIFY2(!pdf.isEmpty(), "no PDF from the cups-pdf queue");

    // The same sheet as the exported PDF, at its scale on the paper.
    const int dpi = 300;
    const QImage page = rasterise(pdf, dpi, cups_.filePath(QStringLiteral("sheet")));
    QVERIFY(!page.isNull());
    QVERIFY(std::abs(page.width() - 210 * dpi / kMmPerInch) <= 2);
    checkTrueScale(page, dpi, layoutOf(planexport::Options()));
    // The printing service turns the text into outlines, so the page is compared with the
    // exported PDF as pictures: the dark pixels of each near dark pixels of the other.
    const QString exported = dir_.filePath(QStringLiteral("exported.pdf"));
    QVERIFY(plan->exportTo(exported, Choice::PdfSheet, planexport::Options()));
    const QImage wanted = rasterise(exported, 100, dir_.filePath(QStringLiteral("exported")));
    const QImage printed = rasterise(pdf, 100, cups_.filePath(QStringLiteral("printed")));
    QVERIFY(!wanted.isNull() && !printed.isNull());
    const auto darkNear = [](const QImage& image, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.rect().contains(x + dx, y + dy) && dark(image.pixel(x + dx, y + dy)))
                    return true;
        return false;
    };
    int darkPixels = 0, differ = 0;
    for (int y = 0; y < wanted.height(); ++y)
        for (int x = 0; x < wanted.width(); ++x) {
            if (dark(wanted.pixel(x, y))) {
                ++darkPixels;
                differ += darkNear(printed, x, y) ? 0 : 1;
            }
            if (printed.rect().contains(x, y) && dark(printed.pixel(x, y)))
                differ += darkNear(wanted, x, y) ? 0 : 1;
        }
    QVERIFY(darkPixels > 5000);
    QVERIFY2(differ * 100 < darkPixels * 3,
             qPrintable(QStringLiteral("%1 of %2").arg(differ).arg(darkPixels)));
}

void TestPlanExport::printFailures() {
    // A scale the figure does not fit: said before anything is printed.
    QSettings().setValue(QStringLiteral("planExport/scale"), 200);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString out = dir_.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(out);
    QVERIFY(!plan->printSheet(printer));
    QCOMPARE(boxes_.size(), 1);
    QCOMPARE(boxes_[0].text, QStringLiteral("Plán sa nedá vytlačiť."));
    QVERIFY(boxes_[0].informativeText.contains(QStringLiteral("1 : 200 nezmestí")));
    QVERIFY(!QFile::exists(out));

    // A job that cannot start.
    QSettings().remove(QStringLiteral("planExport/scale"));
    boxes_.clear();
    printer.setOutputFileName(dir_.filePath(QStringLiteral("no/such/folder/plan.pdf")));
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY(!plan->printSheet(printer));
    QCOMPARE(boxes_.size(), 1);
    QCOMPARE(boxes_[0].text, QStringLiteral("Tlač sa nepodarilo spustiť."));

    // A cancelled print dialog prints nothing.
    boxes_.clear();
    plan->setDialogRunner([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
    plan->mm_tlacPlanClick();
    QVERIFY(boxes_.isEmpty());
}

QTEST_MAIN(TestPlanExport)
#include "tst_plan_export.moc"
