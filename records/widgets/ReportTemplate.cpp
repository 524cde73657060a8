/*
 * Turns the JSON text of a report template into a TReportTemplate and answers layout questions
 * about it. A one-off reader walks the document from page and margins through the bands to their
 * objects. It records only the first fault but goes on reading, so a faulty template comes back as
 * no template with a single German reason. Lengths are millimetres, except that a picture sized
 * only in pixels is converted at 96 pixels per inch. After reading, the template must have a data
 * band and room for at least one data line on every page. The line counts come from the height
 * left between the title band or top margin and the footer.
 */
#include "records/widgets/ReportTemplate.h"

#include "widgets/MascotPictures.h"

#include <cmath>
#include <stdexcept>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

// The report's resources live in this static library.
static void RegisterReportResources()
{
    // A function-local static is initialised exactly once, so repeated Parse and BuiltIn calls
    // register the resources only on the first call.
    static const bool registered = []
    {
        Q_INIT_RESOURCE(report);
        // Templates draw the owl from the program's resources.
        RegisterMascotResources();
        return true;
    }();
    (void)registered;
}

namespace
{
// A screen pixel of the templates' "pixels" sizes, in millimetres.
constexpr double MillimetresPerPixel = 25.4 / 96.0;
// Lengths are decimals; a band that fits exactly must not be lost to rounding.
constexpr double Tolerance = 1e-6;

// Reading one template; the first fault ends it with its German description.
class TTemplateReader
{
public:
    // Only m_error decides the outcome: any fault during parsing or reading turns the result into
    // nullopt, and the caller's string is written only then and only when one was passed.
    std::optional<TReportTemplate> Read(const QByteArray& json, QString* error)
    {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
        if (parseError.error != QJsonParseError::NoError)
            Fail(QStringLiteral("Ungültiges JSON bei Zeichen %1: %2")
                     .arg(parseError.offset)
                     .arg(parseError.errorString()));
        else if (!document.isObject())
            Fail(QStringLiteral("Die Vorlage ist kein JSON-Objekt."));
        else
            ReadTemplate(document.object());
        if (!m_error.isEmpty())
        {
            if (error != nullptr)
                *error = m_error;
            return std::nullopt;
        }
        return m_template;
    }

private:
    // Keeps the first reason only, so later faults that follow from it, such as lengths missing
    // under an absent object, do not hide it.
    void Fail(const QString& reason)
    {
        if (m_error.isEmpty())
            m_error = reason;
    }

    double Length(const QJsonObject& object, const QString& key, const QString& where)
    {
        const QJsonValue value = object.value(key);
        // A missing or non-numeric key fails as well as a negative one, so every length read this
        // way is required; the value returned after a failure does not matter because the template
        // is then discarded.
        if (!value.isDouble() || value.toDouble() < 0)
            Fail(QStringLiteral("%1: \"%2\" muss eine Zahl ab 0 sein.").arg(where, key));
        return value.toDouble();
    }

    Qt::Alignment Alignment(const QJsonObject& object, const QString& key, const QString& where)
    {
        // An absent key counts as "left"; any other text, including a different case such as
        // "Left", fails.
        const QString name = object.value(key).toString(QStringLiteral("left"));
        if (name == QLatin1String("left"))
            return Qt::AlignLeft;
        if (name == QLatin1String("center"))
            return Qt::AlignHCenter;
        if (name == QLatin1String("right"))
            return Qt::AlignRight;
        Fail(QStringLiteral("%1: \"%2\" kennt nur left, center und right.").arg(where, key));
        return Qt::AlignLeft;
    }

    void ReadTemplate(const QJsonObject& root)
    {
        // A missing "page" or "margins" object reads as empty, so its lengths fail as missing
        // rather than taking the defaults declared in TReportTemplate.
        const QJsonObject page = root.value(QStringLiteral("page")).toObject();
        const QString pageName = QStringLiteral("Seite");
        m_template.PageSize = QSizeF(Length(page, QStringLiteral("width"), pageName),
                                     Length(page, QStringLiteral("height"), pageName));
        const QJsonObject margins = page.value(QStringLiteral("margins")).toObject();
        const QString marginName = QStringLiteral("Ränder");
        m_template.Margins = QMarginsF(Length(margins, QStringLiteral("left"), marginName),
                                       Length(margins, QStringLiteral("top"), marginName),
                                       Length(margins, QStringLiteral("right"), marginName),
                                       Length(margins, QStringLiteral("bottom"), marginName));
        for (const QJsonValue band : root.value(QStringLiteral("bands")).toArray())
            ReadBand(band.toObject());
        // Stops after any band or object fault, so the line counts below never divide by a data
        // band height already rejected as 0.
        if (!m_error.isEmpty())
            return;
        // The data band is checked first because the line counts in the next branch dereference
        // it.
        if (m_template.Band(TBandKind::Data) == nullptr)
            Fail(QStringLiteral("Die Vorlage braucht ein Datenband (\"kind\": \"data\")."));
        else if (m_template.BandWidth() <= 0 || m_template.LinesOnFirstPage() < 1 ||
                 m_template.LinesOnLaterPages() < 1)
            Fail(QStringLiteral("Die Bänder passen nicht auf die Seite."));
    }

