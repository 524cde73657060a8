#pragma once
// TInternetUpdate: the game window's side of the internet update. The update image and the menu
// entry start a manual update, the automatic check runs once after the window is shown while the
// switch is on, and a verified download goes to the desktop's installer, after which the window
// closes. One check or download at a time; closing the game window aborts the one under way. It
// uses the update image, the two menu entries and the switch AutoUpdateOn.
//
// GUI thread only.
#include "services/Form_InternetUpdate.h"

#include <chrono>

#include <QObject>
#include <QPointer>
#include <QString>

class TZorvChessForm;

class TInternetUpdate : public QObject
{
    Q_OBJECT

public:
    explicit TInternetUpdate(TZorvChessForm& form);

    void btndownloadClick();
    void AutoUpdateCheck();
    void SetAutoUpdate(bool on);
    void bt_AutoUpdateClick();

    // The folder of the maker's download area that holds this program.
    QString UpdateCategory = QStringLiteral("Spiele");
    // How long a transfer may go without data before it counts as failed.
    std::chrono::milliseconds TransferTimeout = TForm_InternetUpdate::DefaultTransferTimeout;

private:
    void PrepareWindow(TForm_InternetUpdate& window);
    // Hands the package to the desktop's installer and closes the game window; when no installer
    // takes it, says where the file lies.
    void Install(const QString& package);
    void GameWindowClosed();

    TZorvChessForm& m_form;
    // The update window of the check or download under way.
    QPointer<TForm_InternetUpdate> m_window;
    bool m_gameWindowClosed = false;
};
