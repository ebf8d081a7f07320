#include "plan/ObservacnyPlan.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPageLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QPrinter>
#include <QPrinterInfo>
#include <QResizeEvent>
#include <cmath>
#include <string>

#include "platform/fpu.h"
#include "platform/numtext.h"
#include "platform/qt/messages.h"
#include "platform/qt/printjob.h"
#include "ui_ObservacnyPlan.h"

using fpu::Real;

namespace {

// π/200 in extended precision: gon to radian in the ellipse trace.
constexpr long double kGonToRadExt = 3.141592653589793238462643383279502884L / 200.0L;
// The step of the ellipse trace: π/100, taken as gons (not radians).
constexpr double kEllipseStep = 0.031415926535897934;
// Pixels in a metre at 96 pixels per inch (3779.5 truncated).
constexpr double kPixelsPerMetre = 3779;
// The screen resolution the plan is drawn for, in pixels per inch.
constexpr double kScreenDpi = 96;
// Ellipse semi-axes in window pixels per metre of axis: 10 pixels per millimetre.
constexpr double kEllipseMagnification = 10000;
// Canvas coordinates are kept inside this range; anything farther lies far outside any
// window, and the rasteriser needs no larger values.
constexpr int kCanvasLimit = 32767;

const QString kLineBreak = QStringLiteral("\n");

/// A window position turned into a whole pixel: truncated toward zero.
int pixel(double v) {
    const double t = std::trunc(v);
    if (t > kCanvasLimit)
        return kCanvasLimit;
    if (t < -kCanvasLimit)
        return -kCanvasLimit;
    return static_cast<int>(t);
}

/// A platform ellipse given by its bounding box (left, top, right, bottom): it fills the
/// box without its right column and bottom row.
void ellipseInBox(QPainter& canvas, int left, int top, int right, int bottom) {
    canvas.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

/// The pen at a width: a thin line leaves out its end pixel, a wide one has round ends
/// and joins.
void setPenWidth(QPen& pen, int width) {
    pen.setWidth(width);
    pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
}

QPen plainPen(const QColor& colour, Qt::PenStyle style, int width) {
    QPen pen(colour);
    pen.setStyle(style);
    setPenWidth(pen, width);
    return pen;
}

} // namespace

TObsPlan::TObsPlan(PlanSource& source, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TObsPlan>()), source_(source) {
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    // The plan lives as long as the program but never keeps it running: closing the
    // main window ends the program even while the plan is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    // A white window with black writing, whatever the desktop's colours: the plan is
    // printed as it is shown.
    QPalette colours = palette();
    for (const auto role : {QPalette::Window, QPalette::Base})
        colours.setColor(role, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text})
        colours.setColor(role, Qt::black);
    setPalette(colours);

    // The window's font: the desktop's sans-serif face at a character height of 11
    // pixels. The scale line and the listing use it; the first drawing changes it.
    QFont windowFont = QApplication::font();
    windowFont.setPixelSize(11);
    setFont(windowFont);

    ui->LabelM->setText(QString(11, QLatin1Char(' ')));

    // The pop-up menu on the right mouse button; its shortcut works anywhere in the
    // window.
    addAction(ui->mm_tlac);
    ui->mm_tlac->setShortcutContext(Qt::WindowShortcut);
    connect(ui->mm_tlac, &QAction::triggered, this,
            [this] { platform::guarded([this] { mm_tlacClick(); }); });
}

TObsPlan::~TObsPlan() = default;

// ---- Events ---------------------------------------------------------------------

void TObsPlan::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    FormPaint(canvas);
}

void TObsPlan::showEvent(QShowEvent* event) {
    if (!placed_ && !event->spontaneous()) {
        // Over the centre of the main window, the source of the plan's data.
        if (const auto* mainWindow = dynamic_cast<const QWidget*>(&source_)) {
            // The plan's frame is not known before it is first shown; it is taken to be
            // as wide as the main window's, which the same window manager draws.
            const QRect over = mainWindow->frameGeometry();
            const QSize outer = size() + (over.size() - mainWindow->geometry().size());
            move(over.center() - QPoint(outer.width() / 2, outer.height() / 2));
        }
        placed_ = true;
    }
    QWidget::showEvent(event);
    FormResize();
}

void TObsPlan::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

void TObsPlan::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormResize();
}

void TObsPlan::contextMenuEvent(QContextMenuEvent* event) {
    ui->MiestneMenu1->exec(event->globalPos());
}

