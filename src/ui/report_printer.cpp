// The report as a QTextDocument: headings, tables, listings and paragraphs as text, the figures as
// objects that paint their pictures in vectors.
#include "ui/report_printer.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextObjectInterface>
#include <QTextTable>
#include <algorithm>
#include <memory>
#include <vector>

#include "base/program_version.h"
#include "ui/picture_painter.h"

namespace gearcap::ui {

namespace {

constexpr int kFigureObject = QTextFormat::UserObject + 1;
constexpr int kFigureIndex = QTextFormat::UserProperty + 1;
// Share of the text width that a figure takes, and of the page height that it may take at most.
constexpr double kFigureWidth = 0.96;
constexpr double kFigureHeight = 0.42;
// Points below the text of a page for its foot line: the title and the page number.
constexpr double kFooterHeight = 24;
// A table of up to this many rows is kept on one page; a longer one is split, its title row
// repeated, and never leaves its last row alone on a page.
constexpr int kRowsKeptTogether = 16;

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

// Without shaping, "fi" stays two letters, so that a reader searching the PDF finds "file".
QFont reportFont(double points, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont listingFont() {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(8);
    return font;
}

QTextCharFormat textFormat(const QFont& font, Ink ink = Ink::Plain) {
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(inkColour(ink));
    return format;
}

// Paints the pictures of the figures, scaled to the width of the text.
class FigureObjects : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
  public:
    // Collects the pictures section by section and block by block. ReportLayout::lay() must visit
    // the blocks in the same order, because its running figure number is the index into this list.
    explicit FigureObjects(const ReportDocument& report) {
        for (const ReportSection& section : report.sections)
            for (const ReportBlock& block : section.blocks)
                if (const auto* figure = std::get_if<ReportFigure>(&block))
                    pictures_.push_back(&figure->picture);
    }

    // Gives a figure its size in the document's units, from the page size less the margins of the
    // root frame. The width is set first and the height follows from the picture's proportions.
    QSizeF intrinsicSize(QTextDocument* document, int, const QTextFormat& format) override {
        const Picture& picture = pictureOf(format);
        const QTextFrameFormat frame = document->rootFrame()->frameFormat();
        const QSizeF page = document->pageSize();
        const double textWidth = page.width() - frame.leftMargin() - frame.rightMargin();
        const double textHeight = page.height() - frame.topMargin() - frame.bottomMargin();
        double width = kFigureWidth * textWidth;
        double height = width * picture.height / picture.width;
        // A figure too tall is limited by height and its width shrinks with it. With a text area
        // of 500 by 700, a square picture starts at 480 by 480, exceeds 0.42 * 700 = 294 and
        // becomes 294 by 294. Without a positive page height there is no limit.
        if (textHeight > 0 && height > kFigureHeight * textHeight) {
            height = kFigureHeight * textHeight;
            width = height * picture.width / picture.height;
        }
        return {width, height};
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                    const QTextFormat& format) override {
        const Picture& picture = pictureOf(format);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->translate(rect.topLeft());
        // From here on the picture is painted in its own coordinates, 0 to its width and height.
        // The save and restore around it keep this scale away from the text that is drawn next.
        painter->scale(rect.width() / picture.width, rect.height() / picture.height);
        painter->fillRect(QRect(0, 0, picture.width, picture.height), Qt::white);
        paintPictureItems(*painter, picture, Qt::white);
        painter->restore();
    }

  private:
    const Picture& pictureOf(const QTextFormat& format) const {
        // at() throws for a number beyond the collected pictures, rather than reading past the
        // list.
        return *pictures_.at(static_cast<std::size_t>(format.property(kFigureIndex).toInt()));
    }

    // Points into the report, which therefore has to outlive this object and stay unchanged while
    // the document is in use.
    std::vector<const Picture*> pictures_;
};

// The text layout takes the margins, paddings and borders of its formats in pixels of the screen
// and scales them to the device it lays out on: a point is the screen's dots per inch over 72.
double formatPointScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen 96 dots per inch are assumed, so one point becomes 96 / 72 = 1.33 units.
    return (screen ? screen->logicalDotsPerInchY() : 96.0) / 72.0;
}

bool holdsFigures(const ReportSection& section) {
    return std::any_of(section.blocks.begin(), section.blocks.end(),
                       [](const ReportBlock& block) { return std::holds_alternative<ReportFigure>(block); });
}

class ReportLayout {
  public:
    // Lengths are given in points; `pointScale` turns them into the units of the text formats.
    ReportLayout(QTextDocument& document, QObject* figures, double pointScale)
        : document_(document), cursor_(&document), scale_(pointScale) {
        document_.setDefaultFont(reportFont(9));
        // The text layout asks this handler for the size and the painting of each character whose
        // format has the type kFigureObject.
        document_.documentLayout()->registerHandler(kFigureObject, figures);
    }

