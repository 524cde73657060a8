// The preview's paging and its search, which jumps to the next page holding a text.
#include "records/widgets/ReportPreview.h"

#include "ReportFiles.h"
#include "services/Form_Message.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QTest>
#include <QTimer>

namespace
{
TEST(ReportPreview, SearchJumpsToTheNextPageHoldingTheText)
{
    // Three pages: lines 1-43, 44-110 and 111-120.
    TReportPreview preview(SampleReport(120));
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    // Pages is a QPrintPreviewWidget, whose page numbers start at 1.
    ASSERT_EQ(preview.Pages->pageCount(), 3);
    EXPECT_EQ(preview.PageLabel->text(), QStringLiteral("Seite 1 von 3"));

    // Types the text and presses Return to search, then returns the page the preview shows.
    const auto find = [&preview](const QString& text)
    {
        preview.SearchText->setText(text);
        QTest::keyClick(preview.SearchText, Qt::Key_Return);
        return preview.Pages->currentPage();
    };
    EXPECT_EQ(find(QStringLiteral("zeile 115")), 3) << "letters compared without case";
    EXPECT_EQ(find(QStringLiteral("Zeile 050")), 2) << "from the first page again";
    EXPECT_EQ(find(QStringLiteral("Läufer")), 3) << "the next page that holds it";
    EXPECT_EQ(preview.PageLabel->text(), QStringLiteral("Seite 3 von 3"));

    QString notice;
    // A search that finds nothing opens a modal message window. This zero-delay timer runs once
    // that window's loop is running, reads the notice and closes the window so the key click can
    // return. If no modal window appears, notice stays empty and the check below fails.
    QTimer::singleShot(0, &preview,
                       [&notice]
                       {
                           auto* window =
                               qobject_cast<TForm_Message*>(QApplication::activeModalWidget());
                           if (window == nullptr)
                               return;
                           notice = window->StaticText1->text().trimmed();
                           window->close();
                       });
    EXPECT_EQ(find(QStringLiteral("Dame")), 3) << "a text on no page leaves the page as it is";
    EXPECT_EQ(notice, QStringLiteral("\"Dame\" kommt im Spielverlauf nicht vor."));
}
} // namespace
