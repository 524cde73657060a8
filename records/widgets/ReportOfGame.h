#pragma once
// The game's report from the program's own template: the title (the window's header text, a line
// break, "Spielverlauf vom " and the moment of printing), the owl, the board as it is shown now
// and the move list's lines. GUI thread only.
#include "records/widgets/Report.h"

#include <QStringList>

class TChessBrd;

TReport ReportOfGame(const QString& headerText, const QStringList& lines, TChessBrd& board);
