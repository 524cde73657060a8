#pragma once
// The program's small desktop helpers: message helpers, version and system texts, file and
// folder helpers, text helpers and window helpers. Free functions without state of their own;
// all of them belong to the GUI thread.
#include <QByteArray>
#include <QDateTime>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QWidget;

// ---- Messages (ServicesMessages.cpp) --------------------------------------------------------

// Shows a notice with one close button in the program's message window; the text is trimmed of
// blanks and line breaks at both ends. An empty caption keeps the window's default title.
void ShowNotice(const QString& text, const QString& caption = QString());

// Asks a yes/no question under the caption "Frage:"; true only when "&Ja" was clicked.
bool AskYesNo(const QString& question);

// Swallows the key presses and releases that are queued for the program at this moment, so the
// key that closed a message window (or one typed meanwhile) never reaches the main window.
// Answers how many key events it removed.
int FlushKeyboardMessages();

// Processes events until the given time has passed on a monotonic clock; 0 returns at once.
void PauseWithMessages(unsigned milliseconds);

// Steps a window's opacity from 1 up to top (fade in) or from top down to 1 (fade out), changing
// it at every step-th value; the fade-in ends at top.
void FadeWindow(QWidget* window, bool fadeIn, int step, int top);

// The program file's name without folder and extension, from the running program's path.
QString ProgramBaseName();

// ---- Version and system texts (ServicesSystem.cpp) ------------------------------------------

// The project version "major.minor.patch.tweak".
QString ProgramVersion();

// "<base name> Vers. <version> © <author> <years> " for the main window's title and header.
QString ProgramTitleText();
// The same for the program of that base name, for tools that speak for the game.
QString ProgramTitleText(const QString& baseName);

// "© <author> <first year>-<this year>".
QString AuthorCredit();

// The multi-line information text: program and version, author, system, computer kind.
QString ProgramInfoText();

// The running system: distribution's pretty name, " Build: " and the kernel release, and
// " 64-Bit" or " 32-Bit" after the processor's word size.
QString OperatingSystemName();

// The first processor's model name with runs of blanks shortened to one; "undefiniert" when
// the system names none.
QString ProcessorName();

// ProcessorName's work on the text of the system's processor list (/proc/cpuinfo).
QString ProcessorNameFromCpuInfo(const QString& cpuInfo);

// True when the system reports a battery charged between 1 and 100 percent (a notebook).
bool HasBattery();

// ---- Files and folders (ServicesFiles.cpp) ---------------------------------------------------

// Appends the folder separator "/" to a non-empty text that lacks it; empty stays empty.
QString WithTrailingBackslash(const QString& folder);

// The user's temporary folder with a trailing separator.
QString TempFolder();

// A new file name in TempFolder() starting with "~", whose extension is the given one in upper
// case, of a file that did not exist before the call.
QString UniqueTempFileName(const QString& extension);

// The whole file as text (UTF-8); an empty text when the file does not exist. Throws
// std::runtime_error when an existing file cannot be read.
QString ReadFileText(const QString& path);

// Replaces the file with the bytes, atomically: on any failure the answer is false, the reason
// goes to error (when given) and an existing file keeps its old content.
bool WriteFileBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// The same for the text (UTF-8) followed by CR LF.
bool WriteTextFile(const QString& path, const QString& text);

// The user's data folder of the program (game records, error log), created when missing:
// ~/.local/share/zorv/<ProgramBaseName>, from the organisation and application names main sets.
// The path has no trailing separator; a folder that cannot be made is the caller's failure to
// write there.
QString DataFolder();

// The file's last modification time in local time; an invalid value when it cannot be read.
QDateTime FileDateTime(const QString& path);

// Writes the program resource (a Qt resource path such as ":/report/REPORT") byte for byte to
// the file. Throws std::runtime_error when the resource is missing or the file cannot be
// written.
void SaveResourceToFile(const QString& resourceName, const QString& path);

// ---- Internet and the desktop (ServicesInternet.cpp) ----------------------------------------

// Whether the system has a connection to the internet, with its kind in kind: "LAN", "Modem"
// (a mobile network) or "Proxy" (requests to the maker's site go through a proxy); empty when
// not connected. Only a network-state service of the system that reports it offline says no:
// without such a service the answer is yes.
bool InternetConnectionState(QString& kind);

// InternetConnectionState without the kind.
bool IsInternetConnected();

// Opens the file with the desktop's handler for its type; the program never runs it itself.
// True when a handler took it.
bool RunFile(const QString& path);

// ---- Text helpers (ServicesText.cpp) --------------------------------------------------------

// Up to count characters of the text from start (1-based).
QString CopyText(const QString& text, int start, int count);

// The text repeated n - 1 times; empty when the text is empty or n is below 2.
QString RepeatText(const QString& text, int n);

// The text with every line break (LF, CR or CR LF) written as CR LF.
QString CrLfLineBreaks(const QString& text);

// ---- Windows and pictures (ServicesWindows.cpp) ---------------------------------------------

// Restores a minimised window, raises and activates it; true when it is the active window
// afterwards. False for a null window.
bool BringWindowToFront(QWidget* window);

// Scales the main window, its controls and fonts by the smaller of the factors that fit it to its
// screen, then maximises it.
void FitMainWindowToScreen(QWidget* mainWindow);

// Moves the window so that it stands centred over the other window when that one is on screen,
// else centred on the primary screen.
void CentreOver(QWidget* window, const QWidget* over);

// A new width × height picture (transparent) holding the picture scaled proportionally and
// centred.
QPixmap ScaledBitmap(const QPixmap& picture, int width, int height);

// ---- Mail and web links (ServicesLinks.cpp) -------------------------------------------------

// Opens a new mail in the user's mail program. The request holds name=value lines: "to",
// "subject", "body" and the files "attachment0", "attachment1", ... up to the first missing
// index; a missing name leaves its part empty. Attachments go along through xdg-email; without
// it the body asks the user to attach them. The user edits and sends the mail there. False, after
// the notice "Es kann keine E-Mail gesendet werden!", when no mail program took it.
bool SendMail(const QStringList& request);

// Opens the web address in the user's browser when the system reports an internet connection;
// true when the desktop took it. Shows the busy cursor meanwhile.
bool OpenUrl(const QString& address);