    void ReadBand(const QJsonObject& object)
    {
        TReportBand band;
        band.Name = object.value(QStringLiteral("name")).toString();
        const QString where = QStringLiteral("Band \"%1\"").arg(band.Name);
        const QString kind = object.value(QStringLiteral("kind")).toString();
        // An unknown or missing kind fails and leaves the band with the default Data kind; the
        // template is rejected either way.
        if (kind == QLatin1String("title"))
            band.Kind = TBandKind::Title;
        else if (kind == QLatin1String("data"))
            band.Kind = TBandKind::Data;
        else if (kind == QLatin1String("footer"))
            band.Kind = TBandKind::Footer;
        else
            Fail(QStringLiteral("%1: \"kind\" kennt nur title, data und footer.").arg(where));
        // Checked before this band is added, so the second band of any kind is rejected.
        if (m_template.Band(band.Kind) != nullptr)
            Fail(QStringLiteral("%1: Jede Bandart gibt es nur einmal.").arg(where));
        band.Height = Length(object, QStringLiteral("height"), where);
        // A data band 0 high would fit no lines and make the line count divide by zero; title and
        // footer bands may be 0 high.
        if (band.Kind == TBandKind::Data && band.Height <= 0)
            Fail(QStringLiteral("%1: Ein Datenband braucht eine Höhe.").arg(where));
        for (const QJsonValue item : object.value(QStringLiteral("objects")).toArray())
            band.Objects.push_back(ReadObject(item.toObject()));
        m_template.Bands.push_back(std::move(band));
    }

    TReportObject ReadObject(const QJsonObject& object)
    {
        TReportObject item;
        item.Name = object.value(QStringLiteral("name")).toString();
        const QString where = QStringLiteral("Objekt \"%1\"").arg(item.Name);
        const QString kind = object.value(QStringLiteral("kind")).toString();
        if (kind != QLatin1String("text") && kind != QLatin1String("picture"))
            Fail(QStringLiteral("%1: \"kind\" kennt nur text und picture.").arg(where));
        item.IsPicture = kind == QLatin1String("picture");
        item.Anchor = Alignment(object, QStringLiteral("anchor"), where);
        // The "left" of a centred or right-anchored object is neither read nor required and stays
        // 0.
        const double left =
            item.Anchor == Qt::AlignLeft ? Length(object, QStringLiteral("left"), where) : 0;
        const double top = Length(object, QStringLiteral("top"), where);
        if (item.IsPicture)
            ReadPicture(object, where, item);
        else
            ReadText(object, where, item);
        // Width and height are both required when either is given or when there is no template
        // picture (texts, run-time pictures, empty sources). Only a loaded picture without either
        // uses its pixel size, e.g. 55 by 55 pixels gives about 14.55 mm square.
        const bool sized = object.contains(QStringLiteral("width")) ||
                           object.contains(QStringLiteral("height")) || item.Picture.isNull();
        const QSizeF size = sized ? QSizeF(Length(object, QStringLiteral("width"), where),
                                           Length(object, QStringLiteral("height"), where))
                                  : QSizeF(item.Picture.size()) * MillimetresPerPixel;
        item.Box = QRectF(QPointF(left, top), size);
        return item;
    }

    void ReadText(const QJsonObject& object, const QString& where, TReportObject& item)
    {
        item.Text = object.value(QStringLiteral("text")).toString();
        item.TextAlign = Alignment(object, QStringLiteral("textAlign"), where);
        const QJsonObject font = object.value(QStringLiteral("font")).toObject();
        // With the font object or its keys absent, the family is Arial, the size 10 points and
        // bold off.
        item.Font = QFont(font.value(QStringLiteral("family")).toString(QStringLiteral("Arial")));
        const double size = font.value(QStringLiteral("size")).toDouble(10);
        if (size <= 0)
            Fail(QStringLiteral("%1: Die Schriftgröße muss über 0 liegen.").arg(where));
        else
            item.Font.setPointSizeF(size);
        item.Font.setBold(font.value(QStringLiteral("bold")).toBool());
    }

