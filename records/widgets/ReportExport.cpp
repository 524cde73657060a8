/*
 * Writes a report to files in five formats. A PDF is made by printing the report onto a PDF
 * writer; HTML and RTF are built as whole documents from the page items; page pictures become one
 * BMP or JPEG file per page. ExportReport picks the writer by format, and failures come back as a
 * message in the optional error string. PDF and picture exports write through QSaveFile, so a
 * target is replaced only on commit, while HTML and RTF hand their bytes to WriteFileBytes. HTML
 * places each object absolutely in millimetres inside a box of page size; RTF rebuilds reading
 * order by grouping items into rows. Pictures are embedded as PNG data in both.
 */
#include "records/widgets/ReportExport.h"

#include "records/widgets/Report.h"
#include "services/Services.h"

#include <cmath>
#include <memory>
#include <vector>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

namespace
{
// There are 1440 twips to the inch, so 10 mm is 566.9, rounded to 567 twips.
constexpr double TwipsPerMillimetre = 1440 / 25.4;
constexpr int JpegQuality = 90;

// Always returns false, so callers can write return Failed(...) or commit() || Failed(...); error
// may be null.
bool Failed(const QFileDevice& file, QString* error)
{
    if (error != nullptr)
        *error = file.errorString();
    return false;
}

// Encodes the picture as PNG in memory, for the HTML data URLs and the RTF picture groups.
QByteArray PngData(const QImage& picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

QString Millimetres(double length)
{
    // Two decimals and a unit for CSS: 12.5 becomes "12.50mm".
    return QString::number(length, 'f', 2) + QStringLiteral("mm");
}

// ---- HTML: each page a box of the paper's size holding its objects at their places ----------

QString CssAlign(Qt::Alignment align)
{
    // Centre is tested before right, so an alignment with both counts as centred; anything else is
    // left.
    if (align & Qt::AlignHCenter)
        return QStringLiteral("center");
    return align & Qt::AlignRight ? QStringLiteral("right") : QStringLiteral("left");
}

QString CssBox(const QRectF& box)
{
    return QStringLiteral("left:%1;top:%2;width:%3;height:%4;")
        .arg(Millimetres(box.x()), Millimetres(box.y()), Millimetres(box.width()),
             Millimetres(box.height()));
}

// Each page becomes a positioned div of the paper's size, with every object absolutely placed
// inside it. Pages after the first break before themselves when printed, and white-space: pre
// keeps the spaces of the lines. %2 and %3 are used twice, for @page and for the page box.
QByteArray HtmlDocument(const TReport& report, const QString& title)
{
    const QSizeF paper = report.Template().PageSize;
    QString html =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>%1</title>\n<style>\n"
                       "@page { size: %2 %3; margin: 0; }\n"
                       "body { margin: 0; }\n"
                       ".page { position: relative; width: %2; height: %3; overflow: hidden; }\n"
                       ".page + .page { break-before: page; page-break-before: always; }\n"
                       ".page > * { position: absolute; margin: 0; white-space: pre; }\n"
                       "</style>\n</head>\n<body>\n")
            .arg(title.toHtmlEscaped(), Millimetres(paper.width()), Millimetres(paper.height()));
    for (int page = 0; page < report.PageCount(); ++page)
    {
        html += QStringLiteral("<div class=\"page\">\n");
        for (const TPageItem& item : report.PageItems(page))
        {
            if (item.IsPicture)
            {
                html +=
                    QStringLiteral("<img style=\"%1\" alt=\"\" src=\"data:image/png;base64,%2\">\n")
                        .arg(CssBox(item.PictureBox()),
                             QString::fromLatin1(PngData(item.Picture).toBase64()));
                continue;
            }
            // Escaping happens before the CRLFs become <br>, so the inserted tags stay tags.
            QString text = item.Text.toHtmlEscaped();
            text.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
            // The markers are filled in order by chained arg calls, and the object's text goes in
            // the last call with the alignment.
            html += QStringLiteral("<p style=\"%1font-family:'%2';font-size:%3pt;font-weight:%4;"
                                   "text-align:%5;\">%6</p>\n")
                        .arg(CssBox(item.Box), item.Font.family())
                        .arg(item.Font.pointSizeF())
                        .arg(item.Font.bold() ? QStringLiteral("bold") : QStringLiteral("normal"),
                             CssAlign(item.TextAlign), text);
        }
        html += QStringLiteral("</div>\n");
    }
    html += QStringLiteral("</body>\n</html>\n");
    return html.toUtf8();
}

// ---- RTF: the objects of a page in reading order; objects side by side share a table row ------

int Twips(double millimetres)
{
    return static_cast<int>(std::lround(millimetres * TwipsPerMillimetre));
}

// Plain 7-bit text: Latin-1 letters as code page bytes, everything else as Unicode.
QByteArray RtfText(const QString& text)
{
    QByteArray rtf;
    for (const QChar c : text)
    {
        const char16_t code = c.unicode();
        // Backslash and braces are RTF's control characters, so they are escaped with a backslash.
        if (code == u'\\' || code == u'{' || code == u'}')
            rtf += '\\' + QByteArray(1, static_cast<char>(code));
        else if (code == u'\n')
            rtf += "\\line ";
        else if (code == u'\r')
            continue;
        else if (code >= 0xA0 && code <= 0xFF)
            rtf += "\\'" + QByteArray::number(code, 16).rightJustified(2, '0');
        else if (code >= 0x80)
            rtf += "\\u" + QByteArray::number(static_cast<short>(code)) + '?';
        else
            rtf += static_cast<char>(code);
    }
    return rtf;
}

// Uses the same precedence as CssAlign: centre, then right, else left.
QByteArray RtfAlign(Qt::Alignment align)
{
    if (align & Qt::AlignHCenter)
        return "\\qc";
    return align & Qt::AlignRight ? "\\qr" : "\\ql";
}

// One object's paragraph content, its alignment included.
QByteArray RtfObject(const TPageItem& item, double pageWidth)
{
    if (item.IsPicture)
    {
        const QRectF box = item.PictureBox();
        // The template stores no alignment for pictures, so it is taken from the box centre
        // against the paper centre. Within 1 mm counts as centred: on 210 mm paper, a centre at
        // 104.6 gives −0.4 (centred) and one at 150 gives +45 (right).
        const double middle = box.center().x() - pageWidth / 2;
        const Qt::Alignment align = std::abs(middle) < 1 ? Qt::AlignHCenter
                                    : middle > 0         ? Qt::AlignRight
                                                         : Qt::AlignLeft;
        QByteArray hex = PngData(item.Picture).toHex();
        // The hex data is broken into lines of 128 characters. Each inserted newline shifts the
        // rest by one, so the next break goes 129 further on.
        for (qsizetype at = 128; at < hex.size(); at += 129)
            hex.insert(at, '\n');
        // picw and pich give the picture's pixel size, while picwgoal and pichgoal give the size
        // on paper in twips.
        return RtfAlign(align) + "{\\pict\\pngblip\\picw" +
               QByteArray::number(item.Picture.width()) + "\\pich" +
               QByteArray::number(item.Picture.height()) + "\\picwgoal" +
               QByteArray::number(Twips(box.width())) + "\\pichgoal" +
               QByteArray::number(Twips(box.height())) + "\n" + hex + "}";
    }
    // Exact line spacing keeps the lines at the printed report's pitch.
    const int lines = static_cast<int>(item.Text.count(QLatin1Char('\n'))) + 1;
    return RtfAlign(item.TextAlign) + "\\sl-" +
           QByteArray::number(Twips(item.Box.height() / lines)) + "\\slmult0\\f0\\fs" +
           QByteArray::number(std::lround(item.Font.pointSizeF() * 2)) +
           (item.Font.bold() ? "\\b " : "\\b0 ") + RtfText(item.Text);
}

// The page's objects in rows, top to bottom: a row is an object and those that begin beside it.
std::vector<std::vector<TPageItem>> PageRows(std::vector<TPageItem> items)
{
    // Takes the items by value so they can be moved into rows. The stable sort keeps the printing
    // order for equal tops. An item joins the current row when its top lies above the bottom of
    // the row's first item: after an item at 10..15 mm, one at 12 joins and one at 15 starts a new
    // row.
    std::stable_sort(items.begin(), items.end(),
                     [](const TPageItem& a, const TPageItem& b)
                     { return a.Box.top() < b.Box.top(); });
    std::vector<std::vector<TPageItem>> rows;
    for (TPageItem& item : items)
    {
        if (rows.empty() || item.Box.top() >= rows.back().front().Box.bottom())
            rows.emplace_back();
        rows.back().push_back(std::move(item));
    }
    return rows;
}

QByteArray RtfDocument(const TReport& report)
{
    const TReportTemplate& layout = report.Template();
    const QSizeF paper = layout.PageSize;
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0\\fswiss Arial;}}\n";
    // Paper and margins are written in twips; table positions below are measured from the left
    // margin.
    rtf += "\\paperw" + QByteArray::number(Twips(paper.width())) + "\\paperh" +
           QByteArray::number(Twips(paper.height())) + "\\margl" +
           QByteArray::number(Twips(layout.Margins.left())) + "\\margr" +
           QByteArray::number(Twips(layout.Margins.right())) + "\\margt" +
           QByteArray::number(Twips(layout.Margins.top())) + "\\margb" +
           QByteArray::number(Twips(layout.Margins.bottom())) + "\n";
    for (int page = 0; page < report.PageCount(); ++page)
    {
        if (page > 0)
            rtf += "\\page\n";
        // bottom follows the previous row's bottom, starting at the top margin, so each row's
        // space before is the gap above it; overlaps are clamped to 0.
        double bottom = layout.Margins.top();
        for (const std::vector<TPageItem>& row : PageRows(report.PageItems(page)))
        {
            // The first item has the row's smallest top, since the items were sorted by top.
            double top = row.front().Box.top();
            double rowBottom = 0;
            for (const TPageItem& item : row)
                rowBottom = std::max(rowBottom, item.Box.bottom());
            const QByteArray spaceBefore =
                "\\sb" + QByteArray::number(Twips(std::max(0.0, top - bottom)));
            bottom = rowBottom;
            // A single object becomes a plain paragraph. Several become one table row, preceded by
            // a nearly empty paragraph that carries the space before, with an exact row height
            // equal to the row's height.
            if (row.size() == 1)
            {
                rtf += "\\pard\\plain" + spaceBefore + RtfObject(row.front(), paper.width()) +
                       "\\par\n";
                continue;
            }
            // Side by side: one borderless table row, a cell from each object's left edge.
            rtf += "\\pard\\plain" + spaceBefore + "\\sl0\\fs2\\par\n\\trowd\\trgaph0\\trleft" +
                   QByteArray::number(Twips(row.front().Box.left() - layout.Margins.left())) +
                   "\\trrh-" + QByteArray::number(Twips(rowBottom - top));
            // Cells are sorted left to right. Each cell ends where the next one begins, and the
            // last ends at its own right edge, measured from the margin: with a 20 mm margin and
            // objects at 20..100 and 110..170, the cells end at 90 mm (5102 twips) and 150 mm
            // (8504 twips).
            std::vector<TPageItem> cells = row;
            std::sort(cells.begin(), cells.end(),
                      [](const TPageItem& a, const TPageItem& b)
                      { return a.Box.left() < b.Box.left(); });
            for (std::size_t i = 0; i < cells.size(); ++i)
            {
                const double right =
                    i + 1 < cells.size() ? cells[i + 1].Box.left() : cells[i].Box.right();
                rtf += "\\cellx" + QByteArray::number(Twips(right - layout.Margins.left()));
            }
            rtf += "\n";
            // Each cell's paragraph is marked as inside the table and closed with \cell.
            for (const TPageItem& cell : cells)
                rtf += "\\pard\\plain\\intbl" + RtfObject(cell, paper.width()) + "\\cell\n";
            rtf += "\\row\n";
        }
    }
    rtf += "}\n";
    return rtf;
}

