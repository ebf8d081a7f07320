// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/ObsPlan.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPageLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QSettings>
#include <QStandardPaths>
#include <cmath>
#include <utility>

#include "core/context.h"

#include "files/fileerror.h"
#include "platform/qt/colours.h"
#include "platform/qt/messages.h"
#include "platform/qt/printing.h"
#include "render/planmap.h"
#include "ui_ObsPlan.h"

namespace {

// The screen resolution the plan is drawn for, in pixels per inch.
constexpr double kScreenDpi = 96;
constexpr double kMmPerInch = 25.4;

// The folder of the last export.
const QString kExportFolder = QStringLiteral("planExport/folder");

} // namespace

TObsPlan::TObsPlan(PlanSource& source, QWidget* centreOver, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TObsPlan>()), source_(source),
      centreOver_(centreOver) {
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    // The plan lives as long as the program but never keeps it running: closing the
    // main window ends the program even while the plan is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    // A white window with black writing, whatever the desktop's colours: the plan is
    // printed as it is shown.
    setPalette(platform::paperPalette(palette()));

    // The window's font: the desktop's sans-serif face at a character height of 11
    // pixels. The point numbers are written in the same face at a cell height of 10;
    // the scale line and the listing take that font once the plan is drawn.
    QFont windowFont = QApplication::font();
    windowFont.setPixelSize(11);
    setFont(windowFont);
    labelFont_ = planpaint::cellHeightFont(windowFont, plan::DisplayList().labelCellHeight);

    ui->LabelM->setText(QString(11, QLatin1Char(' ')));

    // The pop-up menu on the right mouse button; its shortcut works anywhere in the
    // window.
    addAction(ui->mm_tlac);
    ui->mm_tlac->setShortcutContext(Qt::WindowShortcut);
    addAction(ui->mm_mapa);
    ui->mm_mapa->setShortcutContext(Qt::WindowShortcut);
    connect(ui->mm_mapa, &QAction::triggered, this, [this] {
        ui->mm_mapa->setChecked(mapOn_); // the command sets the mark
        platform::guarded([this] { mm_mapaClick(); });
    });
    connect(ui->mm_tlac, &QAction::triggered, this,
            [this] { platform::guarded([this] { mm_tlacClick(); }); });
    connect(ui->mm_export, &QAction::triggered, this,
            [this] { platform::guarded([this] { mm_exportClick(); }); });
    connect(ui->mm_tlacPlan, &QAction::triggered, this,
            [this] { platform::guarded([this] { mm_tlacPlanClick(); }); });
}

TObsPlan::~TObsPlan() {
    if (worker_.joinable())
        worker_.join();
}

// ---- Events ---------------------------------------------------------------------

void TObsPlan::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    painting_ = true;
    FormPaint(canvas);
    painting_ = false;
}