    // The type held by each block picks the matching add() overload, so a new kind of block needs
    // an overload of its own to compile.
    void lay(const ReportDocument& report) {
        title(report);
        for (const ReportSection& section : report.sections) {
            heading(section);
            for (const ReportBlock& block : section.blocks)
                std::visit([this](const auto& shown) { add(shown); }, block);
        }
    }

    // Moves to the next page what a page break would leave alone: a heading at the foot of a page,
    // a paragraph or a short table split over two pages, the last row of a long table at the head
    // of a page. Each
    // move pushes the rest down, so the check runs again; every move fixes one place for good.
    void keepTogether() {
        const int bound = static_cast<int>(headings_.size() + tables_.size() + paragraphs_.size()) + 1;
        for (int pass = 0; pass < bound && keepOne(); ++pass) {
        }
    }

  private:
    double pt(double points) const { return points * scale_; }

    int pageOf(double y) const { return static_cast<int>(y / document_.pageSize().height()); }
    QRectF boundsOf(const QTextBlock& block) const {
        return document_.documentLayout()->blockBoundingRect(block);
    }
    QRectF boundsOf(QTextFrame* frame) const { return document_.documentLayout()->frameBoundingRect(frame); }

    // The first block after `block` that shows something: text, a figure or a table's cell.
    static QTextBlock contentAfter(QTextBlock block) {
        for (block = block.next(); block.isValid(); block = block.next())
            if (!block.text().isEmpty() || QTextCursor(block).currentTable()) return block;
        return block;
    }

    static void breakBefore(QTextBlock block) {
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.setBlockFormat(format);
    }
    static bool breaksBefore(const QTextBlock& block) {
        return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    }

    const QTextBlock* headingOf(QTextTable* table) const {
        for (const QTextBlock& heading : headings_)
            if (QTextCursor(contentAfter(heading)).currentTable() == table) return &heading;
        return nullptr;
    }
    const QTextBlock* headingOf(const QTextBlock& paragraph) const {
        for (const QTextBlock& heading : headings_)
            if (contentAfter(heading) == paragraph) return &heading;
        return nullptr;
    }

    // A block that goes to the next page whole, with its heading when it follows one.
    bool moveWhole(const QTextBlock* heading, const QTextBlock& block) {
        const QTextBlock& moved = heading ? *heading : block;
        if (breaksBefore(moved)) return false;
        breakBefore(moved);
        return true;
    }

    bool keepOne() {
        for (QTextTable* table : tables_) {
            const QRectF bounds = boundsOf(table);
            const bool split = pageOf(bounds.top()) != pageOf(bounds.bottom() - 1);
            if (!split) continue;
            if (table->rows() <= kRowsKeptTogether) {
                // The table that follows its heading goes with it.
                if (const QTextBlock* heading = headingOf(table)) {
                    if (breaksBefore(*heading)) continue;
                    breakBefore(*heading);
                    return true;
                }
                QTextFrameFormat format = table->frameFormat();
                if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) continue;
                format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                table->setFrameFormat(format.toTableFormat());
                return true;
            }
            const int last = table->rows() - 1;
            const QTextBlock lastRow = table->cellAt(last, 0).firstCursorPosition().block();
            const QTextBlock before = table->cellAt(last - 1, 0).firstCursorPosition().block();
            if (pageOf(boundsOf(lastRow).top()) != pageOf(boundsOf(before).top()) && !breaksBefore(before)) {
                for (int column = 0; column < table->columns(); ++column)
                    breakBefore(table->cellAt(last - 1, column).firstCursorPosition().block());
                return true;
            }
        }
        for (const QTextBlock& paragraph : paragraphs_) {
            const QRectF bounds = boundsOf(paragraph);
            if (pageOf(bounds.top()) != pageOf(bounds.bottom() - 1) &&
                moveWhole(headingOf(paragraph), paragraph))
                return true;
        }
        for (const QTextBlock& heading : headings_) {
            const QTextBlock next = contentAfter(heading);
            if (!next.isValid() || breaksBefore(heading)) continue;
            if (pageOf(boundsOf(heading).top()) == pageOf(boundsOf(next).bottom() - 1)) continue;
            breakBefore(heading);
            return true;
        }
        return false;
    }

