// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/protocolpages.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "render/documentfonts.h"

namespace protocolpages {

namespace {

// Lengths in points, drawn in the device's pixels. The body of a page lies 2 cm inside the
// printable area, as in Qt's printed text documents; the gaps between blocks are those of
// the HTML's blocks there.
constexpr double kPadX = 4.5, kPadY = 1.5; // a cell's padding, 6 × 2 pixels
constexpr double kBorder = 0.81;           // a cell's border line and its share of the gap
constexpr double kTableIndent = 6.075 - kPadX - kBorder;
constexpr double kRowExtra = 3.84; // a row's padding and border above its lines

enum class Kind { None, Title, Heading, Paragraph, Table };

/// The space between the bottom of one block and the top of the next.
double gap(Kind before, Kind next) {
    if (before == Kind::None)
        return 0;
    if (next == Kind::Table)
        return 1.23;
    const bool heading = next == Kind::Heading || next == Kind::Title;
    if (before == Kind::Table)
        return heading ? 13.23 : 10.11;
    return heading ? 12.0 : 9.0;
}

/// The pieces of a text between which a line may break: after a space (which the piece
/// keeps) and after a slash.
QStringList pieces(const QString& text) {
    QStringList list;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char(' ') || (text[i] == QLatin1Char('/') && i + 1 < text.size() &&
                                            text[i + 1] != QLatin1Char(' '))) {
            list << text.mid(from, i + 1 - from);
            from = i + 1;
        }
    list << text.mid(from);
    return list;
}

/// The advances of a font's texts, each text shaped once: a table measures a cell's text
/// whole, in its pieces, in lines and again where it draws them.
class Advances {
public:
    Advances(const QFont& font, QPaintDevice* device) : metrics_(font, device) {}
    const QFontMetricsF& metrics() const { return metrics_; }
    double operator()(const QString& text) {
        const auto found = known_.constFind(text);
        if (found != known_.cend())
            return *found;
        const double advance = metrics_.horizontalAdvance(text);
        known_.insert(text, advance);
        return advance;
    }

private:
    QFontMetricsF metrics_;
    QHash<QString, double> known_;
};

/// A text in lines that fit a width, broken where pieces meet; a piece wider than the
/// width is a line of its own. A line is as wide as its pieces side by side: each piece
/// is measured once, without its trailing spaces, and those spaces by the width of one.
QStringList wrapped(const QString& text, Advances& advance, double width) {
    QStringList lines;
    QString line;
    double lineWidth = 0; ///< the line's pieces, its trailing spaces included
    const double space = advance(QStringLiteral(" "));
    for (const QString& piece : pieces(text)) {
        qsizetype bare = piece.size();
        while (bare > 0 && piece[bare - 1] == QLatin1Char(' '))
            --bare;
        const double pieceWidth = bare > 0 ? advance(piece.left(bare)) : 0;
        const double spaces = static_cast<double>(piece.size() - bare) * space;
        if (line.trimmed().isEmpty()) {
            // A line begins with its first piece that is not spaces.
            line += piece;
            lineWidth = bare > 0 ? pieceWidth + spaces : 0;
        } else if (lineWidth + pieceWidth > width) {
            lines << line.trimmed();
            line = piece;
            lineWidth = pieceWidth + spaces;
        } else {
            line += piece;
            lineWidth += pieceWidth + spaces;
        }
    }
    lines << line.trimmed();
    return lines;
}

/// The body's margin inside the device's printable area: 2 cm, in whole pixels.
double frameOf(const QPaintDevice& device) { return std::floor(2 / 2.54 * device.logicalDpiY()); }

class Pages {
public:
    Pages(Surface& surface, bool numbered)
        : surface_(surface), device_(surface.device()), numbered_(numbered) {
        // Device pixels, in which Qt's text document lays out its printed pages too.
        pt_ = device_.logicalDpiY() / 72.0;
        frame_ = frameOf(device_);
        width_ = device_.width();
        height_ = device_.height();
        base_.setFamily(documentfonts::sans());
        base_.setPointSizeF(10);
        base_.setHintingPreference(QFont::PreferNoHinting);
        mono_ = base_;
        mono_.setFamily(documentfonts::mono());
        mono_.setStyleHint(QFont::Monospace);
        bold_ = base_;
        bold_.setBold(true);
        title_ = bold_;
        title_.setPointSizeF(18);
        heading_ = bold_;
        heading_.setPointSizeF(13.5);
        plainAdvances_.emplace(base_, &device_);
        monoAdvances_.emplace(mono_, &device_);
        boldAdvances_.emplace(bold_, &device_);
        // Qt's body begins two pixels before its margin.
        left_ = top_ = frame_ - 2;
        bottom_ = height_ - frame_;
        y_ = top_;
    }

