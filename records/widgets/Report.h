#pragma once
// TReport: a report ready to print, from a template, the texts and pictures set at run time and
// the lines of its data band. It lays out its pages once per request and draws them with one
// painter on any paged device (preview, printer, PDF) or on page images, so every output shows
// the same pages. A data line is never split across pages. The report keeps copies of its
// content, so later changes of the game do not reach it.
//
// GUI thread only (fonts and painting).
#include "records/widgets/ReportTemplate.h"

#include <map>
#include <optional>
#include <vector>

#include <QImage>
#include <QStringList>

class QPagedPaintDevice;
class QPainter;

// One object placed on a page, its box in millimetres from the page's top left corner.
struct TPageItem
{
    bool IsPicture = false;
    QRectF Box;
    QString Text;
    QFont Font;
    Qt::Alignment TextAlign = Qt::AlignLeft;
    QImage Picture;

    // Where the picture is drawn: as large as fits, centred, its aspect kept.
    QRectF PictureBox() const;
};

class TReport
{
public:
    explicit TReport(TReportTemplate layout);

    const TReportTemplate& Template() const { return m_template; }
    void SetTemplate(TReportTemplate layout) { m_template = std::move(layout); }

    // Run-time content of the template's objects, kept by name.
    void SetText(const QString& objectName, const QString& text);
    void SetPicture(const QString& objectName, const QImage& picture);
    // The data band's records, one printed line each.
    void SetLines(const QStringList& lines) { m_lines = lines; }
    const QStringList& Lines() const { return m_lines; }

    // The value of a variable of the report's texts for the data record: "element" is the
    // record's line (the name compared without regard to case); none for other names.
    std::optional<QString> frxReportGetValue(const QString& name, int record) const;

    int PageCount() const;
    // The objects of page (0-based) in printing order: title, data lines, footer.
    std::vector<TPageItem> PageItems(int page) const;
    // The page's text lines, as the text exports and the search read them.
    QStringList PageTexts(int page) const;

    // Sets the device to the template's page with no margins of its own.
    void PreparePageLayout(QPagedPaintDevice& device) const;
    // Draws page (0-based) with its top left corner at the painter's origin.
    void PaintPage(QPainter& painter, int page) const;
    // Paints every page on the device, after PreparePageLayout; false when painting fails.
    bool Print(QPagedPaintDevice& device) const;
    // The page as a white picture of the resolution.
    QImage PageImage(int page, int dotsPerInch) const;

private:
    QString Expand(const QString& text, int record, int page) const;
    void PlaceBand(const TReportBand& band, double top, int record, int page,
                   std::vector<TPageItem>& items) const;

    TReportTemplate m_template;
    std::map<QString, QString> m_texts;
    std::map<QString, QImage> m_pictures;
    QStringList m_lines;
};
