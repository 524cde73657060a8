/*
 * Records how a chess game drives its view and which events it raises, turning each call into one
 * line of text. The recorder is the game's view and also its handler for every callback it sets.
 * View calls go to Views, clip names to Clips, and callbacks to Events, each in the order they
 * arrive, so a test can compare whole sequences. Every handler captures this, so the recorder must
 * stay alive as long as the game may call it. PlayMoves and LoadFen drive a game from move text
 * and FEN strings.
 */
#pragma once

#include "chess/ChessGame.h"
#include "chess/Fen.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

// Records what a game asks of its view and which events it raises, each as one line of text,
// so tests compare whole sequences.
class TChessGameRecorder : public TChessView
{
public:
    // Every view call except SpeakClip, in call order, as the method name followed by its
    // arguments.
    std::vector<std::string> Views;
    // Only the names passed to SpeakClip, kept apart so view sequences can be compared without the
    // sounds.
    std::vector<std::string> Clips;
    // Callback lines in the order the game raised them; a promotion and a castle each add their
    // own line next to the other lines for the same move.
    std::vector<std::string> Events;

    // Attaches itself as the view and to every event except OnDraw.
    explicit TChessGameRecorder(TChessGame& game)
    {
        game.SetView(this);
        game.OnCapture = [this](Square from, Square to, char piece)
        { Events.push_back("Capture " + Squares(from, to) + " " + std::string(1, piece)); };
        // The piece arrives by reference, but the recorder leaves it unchanged.
        game.OnPromotion = [this](Square from, Square to, char&)
        { Events.push_back("Promotion " + Squares(from, to)); };
        game.OnCastle = [this](Square from, Square to)
        { Events.push_back("Castle " + Squares(from, to)); };
        game.OnCheck = [this](Square from, Square to)
        { Events.push_back("Check " + Squares(from, to)); };
        game.OnMate = [this](Square from, Square to)
        { Events.push_back("Mate " + Squares(from, to)); };
        game.OnStaleMate = [this](Square from, Square to)
        { Events.push_back("StaleMate " + Squares(from, to)); };
        game.OnNoMatingMaterial = [this] { Events.push_back("NoMatingMaterial"); };
        game.OnThreefoldPosition = [this] { Events.push_back("ThreefoldPosition"); };
        game.OnPaint = [this] { Events.push_back("Paint"); };
        game.OnLegalMove = [this](Square from, Square to, bool gardez, bool schach, bool matt,
                                  bool remis, const std::string& next, const std::string& fromMove,
                                  const std::string& toMove, const std::string& gardezFrom,
                                  const std::string& schachFrom)
        {
            // The four flags are written as adjacent digits in the order gardez, schach, matt,
            // remis, so a move that only gives check shows "0100". The two attacker names stay
            // inside brackets, so an empty name still shows as "[]".
            Events.push_back("LegalMove " + Squares(from, to) + " " + Flag(gardez) + Flag(schach) +
                             Flag(matt) + Flag(remis) + " " + next + " " + fromMove + " " + toMove +
                             " [" + gardezFrom + "] [" + schachFrom + "]");
        };
    }

    // Called between phases of a test so that a later comparison sees only what happened after
    // this call.
    void Clear()
    {
        Views.clear();
        Clips.clear();
        Events.clear();
    }

    void DrawSquare(Square s) override { Views.push_back("DrawSquare " + SquareName(s)); }
    void DrawPiece(Square s, char piece) override
    {
        Views.push_back("DrawPiece " + SquareName(s) + " " + std::string(1, piece));
    }
    void DrawBoardLines() override { Views.push_back("DrawBoardLines"); }
    void DrawPieces() override { Views.push_back("DrawPieces"); }
    void AnimateMove(Square from, Square to) override
    {
        Views.push_back("AnimateMove " + Squares(from, to));
    }
    void ShowPosition(const std::string& oldBoard) override
    {
        Views.push_back("ShowPosition " + oldBoard);
    }
    void PaintControl() override { Views.push_back("PaintControl"); }
    void SpeakClip(const std::string& name) override { Clips.push_back(name); }

private:
    // The two names are joined with no separator.
    static std::string Squares(Square from, Square to) { return SquareName(from) + SquareName(to); }
    static std::string Flag(bool value) { return value ? "1" : "0"; }
};

// Plays moves given as "e2e4" through PlayMove; answers false at the first refused one.
inline bool PlayMoves(TChessGame& game, const std::vector<std::string>& moves)
{
    for (const std::string& move : moves)
    {
        // Text that does not parse counts as a refusal, just like a move the game rejects.
        const auto squares = MoveFromText(move);
        // Moves accepted before a refusal stay played, so the caller sees a partly advanced game
        // when this returns false.
        if (!squares || !game.PlayMove(squares->From, squares->To, false))
            return false;
    }
    return true;
}

// Loads a position given in FEN; the FEN must be valid.
inline void LoadFen(TChessGame& game, const std::string& fen)
{
    const auto position = ParseFen(fen);
    if (!position)
    {
        // This is a non-fatal failure. The game is left as it was, and the test goes on from
        // whatever position it already had.
        ADD_FAILURE() << "not a FEN: " << fen;
        return;
    }
    game.LoadSnapshot(*position);
}
