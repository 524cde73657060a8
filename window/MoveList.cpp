#include "window/MoveList.h"

#include "board/ChessBrd.h"
#include "services/Services.h"
#include "widgets/HintList.h"
#include "widgets/HintService.h"
#include "window/ClickImage.h"
#include "window/ZorvChessForm.h"

#include <string>

#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QStyledItemDelegate>

namespace
{
constexpr int LineHeight = 13;

// Draws the lines at their fixed height: the text on the list's colour, or white on green for
// the selected line.
class TMoveLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), LineHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        painter->fillRect(option.rect,
                          option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
        painter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        painter->drawText(option.rect.adjusted(2, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data().toString());
    }
};
} // namespace

TMoveList::TMoveList(TZorvChessForm& form)
    : m_form(form)
{
    THintList& list = *form.lstMove;
    list.setItemDelegate(new TMoveLineDelegate(&list));
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.viewport()->installEventFilter(this);
    connect(&list, &QListWidget::itemSelectionChanged, this, &TMoveList::KeepShownLineSelected);
    connect(form.btnUndo, &TClickImage::Click, this, &TMoveList::btn_BackClick);
}

bool TMoveList::eventFilter(QObject* watched, QEvent* event)
{
    // Installed on the list's viewport only. The player's click ends with the release; a line
    // selected by the program runs nothing.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        lstMoveSelect();
    else if (event->type() == QEvent::MouseMove)
        lstMoveMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
    return QObject::eventFilter(watched, event);
}

void TMoveList::UpdateListBox()
{
    std::vector<std::string> listing;
    m_addresses.clear();
    m_form.Brett->Game().GameListing(listing, m_addresses);
    THintList& list = *m_form.lstMove;
    const QSignalBlocker refilling(list);
    list.setUpdatesEnabled(false);
    list.setEnabled(!listing.empty());
    list.clear();
    for (const std::string& line : listing)
        list.addItem(QString::fromStdString(line));
    m_shownRow = list.count() - 1;
    if (m_shownRow >= 0)
        list.setCurrentRow(m_shownRow);
    list.setUpdatesEnabled(true);
}

std::optional<THalfMoveAddress> TMoveList::LineAddress(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_addresses.size()))
        return std::nullopt;
    return m_addresses[static_cast<std::size_t>(row)];
}

bool TMoveList::EarlierLineSelected() const
{
    const THintList& list = *m_form.lstMove;
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return !selected.isEmpty() && list.row(selected.first()) != list.count() - 1;
}

void TMoveList::ShowLastLine()
{
    if (!EarlierLineSelected())
        return;
    THintList& list = *m_form.lstMove;
    list.setCurrentRow(list.count() - 1);
    ShowHalfMoveOf(list.count() - 1);
    ResumeGame();
}

void TMoveList::lstMoveSelect()
{
    THintList& list = *m_form.lstMove;
    const QList<QListWidgetItem*> selected = list.selectedItems();
    if (selected.isEmpty())
        return;
    const int row = list.row(selected.first());
    ShowHalfMoveOf(row);
    if (row == list.count() - 1)
        ResumeGame();
}

void TMoveList::lstMoveMouseMove(const QPoint& at)
{
    THintList& list = *m_form.lstMove;
    if (list.selectedItems().isEmpty())
        return;
    const QListWidgetItem* line = list.itemAt(at);
    if (line != nullptr && Hint(&list) != line->text())
        SetHint(&list, line->text());
}

void TMoveList::btn_BackClick()
{
    TChessGame& game = m_form.Brett->Game();
    // While a problem is set up, the set-up moves are no game to take back.
    if (game.LastMove() <= 1 || game.SetupMode)
        return;
    m_form.ResetCaptureCounters();
    m_form.btnUndo->hide();
    const auto showAgain = qScopeGuard([this] { m_form.btnUndo->show(); });

    // The replay counts the captures again and records the status of each replayed move
    // without showing them.
    game.TakeBack();
    game.ReplayMode = true;
    UpdateListBox();
    THintList& list = *m_form.lstMove;
    // Nothing replayed: the status of the last move taken back does not describe the start.
    if (list.count() == 0)
        m_form.StatusText =
            QStringLiteral("%1 ist am Zug!")
                .arg(game.WhiteToMove() ? QStringLiteral("weiß") : QStringLiteral("schwarz"));
    if (list.count() >= 2)
        ShowHalfMoveOf(list.count() - 1);
    game.ReplayMode = false;
    m_form.ShowCaptureCounters();
    m_form.SetStatus(m_form.StatusText);
    // Showing the last line stopped the reply the take-back had started for the computer.
    ResumeGame();
}

void TMoveList::ShowMoveRefusedNotice()
{
    ShowNotice(
        QStringLiteral("Kein Zug möglich!\nBitte auf den letzten Zug\nin der Zugliste klicken!"));
}

void TMoveList::BrettMouseDown(Qt::MouseButton button)
{
    TChessBrd& board = *m_form.Brett;
    if (button == Qt::LeftButton && EarlierLineSelected())
    {
        // Refused before the board handles the press: no piece is lifted, and the press is no
        // click on the board either (which would offer a new game).
        board.CancelDrag();
        ShowMoveRefusedNotice();
        return;
    }
    if (button == Qt::RightButton && board.Game().SetupMode)
        board.PaintControl();
}

void TMoveList::ShowHalfMoveOf(int row)
{
    const std::optional<THalfMoveAddress> address = LineAddress(row);
    if (!address)
        return;
    m_form.Brett->Game().ShowHalfMove(address->MoveNumber, address->White);
    m_shownRow = row;
}

void TMoveList::KeepShownLineSelected()
{
    // A click beside the lines clears the selection, yet the board still shows the position of
    // a line: that line stays selected, so moves stay refused while it is an earlier one.
    THintList& list = *m_form.lstMove;
    if (list.selectedItems().isEmpty() && m_shownRow >= 0 && m_shownRow < list.count())
        list.setCurrentRow(m_shownRow);
}

void TMoveList::ResumeGame()
{
    // Showing a half-move stopped the engine and halted an outside source; on the last position
    // the computer, when it is to move, thinks again.
    TChessGame& game = m_form.Brett->Game();
    game.EngineHalted = false;
    game.StartEngineIfDue();
}