// ---- Refresh --------------------------------------------------------------------

void TObsPlan::FormPaint(QPainter& canvas) {
    // A paint never shows an error box: data the plan cannot draw leave the rest of
    // it undrawn.
    try {
        refreshPlan(&canvas);
    } catch (...) {
        s_.printing = 0;
    }
}

void TObsPlan::FormResize() {
    repaint();
    try {
        refreshPlan(nullptr);
    } catch (...) {
        s_.printing = 0;
    }
}

void TObsPlan::refreshPlan(QPainter* canvas) {
    capturePlanData();
    if (s_.drawEnabled != 0) {
        computeScale();
        // A client area too small for a drawing region shows no plan.
        if (s_.drawWidth > 0 && s_.drawHeight > 0) {
            transformPoints();
            drawPlan(canvas);
            writeListing();
        }
    }
    s_.printing = 0;
}

void TObsPlan::capturePlanData() {
    const TaskState& st = source_.planState();
    s_.planY[0] = st.Y1;
    s_.planX[0] = st.X1;
    s_.planY[1] = st.Y2;
    s_.planX[1] = st.X2;
    for (int i = 0; i < 5; ++i)
        s_.pointNames[i] = source_.planPointName(i);
    s_.planTask = st.task;
    s_.planAccuracy = st.accuracyOn;
    switch (s_.planTask) {
    case 5:
        s_.planY[2] = st.Y3;
        s_.planX[2] = st.X3;
        s_.planY[3] = st.Y4;
        s_.planX[3] = st.X4;
        s_.pointCount = 4;
        break;
    case 6:
        s_.planY[2] = st.Y4;
        s_.planX[2] = st.X4;
        s_.planY[3] = st.Y5;
        s_.planX[3] = st.X5;
        s_.pointCount = 4;
        break;
    default:
        s_.planY[2] = st.Y4;
        s_.planX[2] = st.X4;
        s_.pointCount = 3;
        break;
    }
    if (Real(st.Y4) - st.Y1 != 0.0 || Real(st.X4) - st.X1 != 0.0)
        s_.drawEnabled = 1;
}

void TObsPlan::computeScale() {
    s_.drawHeight = height() - 2 * s_.marginTop;
    s_.drawWidth = width() - 250;

    Real minY = s_.planY[0], maxY = s_.planY[0];
    Real minX = s_.planX[0], maxX = s_.planX[0];
    for (int i = 1; i < s_.pointCount; ++i) {
        const Real y = s_.planY[i], x = s_.planX[i];
        if (y < minY)
            minY = y;
        if (y > maxY)
            maxY = y;
        if (x < minX)
            minX = x;
        if (x > maxX)
            maxX = x;
    }
    const Real spanY = maxY - minY;
    const Real spanX = maxX - minX;
    if (s_.drawWidth <= 0 || s_.drawHeight <= 0)
        return;
    if (spanX > spanY)
        s_.metresPerPixel = (spanX / static_cast<double>(s_.drawHeight)).value();
    else
        s_.metresPerPixel = (spanY / static_cast<double>(s_.drawWidth)).value();
}

void TObsPlan::transformPoints() {
    Real minX = s_.planX[0], minY = s_.planY[0];
    for (int i = 1; i < s_.pointCount; ++i) {
        if (Real(s_.planX[i]) < minX)
            minX = s_.planX[i];
        if (Real(s_.planY[i]) < minY)
            minY = s_.planY[i];
    }
    s_.planMinX = minX.value();
    s_.planMinY = minY.value();
    const Real scale = s_.metresPerPixel;
    for (int i = 0; i < s_.pointCount; ++i) {
        s_.pixRow[i] = ((Real(s_.planX[i]) - minX) / scale + s_.marginTop).value();
        s_.pixCol[i] =
            (static_cast<double>(s_.drawWidth) - (Real(s_.planY[i]) - minY) / scale + s_.marginLeft)
                .value();
    }
}

// ---- Drawing --------------------------------------------------------------------

QColor TObsPlan::windowColour() const { return palette().color(QPalette::Window); }

