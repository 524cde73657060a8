#include "window/MoveList.h"

#include "board/ChessBrd.h"
#include "widgets/HintList.h"
#include "window/ZorvChessForm.h"

#include <string>
#include <vector>

TMoveList::TMoveList(TZorvChessForm& form)
    : m_form(form)
{
}

void TMoveList::UpdateListBox()
{
    std::vector<std::string> listing;
    m_form.Brett->Game().GameListing(listing);
    THintList& list = *m_form.lstMove;
    list.setUpdatesEnabled(false);
    list.setEnabled(!listing.empty());
    list.clear();
    for (const std::string& line : listing)
        list.addItem(QString::fromStdString(line));
    if (list.count() > 0)
        list.setCurrentRow(list.count() - 1);
    list.setUpdatesEnabled(true);
}
