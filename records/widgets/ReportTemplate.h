#pragma once
// The layout of a printed report: one page size with its margins and up to three bands (a title
// band on the first page, a data band repeated once per line, a page footer on every page), each
// holding text and picture objects. Templates are JSON files of our own; lengths are millimetres:
//
//   { "page": { "width": 210, "height": 297,
//               "margins": { "left": 10, "top": 10, "right": 10, "bottom": 10 } },
//     "bands": [ { "name": "…", "kind": "title" | "data" | "footer", "height": 97,
//                  "objects": [ { "name": "…", "kind": "text" | "picture",
//                                 "left": 1, "top": 1, "width": 173, "height": 13,
//                                 "anchor": "left" | "center" | "right",
//                                 "text": "Seite: [Page#]", "textAlign": "left" | …,
//                                 "font": { "family": "Arial", "size": 10, "bold": true },
//                                 "source": ":/…", "pixels": { "width": 55, "height": 55 } } ] } ]
//                                 }
//
// An anchor other than "left" places the object at the band's centre or right edge instead of at
// "left". A text's "[name]" parts are filled in while printing. A picture either comes with the
// template ("source", drawn on white at its "pixels" size; without a width and height it is that
// many screen pixels of 1/96 inch) or is set at run time.
#include <optional>
#include <vector>

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>

enum class TBandKind : unsigned char
{
    Title,
    Data,
    Footer
};

struct TReportObject
{
    QString Name;
    bool IsPicture = false;
    // Relative to its band; for a centred or right-anchored object only the size and top count.
    QRectF Box;
    Qt::Alignment Anchor = Qt::AlignLeft;
    QString Text;
    QFont Font;
    Qt::Alignment TextAlign = Qt::AlignLeft;
    // The template's own picture; null for one set at run time.
    QImage Picture;
};

struct TReportBand
{
    QString Name;
    TBandKind Kind = TBandKind::Data;
    double Height = 0;
    std::vector<TReportObject> Objects;
};

class TReportTemplate
{
public:
    QSizeF PageSize{210, 297};
    QMarginsF Margins{10, 10, 10, 10};
    std::vector<TReportBand> Bands;

    // The band of the kind; none when the template has no such band.
    const TReportBand* Band(TBandKind kind) const;
    const TReportObject* FindObject(const QString& name) const;
    // The page's printable width between the margins.
    double BandWidth() const;
    // How many data lines fit on the first page and on each later one.
    int LinesOnFirstPage() const;
    int LinesOnLaterPages() const;

    // The template of the text; none, with the reason in German, when it is no usable template.
    static std::optional<TReportTemplate> Parse(const QByteArray& json, QString* error);
    // The program's own template (":/report/REPORT").
    static TReportTemplate BuiltIn();

private:
    int LinesBetween(double top) const;
};