// ---- PDF and page pictures --------------------------------------------------------------------

bool ExportPdf(const TReport& report, const QString& path, QString* error)
{
    // Writes to a temporary file that replaces the target only on commit; returning early without
    // commit leaves the target untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Failed(file, error);
    bool painted = false;
    {
        // The writer lives in its own block, so it is gone before the file is committed or
        // discarded.
        QPdfWriter writer(&file);
        // The PDF title is the file name without its last extension: "partie.pdf" gives "partie".
        writer.setTitle(QFileInfo(path).completeBaseName());
        report.PreparePageLayout(writer);
        painted = report.Print(writer);
    }
    if (!painted)
    {
        if (error != nullptr)
            *error = QStringLiteral("Die Seiten können nicht gezeichnet werden.");
        return false;
    }
    // A failed commit reports the file's error and returns false.
    return file.commit() || Failed(file, error);
}

// All pages are written before any file replaces its old one, and the files of this export that
// already replaced theirs go again when a later one fails.
bool ExportPictures(const TReport& report, const char* format, const QString& path, QString* error)
{
    // Every page is rendered at ExportPictureDotsPerInch and written to its own save file. An
    // early return destroys all of them uncommitted, so no target changes. Commits happen only
    // after all pages are written, in page order, and when one fails the files already committed
    // are deleted.
    std::vector<std::unique_ptr<QSaveFile>> files;
    for (int page = 0; page < report.PageCount(); ++page)
    {
        auto& file = files.emplace_back(std::make_unique<QSaveFile>(ExportPagePath(path, page)));
        if (!file->open(QIODevice::WriteOnly))
            return Failed(*file, error);
        const QImage image = report.PageImage(page, ExportPictureDotsPerInch);
        if (!image.save(file.get(), format, JpegQuality))
            return Failed(*file, error);
    }
    for (std::size_t i = 0; i < files.size(); ++i)
    {
        if (files[i]->commit())
            continue;
        Failed(*files[i], error);
        for (std::size_t written = 0; written < i; ++written)
            QFile::remove(files[written]->fileName());
        return false;
    }
    return true;
}

