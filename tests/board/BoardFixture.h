#pragma once

// A board placed on a window, shown offscreen, with helpers to look at its pixels and to point at
// its squares.
#include "board/ChessBrd.h"

#include <memory>

#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

class TBoardFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        Window = std::make_unique<QWidget>();
        Window->resize(620, 620);
        Board = new TChessBrd(Window.get());
        Board->move(BoardPos);
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    }

    // The control as it shows now.
    QImage Shot() const { return Board->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QColor PixelAt(int x, int y) const { return Shot().pixelColor(x, y); }

    QPoint CentreOf(Square square) const { return Board->SquareRect(square).center(); }

    // A piece set whose pictures are solid colours: white pieces red, black pieces blue, masks
    // fully opaque, so a piece covers exactly its picture's square.
    static QImage SolidPieceSet(int width, int height)
    {
        QImage set(width, height, QImage::Format_RGB32);
        const int size = height / 4;
        for (int row = 0; row < 4; ++row)
        {
            const QColor colour = row == 0 ? Qt::red : row == 2 ? Qt::blue : Qt::black;
            for (int y = row * size; y < (row + 1) * size; ++y)
                for (int x = 0; x < width; ++x)
                    set.setPixelColor(x, y, colour);
        }
        return set;
    }

    static constexpr QPoint BoardPos{10, 10};
    std::unique_ptr<QWidget> Window;
    TChessBrd* Board = nullptr;
};
