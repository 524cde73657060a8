#pragma once
// TWallPaper: a container that shows a picture behind its children: in a corner, centred, tiled
// or stretched. With AutoSize it takes the picture's size.
#include "widgets/AdvImage.h"

#include <cstdint>

#include <QWidget>

enum class TImagePosition : std::uint8_t
{
    ipTopLeft,
    ipTopRight,
    ipBottomLeft,
    ipBottomRight,
    ipCenter,
    ipTiled,
    ipStretched
};

class TWallPaper : public QWidget
{
    Q_OBJECT

public:
    explicit TWallPaper(QWidget* parent = nullptr);

    const TAdvImage& AdvImage() const { return m_image; }
    // Copies the picture, resizes for AutoSize and repaints.
    void SetAdvImage(const TAdvImage& image);
    // Loads the picture from a file (a Qt resource path works too); false leaves it empty.
    bool LoadPicture(const QString& path);

    TImagePosition ImagePosition() const { return m_position; }
    void SetImagePosition(TImagePosition position);
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool autoSize);
    QString Version() const { return QStringLiteral("1.3.0.0"); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PictureChanged();

    TAdvImage m_image;
    TImagePosition m_position = TImagePosition::ipTopLeft;
    bool m_autoSize = false;
};
