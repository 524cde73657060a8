/*
 * Lays out and draws a report built from a template, applying the run-time texts and pictures to
 * the template's objects by name. PageItems places the title on the first page only, then that
 * page's share of data lines with one data band each, then the footer at the bottom margin, with
 * every box in millimetres from the page corner. PaintPage turns those boxes into device dots
 * using the painter's device resolution, and Print and PageImage drive it for paged devices and
 * for images. Text is expanded with bracketed variables each time a page is laid out; no layout is
 * kept between calls.
 */
#include "records/widgets/Report.h"

#include <cmath>

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>

namespace
{
// Templates measure in millimetres while device resolutions come in dots per inch.
constexpr double MillimetresPerInch = 25.4;
} // namespace

// Fits the picture into Box keeping its proportions: a 400 × 200 picture in a 100 × 100 mm box
// becomes 100 × 50 mm, and centring moves it down 25 mm.
QRectF TPageItem::PictureBox() const
{
    QRectF placed(QPointF(), QSizeF(Picture.size()).scaled(Box.size(), Qt::KeepAspectRatio));
    placed.moveCenter(Box.center());
    return placed;
}

TReport::TReport(TReportTemplate layout)
    : m_template(std::move(layout))
{
}

void TReport::SetText(const QString& objectName, const QString& text)
{
    // A second call for the same name replaces the earlier text; names are matched exactly, with
    // case.
    m_texts[objectName] = text;
}

void TReport::SetPicture(const QString& objectName, const QImage& picture)
{
    m_pictures[objectName] = picture;
}

std::optional<QString> TReport::frxReportGetValue(const QString& name, int record) const
{
    // Title and footer are placed with record −1, so "[element]" in them finds no value and stays
    // as written.
    if (name.compare(QLatin1String("element"), Qt::CaseInsensitive) != 0 || record < 0 ||
        record >= m_lines.size())
        return std::nullopt;
    return m_lines.at(record);
}

// "[Page#]" is the page number; other names go to the report's values, and a name without a
// value stays as it is written.
QString TReport::Expand(const QString& text, int record, int page) const
{
    // Matches a bracketed name that holds no brackets itself, such as "[Page#]"; group 1 is the
    // name. The expression is static, so it is compiled only once.
    static const QRegularExpression variable(QStringLiteral("\\[([^\\[\\]]+)\\]"));
    QString expanded;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : variable.globalMatch(text))
    {
        const QString name = match.captured(1);
        std::optional<QString> value = frxReportGetValue(name, record);
        // Page# is tested after the lookup so it overrides any value; pages count from 0 inside,
        // so page 0 prints as 1.
        if (name.compare(QLatin1String("Page#"), Qt::CaseInsensitive) == 0)
            value = QString::number(page + 1);
        // Copies the text between the previous match and this one, then the value or the whole
        // match: "Seite [Page#] [x]" on page 0 becomes "Seite 1 [x]".
        expanded += text.mid(copied, match.capturedStart() - copied);
        expanded += value.value_or(match.captured());
        copied = match.capturedEnd();
    }
    return expanded + text.mid(copied);
}

int TReport::PageCount() const
{
    // Lines beyond the first page, rounded up into later pages: 50 lines with 20 on the first page
    // and 25 on later ones leave 30, giving 1 + (30 + 24) / 25 = 3 pages. With no lines there is
    // still one page. The division relies on a positive LinesOnLaterPages.
    const int rest = static_cast<int>(m_lines.size()) - m_template.LinesOnFirstPage();
    if (rest <= 0)
        return 1;
    const int later = m_template.LinesOnLaterPages();
    return 1 + (rest + later - 1) / later;
}

void TReport::PlaceBand(const TReportBand& band, double top, int record, int page,
                        std::vector<TPageItem>& items) const
{
    // Object boxes are relative to the band, so they are shifted by the left margin and the band's
    // top. A centred anchor overrides x: with a 20 mm margin, a 170 mm band and a 50 mm object,
    // left becomes 20 + 60 = 80.
    const double left = m_template.Margins.left();
    const double width = m_template.BandWidth();
    for (const TReportObject& object : band.Objects)
    {
        TPageItem item;
        item.IsPicture = object.IsPicture;
        item.Box = object.Box.translated(left, top);
        if (object.Anchor == Qt::AlignHCenter)
            item.Box.moveLeft(left + (width - object.Box.width()) / 2);
        else if (object.Anchor == Qt::AlignRight)
            item.Box.moveLeft(left + width - object.Box.width());
        if (object.IsPicture)
        {
            const auto set = m_pictures.find(object.Name);
            item.Picture = set != m_pictures.end() ? set->second : object.Picture;
            // A picture object with neither a run-time nor a template picture produces no item at
            // all.
            if (item.Picture.isNull())
                continue;
        }
        else
        {
            const auto set = m_texts.find(object.Name);
            // Run-time texts are expanded too, so they may hold variables.
            item.Text = Expand(set != m_texts.end() ? set->second : object.Text, record, page);
            item.Font = object.Font;
            item.TextAlign = object.TextAlign;
        }
        items.push_back(std::move(item));
    }
}