// Each format's extension and German description, in the order of TExportFormat.
struct TFormatNames
{
    const char* Extension;
    const char* Description;
};
// Indexed by the enum's value, so its order must follow TExportFormat.
constexpr std::array<TFormatNames, ExportFormats.size()> FormatNames = {{
    {"pdf", "PDF-Datei"},
    {"html", "HTML-Datei"},
    {"rtf", "RTF-Datei"},
    {"bmp", "BMP-Bilder"},
    {"jpg", "JPEG-Bilder"},
}};
} // namespace

QString ExportExtension(TExportFormat format)
{
    return QString::fromLatin1(FormatNames[static_cast<std::size_t>(format)].Extension);
}

QString ExportDescription(TExportFormat format)
{
    return QString::fromLatin1(FormatNames[static_cast<std::size_t>(format)].Description);
}

// Page 0 keeps the path. Page 2 of "C:/x/partie.jpg" becomes "C:/x/partie_3.jpg", and inner dots
// stay: "a.b.jpg" becomes "a.b_3.jpg". A name without a suffix just gets "_3".
QString ExportPagePath(const QString& path, int page)
{
    if (page == 0)
        return path;
    const QFileInfo file(path);
    const QString suffix = file.suffix();
    const QString name = QStringLiteral("%1_%2").arg(file.completeBaseName()).arg(page + 1);
    return file.dir().filePath(suffix.isEmpty() ? name : name + QLatin1Char('.') + suffix);
}

bool ExportReport(const TReport& report, TExportFormat format, const QString& path, QString* error)
{
    switch (format)
    {
    case TExportFormat::Pdf:
        return ExportPdf(report, path, error);
    case TExportFormat::Html:
        return WriteFileBytes(path, HtmlDocument(report, QFileInfo(path).completeBaseName()),
                              error);
    case TExportFormat::Rtf:
        return WriteFileBytes(path, RtfDocument(report), error);
    case TExportFormat::Bmp:
        return ExportPictures(report, "BMP", path, error);
    case TExportFormat::Jpeg:
        // JPEG leaves the switch instead of returning inside it, so every value, including one
        // outside the enum, reaches the final return.
        break;
    }
    return ExportPictures(report, "JPEG", path, error);
}
