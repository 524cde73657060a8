#pragma once
// Exports of a report to files: PDF with its texts as text, HTML and RTF written page by page
// with the pictures inside, and page pictures as BMP or JPEG. Every file is written atomically;
// a failed export leaves none of its files behind. GUI thread only.
#include <array>

#include <QString>

class TReport;

enum class TExportFormat : unsigned char
{
    Pdf,
    Html,
    Rtf,
    Bmp,
    Jpeg
};

inline constexpr std::array<TExportFormat, 5> ExportFormats = {
    TExportFormat::Pdf, TExportFormat::Html, TExportFormat::Rtf, TExportFormat::Bmp,
    TExportFormat::Jpeg};

// The file name extension without the dot, "pdf" …
QString ExportExtension(TExportFormat format);
// What the format writes, in German: "PDF-Datei" …
QString ExportDescription(TExportFormat format);

// The resolution of the exported page pictures.
inline constexpr int ExportPictureDotsPerInch = 150;

// The file of page (0-based) of a picture export to path: page 1 under the name itself, page k
// under the name with "_k" before the extension.
QString ExportPagePath(const QString& path, int page);

// Writes the report to path in the format; false with the reason in error when it cannot.
bool ExportReport(const TReport& report, TExportFormat format, const QString& path, QString* error);