void TObsPlan::showEvent(QShowEvent* event) {
    if (!placed_ && !event->spontaneous()) {
        if (centreOver_) {
            // The plan's frame is not known before it is first shown; it is taken to be
            // as wide as that of the window it is centred over, which the same window
            // manager draws.
            const QRect over = centreOver_->frameGeometry();
            const QSize outer = size() + (over.size() - centreOver_->geometry().size());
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
    // A paint never shows an error box.
    try {
        refreshPlan();
    } catch (...) {
        list_.clear();
        return;
    }
    plan_.displayList(list_);
    drawnMap_ = nullptr;
    drawnLevels_.clear();
    if (mapOn_ && plan_.figure() == plan::Figure::Scaled) {
        // Under the figure and the ellipses; the legend in the margin above them.
        const plan::PlanState& s = plan_.state();
        const accuracymap::PlanTransform t = planmap::transformOf(s);
        const QRectF region = planmap::drawingRegion(s);
        const qreal ratio = canvas.device()->devicePixelRatioF();
        const TaskState& state = source_.planState();
        if (!picture_ || !accuracymap::sameFigure(picture_->state, state) || mapAtOnce_) {
            // A new figure is drawn at once, and so is every picture of the window.
            if (!picture_ || !planmap::shows(*picture_, state, t, region, size(), ratio))
                picture_ = std::make_shared<const planmap::Picture>(planmap::picture(
                    state, t, region, size(), palette().color(QPalette::Window), ratio));
        } else if (!planmap::shows(*picture_, state, t, region, size(), ratio)) {
            // The same figure in another size of the window: the map made for the old
            // size is stretched over the new one until the worker has made it anew.
            requestPicture(state, t, region, ratio);
        }
        drawnMap_ = planmap::drawPicture(canvas, *picture_, t, region, planmap::legendBox(width()));
        drawn_ = picture_; // which drawnMap_ points into until the next paint
        if (drawnMap_)
            drawnLevels_ = picture_->levels;
    }
    planpaint::paint(canvas, list_, look());
}

void TObsPlan::requestPicture(const TaskState& state, const accuracymap::PlanTransform& t,
                              const QRectF& region, qreal ratio) {
    wanted_ = Wanted{state, t, region, size(), ratio, palette().color(QPalette::Window)};
    if (worker_.joinable())
        return; // the worker takes the latest wish when it is done
    // The worker writes the legend's numbers with the window's decimal separator.
    core::Context context;
    context.decimalSeparator = core::currentContext().decimalSeparator;
    const Wanted w = *wanted_;
    wanted_.reset();
    worker_ = std::thread([this, w, context] {
        const core::ScopedContext scope(context);
        auto made = std::make_shared<const planmap::Picture>(
            planmap::picture(w.state, w.t, w.region, w.window, w.background, w.ratio));
        QMetaObject::invokeMethod(
            this, [this, made] { pictureMade(made); }, Qt::QueuedConnection);
    });
}

void TObsPlan::pictureMade(std::shared_ptr<const planmap::Picture> made) {
    if (worker_.joinable())
        worker_.join(); // it has nothing left to do but to end
    // Kept unless the figure has changed since it was asked for.
    if (picture_ && accuracymap::sameFigure(picture_->state, made->state))
        picture_ = std::move(made);
    if (wanted_ && picture_ && accuracymap::sameFigure(picture_->state, wanted_->state))
        requestPicture(wanted_->state, wanted_->t, wanted_->region, wanted_->ratio);
    else
        wanted_.reset();
    update();
}

void TObsPlan::waitForMap() {
    while (worker_.joinable()) {
        worker_.join();
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall); // pictureMade
    }
}

void TObsPlan::mm_mapaClick() { setAccuracyMap(!mapOn_); }

void TObsPlan::setAccuracyMap(bool on) {
    if (on == mapOn_)
        return;
    mapOn_ = on;
    ui->mm_mapa->setChecked(on);
    update();
    emit accuracyMapChanged(on);
}

void TObsPlan::FormResize() {
    repaint();
    try {
        refreshPlan();
    } catch (...) {
    }
}

void TObsPlan::refreshPlan() {
    // Every refresh ends by clearing printing, also one that fails.
    struct ClearPrinting {
        plan::Plan& plan;
        ~ClearPrinting() { plan.setPrinting(false); }
    } clear{plan_};

    plan::PointNames names;
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = source_.planPointName(static_cast<int>(i)).toStdString();
    std::vector<std::string> rows;
    for (std::size_t r = 0; r < source_.planState().rows.size(); ++r)
        rows.push_back(source_.planRowName(static_cast<int>(r)).toStdString());
    plan_.refresh(source_.planState(), names, width(), height(), rows);
    if (plan_.listed()) {
        useLabelFont();
        writeListing();
    }
}

void TObsPlan::useLabelFont() {
    if (font() == labelFont_)
        return;
    if (!painting_) {
        setFont(labelFont_);
        return;
    }
    if (fontPending_)
        return;
    fontPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            fontPending_ = false;
            setFont(labelFont_);
            ui->LabelM->resize(ui->LabelM->sizeHint());
        },
        Qt::QueuedConnection);
}

planpaint::Look TObsPlan::look() const {
    return planpaint::Look{palette().color(QPalette::Window), labelFont_};
}

