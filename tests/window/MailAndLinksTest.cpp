// Mail to the author, help and the product page: what reaches the user's mail program and browser
// (recorded by stand-ins for the desktop's handlers and for xdg-email), and what the user sees
// when there is none.
#include "window/MailAndLinks.h"

#include "FormFixture.h"
#include "services/ErrorLog.h"
#include "services/Form_Ueber.h"
#include "services/Services.h"
#include "support/ModalWindowWatch.h"
#include "widgets/ScrollingText.h"
#include "window/ClickImage.h"
#include "window/Keyboard.h"

#include <optional>
#include <ostream>

#include <QDate>
#include <QDesktopServices>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrlQuery>

namespace
{
// Stands in for the desktop's handlers of mail and web addresses: records what it is asked to
// open, and how the game window and the cursor were at that moment.
class TDesktopRecorder : public QObject
{
    Q_OBJECT

public:
    // Registers this object for mailto and https addresses, so QDesktopServices::openUrl calls
    // Open here instead of any program.
    explicit TDesktopRecorder(const QWidget& window)
        : m_window(window)
    {
        // setUrlHandler calls the method by its name, so Open has to stay a slot.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "Open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open");
    }
    // Unregisters both schemes, so later tests reach the desktop's own handling again.
    ~TDesktopRecorder() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    // Every address in the order it was opened.
    QList<QUrl> Opened;
    // Taken at the moment of opening, so it shows whether the window was minimised before the
    // handler ran.
    bool WindowMinimised = false;
    // Stays empty when no override cursor was set while the handler ran.
    std::optional<Qt::CursorShape> Cursor;

public slots:
    void Open(const QUrl& url)
    {
        Opened << url;
        WindowMinimised = m_window.isMinimized();
        if (const QCursor* cursor = QApplication::overrideCursor())
            Cursor = cursor->shape();
    }

private:
    // The window must outlive the recorder, which is why the tests create it after the form.
    const QWidget& m_window;
};

// The PATH while it lives holds only a folder of its own, with an xdg-email that writes its
// arguments to a file when present, and the system's folders for the tools that script uses.
class TXdgEmail
{
public:
    // Without present, PATH holds only the empty folder, so no xdg-email and none of the system
    // tools can be found.
    explicit TXdgEmail(bool present)
        : m_savedPath(qgetenv("PATH"))
    {
        QByteArray path = m_folder.path().toUtf8();
        if (present)
        {
            // The script writes its arguments, each ended by a NUL, to a .part file and only then
            // renames it, so Arguments never reads a half-written file.
            QFile script(m_folder.filePath(QStringLiteral("xdg-email")));
            script.open(QIODevice::WriteOnly);
            script.write("#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$0.part\" && mv \"$0.part\" "
                         "\"$0.args\"\n");
            script.close();
            // The owner needs execute permission for the script to be run through PATH.
            script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
            // Adds the system folders so the script finds printf and mv.
            path += ":/usr/bin:/bin";
        }
        // qputenv changes PATH for this process and for every program it starts from now on.
        qputenv("PATH", path);
    }
    ~TXdgEmail() { qputenv("PATH", m_savedPath); }
    // One object owns both the PATH change and the folder; a copy would restore PATH a second
    // time.
    TXdgEmail(const TXdgEmail&) = delete;
    TXdgEmail& operator=(const TXdgEmail&) = delete;

    // The arguments it was called with; none when it was not called within a few seconds.
    QStringList Arguments() const
    {
        QFile file(m_folder.filePath(QStringLiteral("xdg-email.args")));
        // Waits up to 5000 ms for the file; if it never appears or cannot be opened, the list is
        // empty.
        if (!QTest::qWaitFor([&file] { return file.exists(); }, 5000) ||
            !file.open(QIODevice::ReadOnly))
            return {};
        // Every argument ends with a NUL, so "a\0b\0" splits into "a", "b" and an empty string,
        // which removeLast drops.
        QStringList arguments = QString::fromUtf8(file.readAll()).split(QChar(u'\0'));
        arguments.removeLast();
        return arguments;
    }