    void finish() {
        if (numbered_)
            pageNumber();
    }

    /// A block of text, wrapped within the body's width, or with `preformatted` in the
    /// lines it has, each unbroken.
    void text(Kind kind, const QString& text, const QFont& font, const QColor& colour,
              bool preformatted = false) {
        Advances advances(font, &device_);
        const QFontMetricsF& metrics = advances.metrics();
        const QStringList lines = preformatted ? text.split(QLatin1Char('\n'))
                                               : wrapped(text, advances, width_ - 2 * frame_);
        const double height = static_cast<double>(lines.size()) * line(metrics);
        place(kind, height);
        painter().setFont(font);
        painter().setPen(colour);
        double y = y_ + metrics.ascent();
        for (const QString& l : lines) {
            painter().drawText(QPointF(left_, y), l);
            y += line(metrics);
        }
        advance(kind, height);
    }

    void table(const protocol::Table& t) {
        const std::size_t n = t.header.size();
        bool hasHeader = false;
        for (const std::string& h : t.header)
            hasHeader = hasHeader || !h.empty();
        const auto numeric = [&](std::size_t j) {
            return j < t.rightAligned.size() && t.rightAligned[j];
        };
        Advances& plain = *plainAdvances_;
        Advances& mono = *monoAdvances_;
        Advances& bold = *boldAdvances_;
        // The columns' widths: each as wide as its widest text; when the page is narrower,
        // each at least its longest word (a number is never broken) and the rest shared
        // out by what the texts would take more.
        std::vector<double> most(n, 0), least(n, 0);
        const auto measure = [&](std::size_t j, const QString& text, Advances& m, bool breaks) {
            const double whole = m(text);
            most[j] = std::max(most[j], whole);
            if (!breaks) {
                least[j] = std::max(least[j], whole);
                return;
            }
            for (const QString& piece : pieces(text))
                least[j] = std::max(least[j], m(piece.trimmed()));
        };
        std::vector<std::vector<QString>> cells;
        if (hasHeader)
            for (std::size_t j = 0; j < n; ++j)
                measure(j, QString::fromStdString(t.header[j]), bold, true);
        for (const auto& row : t.rows) {
            std::vector<QString> texts;
            for (std::size_t j = 0; j < n; ++j) {
                texts.push_back(j < row.size() ? QString::fromStdString(row[j]) : QString());
                measure(j, texts.back(), numeric(j) ? mono : plain, !numeric(j));
            }
            cells.push_back(std::move(texts));
        }
        const double room = width_ - 2 * frame_ - 2 * kTableIndent * pt_ -
                            static_cast<double>(n) * (2 * kPadX + kBorder) * pt_;
        double sumMost = 0, sumLeast = 0;
        for (std::size_t j = 0; j < n; ++j) {
            sumMost += most[j];
            sumLeast += least[j];
        }
        // Each column at least its longest word; what is left goes out in equal shares,
        // round after round, to the columns not yet as wide as their widest text.
        std::vector<double> widths = least;
        double spare = room - sumLeast;
        for (double before = -1; spare > 1e-9 && spare != before;) {
            before = spare;
            for (std::size_t j = 0; j < n; ++j) {
                const double share =
                    std::min(most[j] - widths[j], spare / static_cast<double>(n - j));
                widths[j] += share;
                spare -= share;
            }
        }
        (void)sumMost;
        std::vector<double> lefts(n);
        double x = left_ + (kTableIndent + kBorder + kPadX) * pt_;
        for (std::size_t j = 0; j < n; ++j) {
            lefts[j] = x;
            x += widths[j] + (2 * kPadX + kBorder) * pt_;
        }
        const double tableLeft = left_ + (kTableIndent + kBorder / 2) * pt_;
        const double tableRight = x - (2 * kPadX - kBorder / 2) * pt_;

        // A row's texts in the lines of its cells, and its height.
        const auto linesOf = [&](const std::vector<QString>& texts, bool header) {
            std::vector<QStringList> lines(n);
            int count = 1;
            for (std::size_t j = 0; j < n; ++j) {
                lines[j] = header || !numeric(j)
                               ? wrapped(texts[j], header ? bold : plain, widths[j])
                               : QStringList{texts[j]};
                count = std::max(count, static_cast<int>(lines[j].size()));
            }
            return std::make_pair(lines, count * line(plain.metrics()) + kRowExtra * pt_);
        };
        std::vector<QString> headerTexts;
        for (const std::string& h : t.header)
            headerTexts.push_back(QString::fromStdString(h));
        // The header row goes to the next page with the first row, never alone.
        double lead = 0;
        if (hasHeader)
            lead += linesOf(headerTexts, true).second;
        if (!cells.empty())
            lead += linesOf(cells.front(), false).second;
        place(Kind::Table, lead);
        bool first = true;
        const auto row = [&](const std::vector<QString>& texts, bool header) {
            const auto [lines, height] = linesOf(texts, header);
            if (!first && y_ + height > bottom_) {
                newPage();
                y_ = top_;
            }
            first = false;
            const QRectF box(tableLeft, y_, tableRight - tableLeft, height);
            if (header)
                painter().fillRect(box, QColor(0xee, 0xee, 0xee));
            painter().setPen(QPen(QColor(0x99, 0x99, 0x99), kBorder / 1.08 * pt_));
            painter().drawRect(box);
            for (std::size_t j = 1; j < n; ++j) {
                const double at = lefts[j] - (kPadX + kBorder / 2) * pt_;
                painter().drawLine(QPointF(at, y_), QPointF(at, y_ + height));
            }
            painter().setPen(Qt::black);
            for (std::size_t j = 0; j < n; ++j) {
                const QFont& font = header ? bold_ : numeric(j) ? mono_ : base_;
                Advances& m = header ? bold : numeric(j) ? mono : plain;
                painter().setFont(font);
                double y = y_ + (kBorder / 2 + kPadY) * pt_ + m.metrics().ascent();
                for (const QString& line : lines[j]) {
                    const double w = m(line);
                    const double at = header       ? lefts[j] + (widths[j] - w) / 2
                                      : numeric(j) ? lefts[j] + widths[j] - w
                                                   : lefts[j];
                    painter().drawText(QPointF(at, y), line);
                    y += this->line(plain.metrics());
                }
            }
            y_ += height;
        };
        if (hasHeader)
            row(headerTexts, true);
        for (const auto& texts : cells)
            row(texts, false);
        last_ = Kind::Table;
    }

