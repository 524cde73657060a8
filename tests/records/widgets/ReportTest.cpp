// The report's pages as a PDF reader sees them: how the lines are spread over the pages, the
// title and the page numbers, the board picture of the moment, and what a template may say.
#include "ReportFiles.h"
#include "board/ChessBrd.h"
#include "chess/Square.h"
#include "records/widgets/ReportExport.h"
#include "records/widgets/ReportOfGame.h"

#include <QTest>

namespace
{
// Each row gives a test name, a line count and the number of PDF pages expected.
struct TPagingRow
{
    const char* Name;
    int Lines;
    int Pages;
};

class ReportPaging : public testing::TestWithParam<TPagingRow>
{
};

TEST_P(ReportPaging, EveryLineOnceInOrderOnItsPage)
{
    const TPagingRow row = GetParam();
    const TReport report = SampleReport(row.Lines);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    QString error;
    ASSERT_TRUE(ExportReport(report, TExportFormat::Pdf, path, &error)) << error.toStdString();

    // The pages are read back as a PDF tool sees them, split at form feeds.
    const QStringList pages = PdfPages(path);
    ASSERT_EQ(pages.size(), row.Pages);
    const QStringList lines = SampleLines(row.Lines);
    int next = 0;
    for (int page = 0; page < pages.size(); ++page)
    {
        const QString& text = pages[page];
        // The first page holds 43 lines because the title takes room there; later pages hold 67.
        const int capacity = page == 0 ? 43 : 67;
        const int first = next;
        qsizetype at = 0;
        // The search position only moves forward, so every line must stand after the one before
        // it.
        for (int i = 0; i < capacity && next < lines.size(); ++i, ++next)
        {
            const qsizetype found = text.indexOf(lines[next], at);
            ASSERT_GE(found, at) << "line " << next + 1 << " not in order on page " << page + 1;
            at = found + lines[next].size();
        }
        // Each sample line holds "Zeile " once, so this count rules out repeated lines and lines
        // belonging to another page.
        EXPECT_EQ(text.count(QStringLiteral("Zeile ")), next - first) << "page " << page + 1;
        EXPECT_TRUE(text.trimmed().endsWith(QStringLiteral("Seite: %1").arg(page + 1)))
            << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("Spielverlauf vom 24.12.26, 18:00")), page == 0);
    }
    // Every line must have been placed on some page.
    EXPECT_EQ(next, lines.size());
}

// The rows test the edges: 43 lines fill page 1 and 44 spill over; 110 is 43 + 67 and fills page
// 2, while 111 needs a third.
const TPagingRow PagingRows[] = {
    {"one_line", 1, 1},
    {"first_page_full", 43, 1},
    {"one_line_more_than_the_first_page", 44, 2},
    {"second_page_full", 110, 2},
    {"one_line_more_than_two_pages", 111, 3},
};

INSTANTIATE_TEST_SUITE_P(Lines, ReportPaging, testing::ValuesIn(PagingRows),
                         [](const auto& row) { return std::string(row.param.Name); });

// A one-band template that prints its texts, to see what a template's words become.
QByteArray LineTemplate(const QString& text)
{
    // The page is 50 high with margins of 5 at top and bottom, so a data band of height 10 fits 40
    // / 10 = 4 times. The text is inserted into the JSON unescaped, so it must not hold quotes or
    // backslashes.
    return QStringLiteral(R"({ "page": { "width": 100, "height": 50,
        "margins": { "left": 5, "top": 5, "right": 5, "bottom": 5 } },
      "bands": [ { "name": "Daten", "kind": "data", "height": 10, "objects": [
        { "name": "Zeile", "kind": "text", "left": 0, "top": 0, "width": 90, "height": 10,
          "text": "%1" } ] } ] })")
        .arg(text)
        .toUtf8();
}

TEST(ReportTexts, VariablesAreFilledAndUnknownOnesKept)
{
    QString error;
    const auto layout =
        TReportTemplate::Parse(LineTemplate(QStringLiteral("[ELEMENT] S.[Page#] [Datum]")), &error);
    ASSERT_TRUE(layout) << error.toStdString();
    TReport report(*layout);
    report.SetLines({QStringLiteral("1. E2-E4"), QStringLiteral("1. E7-E5")});
    EXPECT_EQ(layout->LinesOnFirstPage(), 4);
    // [ELEMENT] becomes each line and [Page#] the page number, while the unknown [Datum] is
    // printed as it stands.
    EXPECT_EQ(report.PageTexts(0), QStringList({QStringLiteral("1. E2-E4 S.1 [Datum]"),
                                                QStringLiteral("1. E7-E5 S.1 [Datum]")}));
}