    bool Called() const
    {
        // Only a call that finished within these 200 ms is seen.
        QTest::qWait(200);
        return QFileInfo::exists(m_folder.filePath(QStringLiteral("xdg-email.args")));
    }

private:
    // QTemporaryDir removes the folder and its files when it is destroyed.
    QTemporaryDir m_folder;
    QByteArray m_savedPath;
};

// The same subject is expected both as xdg-email's argument and in the mailto address.
const QString Subject =
    QStringLiteral("Programm %1 Vers. %2").arg(ProgramBaseName(), ProgramVersion());
const QString Body = QStringLiteral("Hier Ihren Text (Meinungen,Anfragen etc.):");
const QString NoMail = QStringLiteral("Es kann keine E-Mail gesendet werden!");

class MailAndLinks : public FormFixture
{
protected:
    void TearDown() override
    {
        // A log written in one test must not reach the next one.
        QFile::remove(ErrorLogPath());
        FormFixture::TearDown();
    }

    static void SetMakerValue(const char* name, const char* value)
    {
        // Writes the value under the Maker group, for example Maker/Mail or Maker/Site.
        OpenProgramSettings()->setValue(QStringLiteral("Maker/") + name, QString::fromUtf8(value));
    }
};

struct TMailRow
{
    // Used both as the test's name suffix and by PrintTo.
    const char* Name;
    const char* MakerMail;
    // Whether an error log exists before the mail button is pressed.
    bool ErrorLog;
    // Whether xdg-email can be found on PATH.
    bool XdgEmail;
    // Whether a mailto handler is registered.
    bool MailHandler;
    // Expected: the address, and whether the log goes along as a file or is named in the body.
    const char* Address;
};

// Lets gtest print just the row's name for a failing case instead of the struct's bytes.
void PrintTo(const TMailRow& row, std::ostream* out)
{
    *out << row.Name;
}

class MailToTheAuthor : public MailAndLinks, public testing::WithParamInterface<TMailRow>
{
};

TEST_P(MailToTheAuthor, ReachesTheMailProgramWithSubjectAndBody)
{
    const TMailRow& row = GetParam();
    SetMakerValue("Mail", row.MakerMail);
    if (row.ErrorLog)
    {
        ASSERT_TRUE(WriteErrorLog(QStringLiteral("Testfehler")));
    }
    // Created before the click so the PATH it sets is already in effect.
    const TXdgEmail xdgEmail(row.XdgEmail);
    std::optional<TDesktopRecorder> desktop;
    if (row.MailHandler)
        desktop.emplace(*form);
    // Closes the message window, if one opens, so the click returns.
    AnswerNextMessage([](TForm_Message& window) { window.close(); });
    // The mail entry is in the menu, which is opened first and must be closed again afterwards.
    form->btnMenueClick();

    form->bt_mail->click();

    EXPECT_FALSE(form->p_menue->isVisible());
    EXPECT_TRUE(form->isMinimized());
    const QString address = QString::fromUtf8(row.Address);
    // Only a log together with xdg-email takes this route; a row with xdg-email but no log still
    // goes to the mailto handler.
    if (row.ErrorLog && row.XdgEmail)
    {
        EXPECT_EQ(xdgEmail.Arguments(),
                  (QStringList{"--subject", Subject, "--body", Body, "--attach", ErrorLogPath(),
                               "mailto:" + address}));
        EXPECT_TRUE(messageText.isEmpty()) << messageText.toStdString();
        return;
    }
    EXPECT_FALSE(xdgEmail.Called());
    if (!row.MailHandler)
    {
        EXPECT_EQ(messageText, NoMail);
        return;
    }
    ASSERT_EQ(desktop->Opened.size(), 1);
    const QUrl& mail = desktop->Opened.first();
    EXPECT_TRUE(desktop->WindowMinimised);
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), address);
    const QUrlQuery query(mail);
    // FullyDecoded turns percent escapes back into plain text so the subject compares as written.
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), Subject);
    // Without xdg-email the log cannot be attached, so the body names its path after a line break.
    const QString namedLog =
        QStringLiteral("\r\nBitte hängen Sie diese Datei an: ") + ErrorLogPath();
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded),
              row.ErrorLog ? Body + namedLog : Body);
    EXPECT_TRUE(messageText.isEmpty()) << messageText.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MailToTheAuthor,
    testing::Values(TMailRow{"address_from_the_settings", "post@schach.example", false, true, true,
                             "post@schach.example"},
                    TMailRow{"no_plain_address_gives_the_default", "-x", false, false, true,
                             "autor@zorv-software.example"},
                    TMailRow{"error_log_attached", "post@schach.example", true, true, false,
                             "post@schach.example"},
                    TMailRow{"error_log_named_without_xdg_email", "post@schach.example", true,
                             false, true, "post@schach.example"},
                    TMailRow{"no_mail_program", "post@schach.example", false, false, false, ""}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST_F(MailAndLinks, AttachmentsCountFromZeroUpToTheFirstGap)
{
    const TXdgEmail xdgEmail(true);
    // Attachments are taken by number from 0 up, not in the order the entries are given.
    ASSERT_TRUE(SendMail({"attachment2=/tmp/c.txt", "to=post@schach.example", "subject=Betreff",
                          "attachment0=/tmp/a.txt", "body=Text", "attachment1=/tmp/b.txt"}));
    EXPECT_EQ(
        xdgEmail.Arguments(),
        (QStringList{"--subject", "Betreff", "--body", "Text", "--attach", "/tmp/a.txt", "--attach",
                     "/tmp/b.txt", "--attach", "/tmp/c.txt", "mailto:post@schach.example"}));

    // The second object points PATH at its own folder; at the end it restores the first one's
    // PATH, and the first then restores the original.
    const TXdgEmail withGap(true);
    ASSERT_TRUE(
        SendMail({"to=post@schach.example", "attachment0=/tmp/a.txt", "attachment2=/tmp/c.txt"}));
    // attachment1 is missing, so attachment2 is left out; subject and body that were not given
    // still appear as empty arguments.
    EXPECT_EQ(withGap.Arguments(), (QStringList{"--subject", "", "--body", "", "--attach",
                                                "/tmp/a.txt", "mailto:post@schach.example"}));
}

TEST_F(MailAndLinks, LogoOpensTheProductPageWithTheBusyCursor)
{
    SetMakerValue("Site", "https://schach.example/");
    const TDesktopRecorder desktop(*form);
    // The signal is emitted directly, with no mouse event.
    emit form->i_logo->Click();
    EXPECT_EQ(desktop.Opened, QList<QUrl>{QUrl("https://schach.example/zorv-zorvchess.html")});
    // The busy cursor was set while the page was being opened, and is removed again afterwards.
    EXPECT_EQ(desktop.Cursor, Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MailAndLinks, LogoWithoutABrowserShowsTheConnectionText)
{
    // No recorder is registered here, so the page goes to the desktop's own handling; this test
    // expects that to fail and the connection message to appear.
    AnswerNextMessage([](TForm_Message& window) { window.close(); });
    emit form->i_logo->Click();
    EXPECT_EQ(messageText, "Es kann zur Zeit keine Verbindung\nzum Internet hergestellt werden.\n"
                           "Prüfen Sie die Ursachen\nund versuchen Sie es erneut!");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MailAndLinks, LogoHintNamesProductAuthorAndSite)
{
    EXPECT_EQ(Hint(form->i_logo),
              ProgramBaseName() +
                  QStringLiteral("\n© Zorv-Software 2008-%1\n").arg(QDate::currentDate().year()) +
                  "https://www.zorv-software.example");
}

TEST_F(MailAndLinks, HelpOpensTheInformationWindowAsF1Does)
{
    form->btnMenueClick();
    form->bt_helpm->click();
    EXPECT_FALSE(form->p_menue->isVisible());
    // The key comes as a posted event: the watch looks once that has opened the window.
    TModalWindowWatch<TForm_Ueber> watch;
    QStringList lines;
    watch.WhenShown(
        [&lines](TForm_Ueber& window)
        {
            lines = window.ScrollingText->Lines();
            // Closing the window ends its modal loop, so the wait below can return.
            window.reject();
        });
    ASSERT_TRUE(QTest::qWaitFor([&watch] { return watch.Seen; }, 3000));
    EXPECT_FALSE(watch.GuardFired());
    // The text's CRLF line ends become LF to match the lines joined with LF.
    EXPECT_EQ(lines.join('\n').toStdString(),
              TKeyboard::ProgramInformationText().replace("\r\n", "\n").toStdString());
}

} // namespace

#include "MailAndLinksTest.moc"