    const QFont& base() const { return base_; }
    const QFont& mono() const { return mono_; }
    const QFont& bold() const { return bold_; }
    const QFont& title() const { return title_; }
    const QFont& heading() const { return heading_; }

private:
    /// A line's height: the font's, up to whole pixels of the device.
    double line(const QFontMetricsF& metrics) const { return std::ceil(metrics.lineSpacing()); }
    /// Where a block of that height begins: after its gap, or at the top of a new page
    /// when it does not fit.
    void place(Kind kind, double height) {
        y_ += gap(last_, kind) * pt_;
        if (y_ + height > bottom_ && last_ != Kind::None) {
            newPage();
            y_ = top_;
        }
    }
    void advance(Kind kind, double height) {
        y_ += height;
        last_ = kind;
    }
    void newPage() {
        if (numbered_)
            pageNumber();
        surface_.newPage();
        ++page_;
    }
    void pageNumber() { drawPageNumber(painter(), device_, page_); }

    QPainter& painter() { return surface_.painter(); }

    Surface& surface_;
    QPaintDevice& device_;
    bool numbered_ = true;
    double width_ = 0, height_ = 0, left_ = 0, top_ = 0, bottom_ = 0, y_ = 0;
    double pt_ = 1;    ///< device pixels to the point
    double frame_ = 0; ///< the body's margin inside the printable area
    QFont base_, mono_, bold_, title_, heading_;
    // The tables' fonts with the advances of their texts so far.
    std::optional<Advances> plainAdvances_, monoAdvances_, boldAdvances_;
    Kind last_ = Kind::None;
    int page_ = 1;
};

} // namespace

