/*
 * Runs the update window for a manual download or the automatic check and acts on its result:
 * installing, deleting a declined file or showing the window's status message. m_window points to
 * the window of the run under way and turns a second start away; being a QPointer, it turns null
 * again once that stack window is destroyed. Closing the game window sets m_gameWindowClosed and
 * cancels the transfer, and the steps after the transfer check that flag so nothing is asked or
 * installed for a closed window.
 */
#include "window/InternetUpdate.h"

#include "services/Services.h"
#include "widgets/HintService.h"
#include "window/ClickImage.h"
#include "window/ZorvChessForm.h"

#include <QFile>
#include <QPushButton>

TInternetUpdate::TInternetUpdate(TZorvChessForm& form)
    : m_form(form)
{
    connect(form.btnDownload, &TClickImage::Click, this, &TInternetUpdate::btndownloadClick);
    connect(form.bt_download, &QPushButton::clicked, this, &TInternetUpdate::btndownloadClick);
    connect(form.bt_AutoUpdate, &QPushButton::clicked, this, &TInternetUpdate::bt_AutoUpdateClick);
    connect(&form, &TZorvChessForm::Closed, this, &TInternetUpdate::GameWindowClosed);
}

void TInternetUpdate::btndownloadClick()
{
    if (m_window != nullptr)
        return;
    TForm_InternetUpdate window(&m_form);
    PrepareWindow(window);
    m_form.HideMenuAndBalloons();
    window.show();
    window.RunUpdate();
    window.close();
    // The game window closed during the transfer: no notice and no question follow.
    if (m_gameWindowClosed)
        return;
    if (!window.DownloadOk)
    {
        ShowNotice(window.StatusMessage);
        return;
    }
    // A declined installation deletes the downloaded file.
    if (AskYesNo(QStringLiteral("Download erfolgreich ausgeführt.\r\nInstallation starten?")))
        Install(window.DownloadedFile);
    else
        QFile::remove(window.DownloadedFile);
}

void TInternetUpdate::AutoUpdateCheck()
{
    if (m_window != nullptr)
        return;
    SetApplicationHint(QStringLiteral("Suche im Internet nach aktuellerer Version..."));
    TForm_InternetUpdate window(&m_form);
    PrepareWindow(window);
    if (window.CheckForNewVersion() && !m_gameWindowClosed &&
        AskYesNo(QStringLiteral("Es ist eine neue Version %1 verfügbar!\r\n"
                                "Wollen Sie diese jetzt installieren?")
                     .arg(window.NewVersionText)))
    {
        window.show();
        window.RunUpdate();
        window.close();
        if (window.DownloadOk && !m_gameWindowClosed)
            Install(window.DownloadedFile);
    }
    // The status message is shown whether or not an update was offered, as long as it is not
    // empty.
    if (!window.StatusMessage.isEmpty() && !m_gameWindowClosed)
        ShowNotice(window.StatusMessage);
}

void TInternetUpdate::SetAutoUpdate(bool on)
{
    m_form.AutoUpdateOn = on;
    // The caption states the current setting while the hint offers the opposite action.
    m_form.bt_AutoUpdate->setText(on ? QStringLiteral("Automatisches Update &ist an")
                                     : QStringLiteral("Automatisches Update &ist aus"));
    SetHint(m_form.bt_AutoUpdate, on ? QStringLiteral("Automatisches Update ausschalten")
                                     : QStringLiteral("Automatisches Update einschalten"));
}

void TInternetUpdate::bt_AutoUpdateClick()
{
    SetAutoUpdate(!m_form.AutoUpdateOn);
}

void TInternetUpdate::PrepareWindow(TForm_InternetUpdate& window)
{
    window.UpdateCategory = UpdateCategory;
    window.TransferTimeout = TransferTimeout;
    m_window = &window;
}

void TInternetUpdate::Install(const QString& package)
{
    // The installer reads the file after the program has ended, so it stays.
    if (RunFile(package))
    {
        // Only a started installer closes the game window; otherwise the file stays and its path
        // is shown.
        m_form.close();
        return;
    }
    ShowNotice(QStringLiteral("Die Installation konnte nicht gestartet werden.\r\n"
                              "Die Datei liegt in:\r\n%1")
                   .arg(package));
}

void TInternetUpdate::GameWindowClosed()
{
    m_gameWindowClosed = true;
    if (m_window != nullptr)
        m_window->CancelTransfer();
}