    // Starts a paragraph with `top` points above it. A new document already holds one empty
    // paragraph, so the first call formats that one; inserting another would leave an empty line
    // above the title.
    void block(double top, Qt::Alignment alignment = Qt::AlignLeft) {
        QTextBlockFormat format;
        format.setTopMargin(pt(top));
        format.setAlignment(alignment);
        if (first_)
            cursor_.setBlockFormat(format);
        else
            cursor_.insertBlock(format);
        first_ = false;
    }

    void insert(const ReportText& text, const QFont& font) {
        // A "\n" would make insertText() start a new paragraph; the line separator breaks the line
        // inside the same one, which keeps its margin and alignment.
        cursor_.insertText(qText(text.text).replace(QLatin1Char('\n'), QChar::LineSeparator),
                           textFormat(font, text.ink));
        if (text.index.empty()) return;
        // The index repeats the font and ink of its text and differs only in being set as a
        // subscript.
        QTextCharFormat index = textFormat(font, text.ink);
        index.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        cursor_.insertText(qText(text.index), index);
    }

    void title(const ReportDocument& report) {
        block(0);
        cursor_.insertText(qText(report.title), textFormat(reportFont(15, true)));
        QTextTableFormat format;
        format.setBorder(0);
        format.setCellPadding(pt(1));
        format.setTopMargin(pt(6));
        // One row for each pair of label and value. Inserting the table moves cursor_ into its
        // first cell.
        QTextTable* table = cursor_.insertTable(static_cast<int>(report.titleBlock.size()), 2, format);
        for (int row = 0; row < table->rows(); ++row) {
            const auto& [label, value] = report.titleBlock[static_cast<std::size_t>(row)];
            table->cellAt(row, 0).firstCursorPosition().insertText(qText(label) + QStringLiteral(":"),
                                                                   textFormat(reportFont(9, true)));
            table->cellAt(row, 1).firstCursorPosition().insertText(qText(value), textFormat(reportFont(9)));
        }
        // Leaves the table, so that the first heading is not written into a cell.
        cursor_.movePosition(QTextCursor::End);
    }

    // A part of figures begins on a page of its own, so that its heading stays with its first figure.
    void heading(const ReportSection& section) {
        const bool part = section.level == 1;
        block(part ? 16 : 9);
        if (part && holdsFigures(section)) {
            QTextBlockFormat format = cursor_.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor_.setBlockFormat(format);
        }
        cursor_.insertText(qText(section.title), textFormat(reportFont(part ? 12.5 : 10.5, true)));
        headings_.push_back(cursor_.block());
    }

    void add(const ReportParagraph& paragraph) {
        block(4);
        insert(paragraph.text, reportFont(9));
        paragraphs_.push_back(cursor_.block());
    }

    void add(const ReportListing& listing) {
        // Each line is a paragraph without space above it, and it is not wrapped, so that columns
        // lined up with blanks in the fixed-width font stay in line.
        for (const std::string& line : listing.lines) {
            block(0);
            QTextBlockFormat format = cursor_.blockFormat();
            format.setNonBreakableLines(true);
            cursor_.setBlockFormat(format);
            cursor_.insertText(qText(line), textFormat(listingFont()));
        }
    }