void TObsPlan::drawPlan(QPainter* canvas) {
    const TaskState& st = source_.planState();
    const int task = s_.planTask;

    if (canvas) {
        QPainter& c = *canvas;
        c.setRenderHint(QPainter::Antialiasing, false);
        c.setBrush(QBrush(windowColour(), Qt::SolidPattern));
        c.setPen(plainPen(Qt::black, Qt::SolidLine, 1));
        drawMarks(c, 1, 4);

        drawLine(c, 1, 0, 2);
        if (task == 5)
            drawLine(c, 1, 2, 2);

        c.setPen(plainPen(Qt::black, Qt::DashLine, 1));
        switch (task) {
        case 1:
            drawLine(c, 0, 2, 1);
            break;
        case 2:
        case 3:
        case 4:
            drawLine(c, 1, 2, 1);
            drawLine(c, 0, 2, 1);
            break;
        case 5:
            c.setPen(plainPen(Qt::black, Qt::DotLine, 1));
            drawLine(c, 0, 3, 1);
            drawLine(c, 1, 3, 1);
            drawLine(c, 2, 3, 1);
            break;
        case 6:
            drawLine(c, 0, 2, 1);
            drawLine(c, 1, 2, 1);
            drawLine(c, 0, 3, 1);
            drawLine(c, 1, 3, 1);
            c.setPen(plainPen(Qt::black, Qt::DashDotLine, 1));
            drawLine(c, 2, 3, 1);
            break;
        default:
            break;
        }
    }

    if (s_.planAccuracy != 0) {
        s_.plotEllipses[0] = st.ellA4;
        s_.plotEllipses[1] = st.ellB4;
        s_.plotEllipses[2] = st.ellRot4;
        s_.plotEllipses[3] = st.ellA5;
        s_.plotEllipses[4] = st.ellB5;
        s_.plotEllipses[5] = st.ellRot5;
        if (canvas) {
            QPainter& c = *canvas;
            c.setPen(plainPen(Qt::red, Qt::SolidLine, 2));
            const double* e = s_.plotEllipses;
            const auto ellipseAt = [&](int slot, const double* elements) {
                drawEllipse(c, s_.pixCol[slot], s_.pixRow[slot],
                            kEllipseMagnification * elements[0],
                            kEllipseMagnification * elements[1], elements[2]);
            };
            if (task >= 1 && task <= 4) {
                ellipseAt(2, e);
            } else if (task == 5) {
                ellipseAt(3, e);
            } else if (task == 6) {
                ellipseAt(2, e);
                ellipseAt(3, e + 3);
            }
        }
    }

    const auto label = [&](int slot, int name) {
        if (canvas)
            drawLabel(*canvas, slot, s_.pointNames[name], 10, Qt::black);
    };
    const auto row = [&](int k, int slot, int name) {
        s_.listPoint[k] = slot;
        s_.listName[k] = name;
    };
    label(0, 0);
    label(1, 1);
    row(0, 0, 0);
    row(1, 1, 1);
    if (task != 5) {
        label(2, 3);
        row(2, 2, 3);
    } else {
        label(2, 2);
        label(3, 3);
        row(2, 2, 2);
        row(3, 3, 3);
    }
    if (task == 6) {
        label(3, 4);
        row(3, 3, 4);
    }
}

void TObsPlan::drawMarks(QPainter& canvas, int penWidth, int size) {
    QPen pen = canvas.pen();
    setPenWidth(pen, penWidth);
    canvas.setPen(pen);

    const int w = width(), h = height();
    ellipseInBox(canvas, 1, 1, 4, 4);
    ellipseInBox(canvas, w - 20, 1, w - 16, 4);
    ellipseInBox(canvas, 1, h - 20, 4, h - 16);
    ellipseInBox(canvas, w - 20, h - 20, w - 16, h - 16);

    const int half = size / 2;
    for (int i = 0; i < s_.pointCount; ++i)
        ellipseInBox(canvas, pixel(s_.pixCol[i] - half), pixel(s_.pixRow[i] - half),
                     pixel(s_.pixCol[i] + half), pixel(s_.pixRow[i] + half));
}

void TObsPlan::drawLine(QPainter& canvas, int from, int to, int penWidth) {
    QPen pen = canvas.pen();
    setPenWidth(pen, penWidth);
    canvas.setPen(pen);
    canvas.drawLine(QPoint(pixel(s_.pixCol[from]), pixel(s_.pixRow[from])),
                    QPoint(pixel(s_.pixCol[to]), pixel(s_.pixRow[to])));
}

