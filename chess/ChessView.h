#pragma once

#include "chess/Square.h"

#include <string>

// What the game asks of whatever shows it: partial repaints, the glide of a moved piece and the
// spoken clips. Every request defaults to nothing, so the game runs headless; the board widget
// fills them in and tests record them.
class TChessView
{
public:
    virtual ~TChessView() = default;

    // Repaints the background of one square, erasing the piece drawn there.
    virtual void DrawSquare(Square) {}
    // Draws a piece letter centred on a square.
    virtual void DrawPiece(Square, char) {}
    virtual void DrawBoardLines() {}
    virtual void DrawPieces() {}
    // Glides the piece standing on from to to; returns when the glide has ended.
    virtual void AnimateMove(Square /*from*/, Square /*to*/) {}
    // Repaints the squares whose pieces differ from the given 64-character board text.
    virtual void ShowPosition(const std::string& /*oldBoardText*/) {}
    // Paints the whole control at once (the paint entry).
    virtual void PaintControl() {}
    // Plays one clip and returns when it has finished.
    virtual void SpeakClip(const std::string& /*name*/) {}
};