// ---- Listing, scale line ------------------------------------------------------------

void TObsPlan::writeListing() {
    const PlanState& s = plan_.state();
    QPlainTextEdit* memo = ui->MemoText;
    memo->setGeometry(width() - 185, memo->y(), 175, memo->height());

    // The refresh that printing runs prints the listing as the user left it.
    if (s.printing == 0) {
        const QString listing = QString::fromStdString(plan_.listing());
        if (memo->toPlainText() != listing)
            memo->setPlainText(listing);
    }

    QLabel* scaleLine = ui->LabelM;
    const int top = static_cast<int>(std::ceil(s.drawHeight + 1.5 * s.marginTop));
    scaleLine->move(s.drawWidth / 2 + s.marginLeft, top);
    const QString caption = QString::fromStdString(plan_.scaleLine());
    if (scaleLine->text() != caption)
        scaleLine->setText(caption);
    // The label sizes itself to its caption.
    scaleLine->resize(scaleLine->sizeHint());
}

// ---- Printing -------------------------------------------------------------------

void TObsPlan::mm_tlacClick() {
    platform::MessageRequest question;
    question.parent = this;
    question.title = tr("Posledné varovanie!");
    question.text = tr("Naozaj chceš tlačiť?");
    question.icon = QMessageBox::Question;
    question.buttons = QMessageBox::Yes | QMessageBox::No;
    if (platform::showMessage(question) != QMessageBox::Yes)
        return;

    std::unique_ptr<QPagedPaintDevice> printer;
    try {
        printer = printing::defaultPrinter();
    } catch (const printing::Unavailable& e) {
        printing::showUnavailable(e, this);
        return;
    }
    if (!printer) {
        platform::showError(tr("Nie je nainštalovaná žiadna tlačiareň"));
        return;
    }
    printWindow(*printer);
}