void TObsPlan::drawEllipse(QPainter& canvas, double c, double d, double a, double b, double rot) {
    // A semi-axis a of 0 leaves no ellipse to draw (its eccentricity would divide by it).
    if (a == 0)
        return;
    const double phi = static_cast<double>((static_cast<long double>(rot) + 100) * kGonToRadExt);
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    const double a2 = a * a;
    const double e2 = (a2 - b * b) / a2;

    // The outline as polylines of the truncated vertices. A vertex that repeats the one
    // before adds nothing, and one that cannot be placed breaks the outline. A stretch
    // wholly beside the canvas is left out: it could not touch a pixel, and most of a
    // large ellipse runs there.
    const int reach = canvas.pen().width() + 1;
    const QPaintDevice* device = canvas.device();
    const QRect area = QRect(0, 0, device ? device->width() : 0, device ? device->height() : 0)
                           .adjusted(-reach, -reach, reach, reach);
    const auto side = [&area](QPoint p) {
        return (p.x() < area.left() ? 1 : 0) | (p.x() > area.right() ? 2 : 0) |
               (p.y() < area.top() ? 4 : 0) | (p.y() > area.bottom() ? 8 : 0);
    };
    QPolygon outline;
    outline.reserve(2048);
    const auto flush = [&] {
        if (outline.size() > 1)
            canvas.drawPolyline(outline);
        outline.clear();
    };
    for (double t = 0; t < 400; t += kEllipseStep) {
        const double theta = static_cast<double>(static_cast<long double>(t) * kGonToRadExt);
        const double cosT = std::cos(theta), sinT = std::sin(theta);
        const double r = std::sqrt(a2 * (1 - e2) / (1 - e2 * cosT * cosT));
        const double u = r * cosT;
        const double v = -r * sinT;
        const double col = c + u * cosPhi - v * sinPhi;
        const double row = d + v * cosPhi + u * sinPhi;
        if (!std::isfinite(col) || !std::isfinite(row)) {
            flush();
            continue;
        }
        const QPoint vertex(pixel(col), pixel(row));
        if (outline.isEmpty()) {
            outline.append(vertex);
        } else if (outline.constLast() != vertex) {
            if ((side(outline.constLast()) & side(vertex)) != 0)
                flush();
            outline.append(vertex);
        }
    }
    flush();
}

QFont TObsPlan::cellHeightFont(int cellHeight) const {
    QFont f = font();
    int size = cellHeight;
    for (; size > 1; --size) {
        f.setPixelSize(size);
        if (QFontMetrics(f).height() <= cellHeight)
            break;
    }
    f.setPixelSize(size);
    return f;
}

void TObsPlan::drawLabel(QPainter& canvas, int slot, const QString& text, int fontHeight,
                         const QColor& colour) {
    // The window's font takes the cell height; the scale line and the listing, which
    // use the window's font, follow it.
    const QFont labelFont = cellHeightFont(fontHeight);
    if (font() != labelFont)
        setFont(labelFont);
    // Written without antialiasing, like the strokes.
    QFont canvasFont = labelFont;
    canvasFont.setStyleStrategy(QFont::NoAntialias);
    canvas.setFont(canvasFont);
    canvas.setPen(colour);
    canvas.setBackgroundMode(Qt::OpaqueMode);
    canvas.setBackground(windowColour());

    const int left = pixel(s_.pixCol[slot] - (fontHeight + 6));
    const int top = pixel(s_.pixRow[slot] - (fontHeight + 6));
    canvas.drawText(QPoint(left, top + QFontMetrics(labelFont).ascent()), text);
    canvas.setBackgroundMode(Qt::TransparentMode);
}

// ---- Listing, scale line ------------------------------------------------------------

QString TObsPlan::formatFixed(int decimals, double value) {
    static const std::string kZeros = "0.00000000";
    const std::string pattern = kZeros.substr(0, static_cast<std::size_t>(decimals + 2));
    return QString::fromStdString(numtext::FormatFloat(pattern, value));
}