std::vector<TPageItem> TReport::PageItems(int page) const
{
    std::vector<TPageItem> items;
    // Layout runs downward from the top margin; the title appears only on page 0.
    double top = m_template.Margins.top();
    int first = 0;
    int count = m_template.LinesOnFirstPage();
    if (page == 0)
    {
        if (const TReportBand* title = m_template.Band(TBandKind::Title))
        {
            PlaceBand(*title, top, -1, page, items);
            top += title->Height;
        }
    }
    else
    {
        // With 20 lines on the first page and 25 on later ones, page 2 starts at record 20 + 25 =
        // 45.
        first = count + (page - 1) * m_template.LinesOnLaterPages();
        count = m_template.LinesOnLaterPages();
    }
    // The template must contain a data band, since it is used without a check.
    const TReportBand& data = *m_template.Band(TBandKind::Data);
    // The last page stops at the final line instead of taking a full share.
    const int end = std::min(first + count, static_cast<int>(m_lines.size()));
    for (int record = first; record < end; ++record)
    {
        PlaceBand(data, top, record, page, items);
        top += data.Height;
    }
    if (const TReportBand* footer = m_template.Band(TBandKind::Footer))
    {
        // The footer sits at the bottom margin whatever the number of lines, so it is in the same
        // place on every page.
        const double footerTop =
            m_template.PageSize.height() - m_template.Margins.bottom() - footer->Height;
        PlaceBand(*footer, footerTop, -1, page, items);
    }
    return items;
}

// Texts in PageItems order (title, lines, footer); pictures are skipped.
QStringList TReport::PageTexts(int page) const
{
    QStringList texts;
    for (const TPageItem& item : PageItems(page))
    {
        if (!item.IsPicture)
            texts << item.Text;
    }
    return texts;
}

void TReport::PreparePageLayout(QPagedPaintDevice& device) const
{
    const QSizeF size = m_template.PageSize;
    // The page size is given in millimetres and the orientation follows its proportions. No device
    // margins are set, so the painter's origin is the paper corner and the template's margins are
    // the only ones.
    device.setPageLayout(
        QPageLayout(QPageSize(size, QPageSize::Millimeter),
                    size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait,
                    QMarginsF(), QPageLayout::Millimeter));
}

void TReport::PaintPage(QPainter& painter, int page) const
{
    const QPaintDevice& device = *painter.device();
    // Dots per millimetre from the device's logical resolution: 300 dpi gives about 11.81.
    const double dotsX = device.logicalDpiX() / MillimetresPerInch;
    const double dotsY = device.logicalDpiY() / MillimetresPerInch;
    const auto onDevice = [dotsX, dotsY](const QRectF& box)
    { return QRectF(box.x() * dotsX, box.y() * dotsY, box.width() * dotsX, box.height() * dotsY); };
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The board picture keeps its exact squares in a PDF instead of a lossy copy.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setPen(Qt::black);
    for (const TPageItem& item : PageItems(page))
    {
        if (item.IsPicture)
        {
            painter.drawImage(onDevice(item.PictureBox()), item.Picture);
            continue;
        }
        // The title's CRLF breaks become single newlines, so each break yields one line.
        QString text = item.Text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        painter.setFont(item.Font);
        // Text starts at the top of its box and may run past it instead of being cut off.
        painter.drawText(onDevice(item.Box), item.TextAlign | Qt::AlignTop | Qt::TextDontClip,
                         text);
    }
    painter.restore();
}

bool TReport::Print(QPagedPaintDevice& device) const
{
    QPainter painter;
    // When the painter cannot start on the device, nothing is drawn and false is returned.
    if (!painter.begin(&device))
        return false;
    for (int page = 0; page < PageCount(); ++page)
    {
        // A new page is started before every page except the first, which the device already
        // holds.
        if (page > 0 && !device.newPage())
            return false;
        PaintPage(painter, page);
    }
    return painter.end();
}

QImage TReport::PageImage(int page, int dotsPerInch) const
{
    // Image size follows from the page size: 210 mm at 150 dpi is 210 × 5.906 ≈ 1240 pixels.
    const double dots = dotsPerInch / MillimetresPerInch;
    QImage image(static_cast<int>(std::lround(m_template.PageSize.width() * dots)),
                 static_cast<int>(std::lround(m_template.PageSize.height() * dots)),
                 QImage::Format_RGB32);
    // The resolution is stored on the image before painting because PaintPage scales by the
    // device's logical dpi: 5.906 × 1000 rounds to 5906 dots per metre, which reads back as 150
    // dpi.
    const int dotsPerMetre = static_cast<int>(std::lround(dots * 1000));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // The RGB32 image has no alpha channel, so it is filled white before the page is drawn on it.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPage(painter, page);
    return image;
}