    void add(const ReportTable& shown) {
        block(4);
        QTextTableFormat format;
        format.setBorder(pt(0.5));
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(QColor(120, 120, 120));
        format.setCellPadding(pt(2));
        format.setCellSpacing(0);
        format.setHeaderRowCount(1);
        const int columns = static_cast<int>(shown.columns.size());
        QTextTable* table = cursor_.insertTable(static_cast<int>(shown.rows.size()) + 1, columns, format);
        tables_.push_back(table);
        const QFont font = reportFont(8.5);
        for (int column = 0; column < columns; ++column) {
            QTextTableCell cell = table->cellAt(0, column);
            QTextCharFormat background = cell.format();
            background.setBackground(QColor(230, 230, 230));
            cell.setFormat(background);
            cursor_ = cell.firstCursorPosition();
            alignColumn(shown, column);
            cursor_.insertText(qText(shown.columns[static_cast<std::size_t>(column)]),
                               textFormat(reportFont(8.5, true)));
        }
        for (int row = 0; row < static_cast<int>(shown.rows.size()); ++row) {
            const ReportRow& cells = shown.rows[static_cast<std::size_t>(row)];
            for (int column = 0; column < columns && column < static_cast<int>(cells.size()); ++column) {
                cursor_ = table->cellAt(row + 1, column).firstCursorPosition();
                alignColumn(shown, column);
                insert(cells[static_cast<std::size_t>(column)], font);
            }
        }
        cursor_ = QTextCursor(&document_);
        cursor_.movePosition(QTextCursor::End);
    }

    // Numbers and their column titles stand at the right of their cells.
    void alignColumn(const ReportTable& shown, int column) {
        // `numeric` needs an entry for each column; at() throws when it is shorter.
        if (!shown.numeric.at(static_cast<std::size_t>(column))) return;
        QTextBlockFormat right = cursor_.blockFormat();
        right.setAlignment(Qt::AlignRight);
        cursor_.setBlockFormat(right);
    }

    void add(const ReportFigure& figure) {
        block(6, Qt::AlignHCenter);
        QTextCharFormat object;
        object.setObjectType(kFigureObject);
        // Numbers run from 0 through the whole report and do not restart with a section, as the
        // list in FigureObjects does not either.
        object.setProperty(kFigureIndex, figures_++);
        cursor_.insertText(QString(QChar::ObjectReplacementCharacter), object);
        // The caption is a paragraph of its own, centred like the figure and 2 points below it.
        block(2, Qt::AlignHCenter);
        QFont caption = reportFont(8.5);
        caption.setItalic(true);
        cursor_.insertText(qText(figure.caption), textFormat(caption));
    }

    QTextDocument& document_;
    QTextCursor cursor_;
    double scale_;
    bool first_ = true;
    int figures_ = 0;
    std::vector<QTextBlock> headings_;
    std::vector<QTextBlock> paragraphs_;
    std::vector<QTextTable*> tables_;
};

} // namespace

void printReportDocument(const ReportDocument& report, QPagedPaintDevice& device) {
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    FigureObjects figures(report);
    ReportLayout layout(document, &figures, formatPointScale());
    layout.lay(report);
    const double footer = kFooterHeight * device.logicalDpiY() / 72.0;
    const QSizeF body(device.width(), device.height() - footer);
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setMargin(0);
    document.rootFrame()->setFrameFormat(frame);
    document.setPageSize(body);
    layout.keepTogether();

    QPainter painter(&device);
    const QFont footerFont = reportFont(7.5);
    const int pages = document.pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0) device.newPage();
        painter.save();
        const QRectF shown(0, page * body.height(), body.width(), body.height());
        painter.translate(0, -shown.top());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = shown;
        painter.setClipRect(shown);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(footerFont);
        painter.setPen(Qt::black);
        const QRectF foot(0, body.height(), body.width(), footer);
        painter.drawText(foot, Qt::AlignLeft | Qt::AlignBottom, qText(report.title));
        painter.drawText(foot, Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages));
    }
}

std::optional<FileFailure> writeReportPdf(const ReportDocument& report, const std::filesystem::path& path) {
    // QPdfWriter tells no failure of its device: the pages are made in memory, and the file is
    // written whole or not at all.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(18, 15, 18, 12), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setTitle(qText(report.title));
    writer.setCreator(
        QStringLiteral("gearcap ") +
        QString::fromUtf8(programVersion().data(), static_cast<qsizetype>(programVersion().size())));
    printReportDocument(report, writer);
    buffer.close();
    return replaceFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace gearcap::ui

#include "report_printer.moc"