    // A picture from a file or resource, drawn centred on white at its pixel size.
    void ReadPicture(const QJsonObject& object, const QString& where, TReportObject& item)
    {
        const QString source = object.value(QStringLiteral("source")).toString();
        // An empty source means the picture is set at run time: Picture stays null and the object
        // must carry its own width and height.
        if (source.isEmpty())
            return;
        const QImage picture(source);
        const QJsonObject pixels = object.value(QStringLiteral("pixels")).toObject();
        // Each "pixels" side defaults to the image's own, so without them the picture keeps its
        // native size.
        const QSize size(pixels.value(QStringLiteral("width")).toInt(picture.width()),
                         pixels.value(QStringLiteral("height")).toInt(picture.height()));
        // A source that cannot be loaded gives a null 0 by 0 image, and an explicit 0 pixel side
        // gives an empty size; both fail here.
        if (picture.isNull() || size.isEmpty())
        {
            Fail(QStringLiteral("%1: Das Bild \"%2\" kann nicht geladen werden.")
                     .arg(where, source));
            return;
        }
        item.Picture = QImage(size, QImage::Format_RGB32);
        item.Picture.fill(Qt::white);
        QPainter painter(&item.Picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Scaled to fit inside the pixel box with its proportions kept, then centred, so an image
        // twice as wide as high in a 55 by 55 box fills the width and leaves white bands above and
        // below.
        QRectF placed(QPointF(), picture.size().scaled(size, Qt::KeepAspectRatio));
        placed.moveCenter(QRectF(item.Picture.rect()).center());
        painter.drawImage(placed, picture);
    }

    TReportTemplate m_template;
    QString m_error;
};
} // namespace

// Returns the first band of the kind in template order.
const TReportBand* TReportTemplate::Band(TBandKind kind) const
{
    for (const TReportBand& band : Bands)
    {
        if (band.Kind == kind)
            return &band;
    }
    return nullptr;
}

// Searches the bands in order and returns the first object with the name, so with a repeated name
// the earliest wins; null when none matches.
const TReportObject* TReportTemplate::FindObject(const QString& name) const
{
    for (const TReportBand& band : Bands)
    {
        for (const TReportObject& object : band.Objects)
        {
            if (object.Name == name)
                return &object;
        }
    }
    return nullptr;
}

double TReportTemplate::BandWidth() const
{
    // E.g. 210 mm wide with 10 mm margins leaves 190 mm for the bands.
    return PageSize.width() - Margins.left() - Margins.right();
}

int TReportTemplate::LinesBetween(double top) const
{
    const TReportBand* footer = Band(TBandKind::Footer);
    const double bottom =
        PageSize.height() - Margins.bottom() - (footer != nullptr ? footer->Height : 0);
    // Counts whole data lines from top down to the footer's top, or to the bottom margin without a
    // footer; a data band must exist. With a 297 mm page, 10 mm margins, a 10 mm footer and 5 mm
    // lines, bottom is 277. Below a 97 mm title the first page starts at 107 and holds
    // floor(170/5) = 34 lines; later pages start at 10 and hold 53. The tolerance keeps a quotient
    // like 33.9999999 counting as 34.
    return static_cast<int>(std::floor((bottom - top) / Band(TBandKind::Data)->Height + Tolerance));
}

int TReportTemplate::LinesOnFirstPage() const
{
    const TReportBand* title = Band(TBandKind::Title);
    return LinesBetween(Margins.top() + (title != nullptr ? title->Height : 0));
}

int TReportTemplate::LinesOnLaterPages() const
{
    return LinesBetween(Margins.top());
}

std::optional<TReportTemplate> TReportTemplate::Parse(const QByteArray& json, QString* error)
{
    // Registers first so that resource picture sources load while the template is read.
    RegisterReportResources();
    return TTemplateReader().Read(json, error);
}

TReportTemplate TReportTemplate::BuiltIn()
{
    RegisterReportResources();
    QFile file(QStringLiteral(":/report/REPORT"));
    QString error;
    std::optional<TReportTemplate> parsed;
    // If the resource cannot be opened, parsed and error both stay empty, so the exception below
    // has nothing after its prefix.
    if (file.open(QIODevice::ReadOnly))
        parsed = Parse(file.readAll(), &error);
    // The program's own template is part of the build; a broken one is a fault of the program.
    if (!parsed)
        throw std::runtime_error("Die eingebaute Report-Vorlage ist fehlerhaft: " +
                                 error.toStdString());
    return *parsed;
}
