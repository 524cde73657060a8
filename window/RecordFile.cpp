#include "window/RecordFile.h"

#include "board/ChessBrd.h"
#include "records/codec/GameRecord.h"
#include "records/codec/RecordScrambler.h"
#include "services/Services.h"
#include "widgets/GlassButton.h"
#include "widgets/Shader.h"
#include "window/LoadPanel.h"
#include "window/ZorvChessForm.h"

#include <cassert>
#include <optional>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>

namespace
{
const QString CannotLoad = QStringLiteral("Spielverlauf konnte nicht geladen werden.");

// The file's first bytes, one more than a record may have; nothing when it cannot be read.
std::optional<QByteArray> ReadRecordBytes(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(static_cast<qint64>(MaxRecordFileBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

QString ClockLabelText(std::chrono::seconds time)
{
    return QString::fromStdString(TChessGame::ClockText(time));
}
} // namespace

TRecordFile::TRecordFile(TZorvChessForm& form)
    : m_form(form)
{
    connect(form.btnSave, &TGlassButton::clicked, this, &TRecordFile::btnSaveClick);
}

QString TRecordFile::RecordPath(const QDate& day)
{
    // The same digits in every locale: a short date format may hold "/", which no file name can.
    return QDir(DataFolder())
        .filePath(ProgramBaseName() + QLatin1Char('_') + day.toString(QStringLiteral("ddMMyyyy")) +
                  QStringLiteral(".HSC"));
}

void TRecordFile::btnSaveClick()
{
    // The question and the notices run message loops, in which a second click must not start a
    // second save.
    m_form.btnSave->setEnabled(false);
    ListSave();
    m_form.btnSave->setEnabled(true);
}

void TRecordFile::ListSave()
{
    TChessGame& game = m_form.Brett->Game();
    if (game.LastMove() < 2)
    {
        ShowNotice(QStringLiteral("Es gibt keinen Spielverlauf der gesichert werden könnte."));
        return;
    }
    const QString path = RecordPath(QDate::currentDate());
    if (QFileInfo::exists(path))
    {
        const QString saved = QLocale::system().toString(FileDateTime(path), QLocale::ShortFormat);
        if (!AskYesNo(QStringLiteral("Es ist bereits ein Spielstamd von %1 gespeichert.\r\nDiesen "
                                     "überschreiben?")
                          .arg(saved)))
            return;
    }
    std::vector<std::string> listing;
    game.GameListing(listing);
    const std::string plain = PlainRecordText(listing, m_form.lbTimeWeiss->text().toStdString(),
                                              m_form.lbTimeSchwarz->text().toStdString());
    const std::string scrambled = ScrambleRecordText(plain, ProgramBaseName().toStdString());
    if (!WriteTextFile(path, QString::fromStdString(scrambled)))
    {
        ShowNotice(QStringLiteral("Spielverlauf kann nicht gesichert werden."));
        return;
    }
    ShowNotice(QStringLiteral("Spielverlauf wurde mit den Namen \"%1\" gesichert.")
                   .arg(QFileInfo(path).fileName()));
    m_form.LoadPanel().ReadFileList();
}

bool TRecordFile::ListLoad(const QString& path)
{
    if (!QFileInfo::exists(path))
    {
        ShowNotice(QStringLiteral("Es gibt keinen gespeicherten Spielverlauf."));
        return false;
    }
    const std::optional<QByteArray> bytes = ReadRecordBytes(path);
    if (!bytes)
    {
        ShowNotice(CannotLoad);
        return false;
    }
    const TRecordCheck check = CheckRecordFile(
        std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())),
        ProgramBaseName().toStdString());
    // Lets the panel show that it is busy.
    PauseWithMessages(1);
    if (check.Verdict == TRecordVerdict::Empty)
        return false;
    if (check.Verdict != TRecordVerdict::Loadable)
    {
        ShowNotice(CannotLoad);
        return false;
    }

    // The record is sound: only now is the game on the board replaced.
    TChessBrd& board = *m_form.Brett;
    TChessGame& game = board.Game();
    // A loaded game is a regular game, played by the built-in engine like any new one.
    board.SetCustomEngine(false);
    game.NewGame();
    m_form.RegularGame = true;
    m_form.ResetCaptureCounters();
    m_form.ResetClockLabels();
    game.WhiteTime = check.Record.WhiteTime;
    game.BlackTime = check.Record.BlackTime;
    m_form.lbTimeWeiss->setText(ClockLabelText(game.WhiteTime));
    m_form.lbTimeSchwarz->setText(ClockLabelText(game.BlackTime));

    m_form.PanBrett->setUpdatesEnabled(false);
    // The same moves that the check replayed on a new game: the board takes them all.
    [[maybe_unused]] const bool replayed = ReplayRecord(game, check.Record);
    assert(replayed);
    // The player goes on with the side to move; the computer takes the other one.
    m_form.ApplyWhoPlays(game.WhiteToMove() ? 1 : 0);
    board.DrawPieces();
    board.DrawBoardLines();
    m_form.PanBrett->setUpdatesEnabled(true);
    return true;
}