QRectF body(const QPaintDevice& device) {
    const double frame = frameOf(device);
    return QRectF(frame, frame, device.width() - 2 * frame, device.height() - 2 * frame);
}

void drawPageNumber(QPainter& painter, const QPaintDevice& device, int number) {
    // The desktop's size in the documents' face, which the page already embeds.
    QFont font = QGuiApplication::font();
    font.setFamily(documentfonts::sans());
    const QFontMetricsF metrics(font, &device);
    const QString text = QString::number(number);
    const QRectF inner = body(device);
    painter.save();
    painter.setClipping(false);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(inner.right() - metrics.horizontalAdvance(text),
                             inner.bottom() + metrics.ascent() + 5 * device.logicalDpiY() / 72.0),
                     text);
    painter.restore();
}

void print(Surface& surface, const protocol::Document& document, const Lead& lead, bool numbered) {
    Pages pages(surface, numbered);
    if (!lead.heading.empty())
        pages.text(Kind::Title, QString::fromStdString(lead.heading), pages.title(), Qt::black);
    if (!lead.paragraph.empty())
        pages.text(Kind::Paragraph, QString::fromStdString(lead.paragraph), pages.base(),
                   Qt::black);
    if (!lead.preformatted.empty()) {
        QString lines = QString::fromStdString(lead.preformatted);
        while (lines.endsWith(QLatin1Char('\n')))
            lines.chop(1);
        pages.text(Kind::Paragraph, lines, pages.mono(), Qt::black, true);
    }
    pages.text(Kind::Title, QString::fromStdString(document.title), pages.title(), Qt::black);
    for (const protocol::Section& s : document.sections) {
        pages.text(Kind::Heading, QString::fromStdString(s.title), pages.heading(), Qt::black);
        for (const protocol::Block& b : s.blocks) {
            switch (b.kind) {
            case protocol::Block::Kind::Paragraph:
                pages.text(Kind::Paragraph, QString::fromStdString(b.text), pages.base(),
                           Qt::black);
                break;
            case protocol::Block::Kind::Warning:
                pages.text(Kind::Paragraph, QString::fromStdString(b.text), pages.bold(),
                           QColor(0xa0, 0, 0));
                break;
            case protocol::Block::Kind::Table:
                for (const protocol::TablePart& part : protocol::tableParts(b)) {
                    if (!part.caption.empty())
                        pages.text(Kind::Paragraph, QString::fromStdString(part.caption),
                                   pages.bold(), Qt::black);
                    pages.table(part.table);
                }
                break;
            }
        }
    }
    pages.finish();
}

void print(QPagedPaintDevice& device, const protocol::Document& document) {
    /// The device's own pages.
    class DeviceSurface : public Surface {
    public:
        explicit DeviceSurface(QPagedPaintDevice& device) : device_(device), painter_(&device) {}
        QPaintDevice& device() override { return device_; }
        QPainter& painter() override { return painter_; }
        void newPage() override { device_.newPage(); }

    private:
        QPagedPaintDevice& device_;
        QPainter painter_;
    } surface(device);
    print(surface, document);
}

} // namespace protocolpages
