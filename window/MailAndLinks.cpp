/*
 * Connects the menu's mail and help buttons and the logo to actions that lead out of the game
 * window, and gives the logo its hint. The mail button closes the menu, minimises the window and
 * hands SendMail a list of name=value fields, with the error log attached when that file exists.
 * The help button queues an F1 press and release to the form, so the window's key handling chooses
 * what opens. The logo opens a page on the maker's site and shows a notice when that fails.
 */
#include "window/MailAndLinks.h"

#include "services/ErrorLog.h"
#include "services/MakerSettings.h"
#include "services/Services.h"
#include "widgets/HintService.h"
#include "window/ClickImage.h"
#include "window/MenuAndHover.h"
#include "window/ZorvChessForm.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>

namespace
{
QString LogoHint()
{
    // Three lines: program name, author credit and site.
    return ProgramBaseName() + QLatin1Char('\n') + AuthorCredit() + QLatin1Char('\n') + MakerSite();
}
} // namespace

TMailAndLinks::TMailAndLinks(TZorvChessForm& form)
    : m_form(form)
{
    SetHint(form.i_logo, LogoHint());
    connect(form.bt_mail, &QPushButton::clicked, this, &TMailAndLinks::bt_mailClick);
    connect(form.bt_helpm, &QPushButton::clicked, this, &TMailAndLinks::bt_helpmClick);
    connect(form.i_logo, &TClickImage::Click, this, &TMailAndLinks::i_logoClick);
}

void TMailAndLinks::bt_mailClick()
{
    // The menu and balloons close and the window is minimised before the mail program comes up.
    m_form.HideMenuAndBalloons();
    m_form.MenuAndHover().btnMinimizeClick();
    QStringList request = {
        QStringLiteral("to=") + MakerMail(),
        QStringLiteral("subject=Programm %1 Vers. %2").arg(ProgramBaseName(), ProgramVersion()),
        QStringLiteral("body=Hier Ihren Text (Meinungen,Anfragen etc.):")};
    // The log's notice asks the user to tell the author: the mail takes it along, and the user
    // sees it there and may remove it.
    const QString errorLog = ErrorLogPath();
    if (QFileInfo::exists(errorLog))
        request << QStringLiteral("attachment0=") + errorLog;
    SendMail(request);
}

void TMailAndLinks::bt_helpmClick()
{
    m_form.HideMenuAndBalloons();
    // As if the user had pressed F1: the window's keys decide what it opens.
    QCoreApplication::postEvent(&m_form,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier));
    QCoreApplication::postEvent(&m_form,
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier));
}

void TMailAndLinks::i_logoClick()
{
    // The page path is appended to the maker's site; when OpenUrl fails, a notice asks the user to
    // check the connection and try again.
    if (!OpenUrl(MakerSite() + QStringLiteral("/zorv-zorvchess.html")))
        ShowNotice(QStringLiteral("Es kann zur Zeit keine Verbindung\r\nzum Internet hergestellt "
                                  "werden.\r\nPrüfen Sie die Ursachen\r\nund versuchen Sie es "
                                  "erneut!"));
}