struct TBrokenTemplate
{
    const char* Name;
    const char* Json;
};

class BrokenTemplates : public testing::TestWithParam<TBrokenTemplate>
{
};

TEST_P(BrokenTemplates, AreRefusedWithAReason)
{
    QString error;
    // A refused template gives no layout and must also fill in the reason.
    EXPECT_FALSE(TReportTemplate::Parse(GetParam().Json, &error));
    EXPECT_FALSE(error.isEmpty());
}

// The rows are: cut-off JSON, no data band, a data band of 60 on a 50-high page, a valid data band
// followed by an unknown kind, a picture source that cannot be loaded, and a negative margin.
const TBrokenTemplate BrokenRows[] = {
    {"not_json", R"({ "page": )"},
    {"no_data_band", R"({ "page": { "width": 210, "height": 297, "margins": {
        "left": 0, "top": 0, "right": 0, "bottom": 0 } }, "bands": [] })"},
    {"data_band_taller_than_the_page", R"({ "page": { "width": 100, "height": 50, "margins": {
        "left": 0, "top": 0, "right": 0, "bottom": 0 } },
        "bands": [ { "kind": "data", "height": 60 } ] })"},
    {"unknown_band_kind", R"({ "page": { "width": 100, "height": 50, "margins": {
        "left": 0, "top": 0, "right": 0, "bottom": 0 } },
        "bands": [ { "kind": "data", "height": 5 }, { "kind": "header", "height": 5 } ] })"},
    {"picture_that_cannot_be_loaded", R"({ "page": { "width": 100, "height": 50, "margins": {
        "left": 0, "top": 0, "right": 0, "bottom": 0 } },
        "bands": [ { "kind": "data", "height": 5, "objects": [ { "name": "Bild",
        "kind": "picture", "top": 0, "source": ":/gibt/es/nicht.png" } ] } ] })"},
    {"negative_length", R"({ "page": { "width": 100, "height": 50, "margins": {
        "left": 0, "top": -3, "right": 0, "bottom": 0 } },
        "bands": [ { "kind": "data", "height": 5 } ] })"},
};

INSTANTIATE_TEST_SUITE_P(Templates, BrokenTemplates, testing::ValuesIn(BrokenRows),
                         [](const auto& row) { return std::string(row.param.Name); });

// The colour in the middle of a square of a board picture.
QColor SquareCentre(const QImage& picture, const TChessBrd& board, Square square)
{
    // Uses the board widget's square rectangles on the picture, so the picture must match the
    // widget's size; this is checked before use.
    return picture.pixelColor(board.SquareRect(square).center());
}

TEST(GameReportPicture, ShowsTheBoardAtPrintingAndLeavesNoFile)
{
    QWidget window;
    auto* board = new TChessBrd(&window);
    board->SetAnimateMoves(false);
    board->resize(400, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage start = QImage(board->SaveBoardPicture());
    // Lists the temporary folder's "~*.BMP" files before export, so any file the report leaves
    // behind shows up afterwards.
    const QStringList before = QDir::temp().entryList({QStringLiteral("~*.BMP")}, QDir::Files);

    ASSERT_TRUE(board->PlayMove(Square::E2, Square::E4, false));
    // The report is built after the move, so its picture must show the board at that moment.
    const TReport report =
        ReportOfGame(QStringLiteral("Kopf"), {QStringLiteral("1. E2-E4")}, *board);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    // A null error pointer is accepted.
    ASSERT_TRUE(ExportReport(report, TExportFormat::Pdf, path, nullptr));

    EXPECT_EQ(QDir::temp().entryList({QStringLiteral("~*.BMP")}, QDir::Files), before);
    const std::vector<QImage> pictures = PdfPictures(path, folder);
    // The owl first, then the board.
    ASSERT_EQ(pictures.size(), 2U);
    const QImage& printed = pictures[1];
    ASSERT_EQ(printed.size(), start.size());
    // The pawn has left e2, so e2's centre no longer matches the start picture.
    EXPECT_NE(SquareCentre(printed, *board, Square::E2), SquareCentre(start, *board, Square::E2));
    // e2 and e4 are both light squares, so a white pawn on e4 shows the same centre colour that e2
    // had at the start.
    EXPECT_EQ(SquareCentre(printed, *board, Square::E4), SquareCentre(start, *board, Square::E2))
        << "the pawn stands on e4";
    // A1 is untouched by the move, so its centre matches the start picture.
    EXPECT_EQ(SquareCentre(printed, *board, Square::A1), SquareCentre(start, *board, Square::A1));
    EXPECT_TRUE(PdfPages(path).constFirst().contains(QStringLiteral("Kopf")));
}
} // namespace