void TObsPlan::printWindow(QPagedPaintDevice& printer) {
    // Qt delivers the resize of a window never shown before its first paint, and that
    // refresh would clear the flag before the printout is painted: deliver it first.
    if (testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent pending(size(), QSize());
        QCoreApplication::sendEvent(this, &pending);
        setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    plan_.setPrinting(true);
    // The page's top-left corner is the first point the printer can print.
    const QPageLayout layout = printer.pageLayout();
    printer.setPageMargins(layout.minimumMargins(), layout.units());

    QPainter page;
    if (!page.begin(&printer)) {
        plan_.setPrinting(false);
        platform::showError(tr("Tlač sa nepodarilo spustiť"));
        return;
    }
    const QImage image = formImage();
    const double scaleX = printer.logicalDpiX() / kScreenDpi;
    const double scaleY = printer.logicalDpiY() / kScreenDpi;
    const QRect target(0, 0, static_cast<int>(std::lround(image.width() * scaleX)),
                       static_cast<int>(std::lround(image.height() * scaleY)));
    page.drawImage(target, image);
    page.end();
    plan_.setPrinting(false); // the refresh of the picture has cleared it already
    // CUPS takes or refuses the job only now that the painter has ended.
    try {
        printing::confirmJob(printer);
    } catch (const printing::Unavailable& e) {
        printing::showUnavailable(e, this);
    }
}

QImage TObsPlan::formImage() {
    QImage image(size(), QImage::Format_RGB32);
    image.fill(palette().color(QPalette::Window));
    // The listing's text cursor is no part of the picture.
    const int cursorWidth = ui->MemoText->cursorWidth();
    ui->MemoText->setCursorWidth(0);
    // The map of the window's own size, not one stretched from an earlier size.
    mapAtOnce_ = true;
    render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    mapAtOnce_ = false;
    ui->MemoText->setCursorWidth(cursorWidth);
    return image;
}

// ---- Export ---------------------------------------------------------------------

int TObsPlan::runDialog(QDialog& dialog) { return runDialog_ ? runDialog_(dialog) : dialog.exec(); }

void TObsPlan::fillHeading(sheet::Options& options) const {
    options.date = QLocale(QLocale::Slovak)
                       .toString(QDate::currentDate(), QStringLiteral("d. M. yyyy"))
                       .toStdString();
    options.file = source_.planFileName().toStdString();
}

void TObsPlan::mm_exportClick() {
    TExportPlanu dialog(this);
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    const TExportPlanu::Choice choice = dialog.choice();
    QSettings settings;
    QString folder = settings.value(kExportFolder).toString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString suggested = folder + QStringLiteral("/plan") + TExportPlanu::extension(choice);
    const QString filter = TExportPlanu::filter(choice);
    const QString path =
        chooseFile_ ? chooseFile_(suggested, filter)
                    : QFileDialog::getSaveFileName(this, tr("Exportovať plán"), suggested, filter);
    if (path.isEmpty())
        return;
    if (exportTo(path, choice, dialog.options()))
        settings.setValue(kExportFolder, QFileInfo(path).absolutePath());
}

bool TObsPlan::exportTo(const QString& path, TExportPlanu::Choice choice,
                        const planexport::Options& options) {
    try {
        if (choice == TExportPlanu::Choice::PngWindow) {
            planexport::saveWindowPicture(path, formImage());
        } else {
            refreshPlan();
            planexport::Options o = options;
            o.format = choice == TExportPlanu::Choice::SvgSheet   ? planexport::Format::Svg
                       : choice == TExportPlanu::Choice::PngSheet ? planexport::Format::Png
                       : choice == TExportPlanu::Choice::Dxf      ? planexport::Format::Dxf
                                                                  : planexport::Format::Pdf;
            fillHeading(o.sheet);
            if (mapOn_)
                o.accuracyMap = &source_.planState();
            planexport::save(path, plan_, o);
        }
    } catch (const files::FileError& e) {
        platform::showErrorBox(tr("Plán sa nepodarilo exportovať."), e.problem(), this);
        return false;
    }
    return true;
}

void TObsPlan::mm_tlacPlanClick() {
    const planexport::Options stored = TExportPlanu::storedOptions();
    printing::PageSetup page;
    page.paper = stored.sheet.paper == sheet::Paper::A3 ? QPageSize::A3 : QPageSize::A4;
    page.orientation = stored.sheet.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    std::unique_ptr<QPagedPaintDevice> printer;
    try {
        printer = printing::choosePrinter(this, tr("Tlačiť plán"), &page,
                                          [this](QDialog& dialog) { return runDialog(dialog); });
    } catch (const printing::Unavailable& e) {
        printing::showUnavailable(e, this);
        return;
    }
    if (printer)
        printSheet(*printer);
}

bool TObsPlan::printSheet(QPagedPaintDevice& printer) {
    sheet::Options options = TExportPlanu::storedOptions().sheet;
    const QPageLayout layout = printer.pageLayout();
    options.paper = layout.pageSize().id() == QPageSize::A3 ? sheet::Paper::A3 : sheet::Paper::A4;
    options.landscape = layout.orientation() == QPageLayout::Landscape;
    fillHeading(options);
    sheet::Sheet page;
    try {
        refreshPlan();
        page = sheet::layout(plan_, options);
    } catch (const sheet::Error& e) {
        platform::showErrorBox(tr("Plán sa nedá vytlačiť."),
                               QString::fromUtf8(e.what()) + QLatin1Char('.'), this);
        return false;
    }
    try {
        // The sheet's millimetres from the paper's corner: the whole page is the printer's.
        printing::setFullPage(printer);
        QPainter painter;
        if (!painter.begin(&printer)) {
            platform::showError(tr("Tlač sa nepodarilo spustiť"));
            return false;
        }
        const double pixelsPerMm = printer.logicalDpiX() / kMmPerInch;
        if (mapOn_)
            planmap::drawOnSheet(painter, source_.planState(), page, pixelsPerMm);
        planpaint::paint(painter, page, pixelsPerMm);
        painter.end();
        return printing::confirmJob(printer);
    } catch (const printing::Unavailable& e) {
        printing::showUnavailable(e, this);
        return false;
    }
}