void TObsPlan::writeListing() {
    QPlainTextEdit* memo = ui->MemoText;
    memo->setGeometry(width() - 185, memo->y(), 175, memo->height());

    QString coordinates = QStringLiteral("č.b.  [ Y   X ]") + kLineBreak;
    for (int k = 0; k < s_.pointCount; ++k) {
        const int slot = s_.listPoint[k];
        coordinates += s_.pointNames[s_.listName[k]] + QStringLiteral(" [ ") +
                       formatFixed(2, s_.planY[slot]) + QStringLiteral("   ") +
                       formatFixed(2, s_.planX[slot]) + QStringLiteral(" ]") + kLineBreak;
    }

    QString ellipses;
    if (s_.planAccuracy != 0) {
        ellipses = QStringLiteral(" Prvky strednej elipsy chýb:") + kLineBreak +
                   QStringLiteral("č.b. { A[mm]  B[mm]  ROT[grad] }") + kLineBreak;
        const auto ellipseRow = [&](int k, const double* elements) {
            ellipses += s_.pointNames[s_.listName[k]] + QStringLiteral(" { ") +
                        formatFixed(1, 1000 * elements[0]) + QStringLiteral("  ") +
                        formatFixed(1, 1000 * elements[1]) + QStringLiteral("  ") +
                        formatFixed(1, elements[2]) + QStringLiteral(" }") + kLineBreak;
        };
        const double* e = s_.plotEllipses;
        if (s_.planTask >= 1 && s_.planTask <= 4) {
            ellipseRow(2, e);
        } else if (s_.planTask == 5) {
            ellipseRow(3, e);
        } else if (s_.planTask == 6) {
            ellipseRow(3, e + 3);
            ellipseRow(2, e);
        }
    }

    // The refresh that printing runs prints the listing as the user left it.
    if (s_.printing == 0) {
        const QString listing = coordinates + kLineBreak + ellipses;
        if (memo->toPlainText() != listing)
            memo->setPlainText(listing);
    }

    QLabel* scaleLine = ui->LabelM;
    const int top = static_cast<int>(std::ceil(s_.drawHeight + 1.5 * s_.marginTop));
    scaleLine->move(s_.drawWidth / 2 + s_.marginLeft, top);
    const QString caption = QStringLiteral("M   1 : ") +
                            formatFixed(0, s_.metresPerPixel * kPixelsPerMetre) +
                            QStringLiteral("  /  0.2");
    if (scaleLine->text() != caption)
        scaleLine->setText(caption);
    // The label sizes itself to its caption.
    scaleLine->resize(scaleLine->sizeHint());
}

// ---- Printing -------------------------------------------------------------------

void TObsPlan::mm_tlacClick() {
    platform::MessageRequest question;
    question.parent = this;
    question.title = QStringLiteral("Posledné varovanie!");
    question.text = QStringLiteral("Naozaj chceš tlačiť?");
    question.icon = QMessageBox::Question;
    question.buttons = QMessageBox::Yes | QMessageBox::No;
    if (platform::showMessage(question) != QMessageBox::Yes)
        return;

    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull()) {
        platform::showError(QStringLiteral("Nie je nainštalovaná žiadna tlačiareň"));
        return;
    }
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printWindow(printer);
}

void TObsPlan::printWindow(QPrinter& printer) {
    // Qt delivers the resize of a window never shown before its first paint, and that
    // refresh would clear the flag before the printout is painted: deliver it first.
    if (testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent pending(size(), QSize());
        QCoreApplication::sendEvent(this, &pending);
        setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    s_.printing = 1;
    // The page's top-left corner is the first point the printer can print.
    const QPageLayout layout = printer.pageLayout();
    printer.setPageMargins(layout.minimumMargins(), layout.units());

    QPainter page;
    if (!page.begin(&printer)) {
        s_.printing = 0;
        platform::showError(QStringLiteral("Tlač sa nepodarilo spustiť"));
        return;
    }
    const QImage image = formImage();
    const double scaleX = printer.logicalDpiX() / kScreenDpi;
    const double scaleY = printer.logicalDpiY() / kScreenDpi;
    const QRect target(0, 0, static_cast<int>(std::lround(image.width() * scaleX)),
                       static_cast<int>(std::lround(image.height() * scaleY)));
    page.drawImage(target, image);
    page.end();
    s_.printing = 0; // the refresh of the picture has cleared it already
    // CUPS takes or refuses the job only now that the painter has ended.
    platform::confirmPrintJob(printer);
}

QImage TObsPlan::formImage() {
    QImage image(size(), QImage::Format_RGB32);
    image.fill(windowColour());
    // The listing's text cursor is no part of the picture.
    const int cursorWidth = ui->MemoText->cursorWidth();
    ui->MemoText->setCursorWidth(0);
    render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    ui->MemoText->setCursorWidth(cursorWidth);
    return image;
}
