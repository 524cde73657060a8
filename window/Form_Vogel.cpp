#include "window/Form_Vogel.h"

#include "audio/SoundClip.h"
#include "services/Services.h"
#include "widgets/Augen.h"
#include "widgets/BalloonControl.h"
#include "widgets/MascotPictures.h"

#include <cstdlib>
#include <xcb/xcb.h>

#include <QBitmap>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QRegion>
#include <QScreen>
#include <QtGui/qguiapplication_platform.h>

namespace
{
// How long each frame of the wing beat stays, in ms; the beat plays once.
constexpr std::array<int, 3> FrameTimes{50, 100, 50};
const QRect EyeBox(16, 2, 25, 17);
const QColor PupilBlue(58, 110, 165);

// On X11 a window is see-through only where a compositing manager blends it; whether one runs
// is told by who owns the screen's _NET_WM_CM_S<n> selection.
bool X11WithoutCompositor()
{
    // The offscreen platform answers as X11 too, without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr ||
        x11->connection() == nullptr)
        return false;
    xcb_connection_t* connection = x11->connection();
    int screen = 0;
    char* host = nullptr;
    int display = 0;
    if (xcb_parse_display(nullptr, &host, &display, &screen) != 0)
        std::free(host);
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.constData()),
        nullptr);
    if (atom == nullptr)
        return true;
    xcb_window_t owner = XCB_NONE;
    if (atom->atom != XCB_ATOM_NONE)
    {
        if (xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
                connection, xcb_get_selection_owner(connection, atom->atom), nullptr))
        {
            owner = reply->owner;
            std::free(reply);
        }
    }
    std::free(atom);
    return owner == XCB_NONE;
}

// The pixels of the picture that are at least half opaque.
QRegion OpaqueRegion(const QImage& picture)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    QImage mask(pixels.size(), QImage::Format_MonoLSB);
    // A bitmap's pixels of index 1 (color1) make the region.
    mask.setColorTable({QColor(Qt::color0).rgb(), QColor(Qt::color1).rgb()});
    mask.fill(0);
    for (int y = 0; y < pixels.height(); ++y)
    {
        for (int x = 0; x < pixels.width(); ++x)
        {
            if (qAlpha(pixels.pixel(x, y)) >= 128)
                mask.setPixel(x, y, 1);
        }
    }
    return QRegion(QBitmap::fromImage(mask));
}
} // namespace

TForm_Vogel::TForm_Vogel(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , Vogel(new QLabel(this))
    , Augen(new TAugen(this))
    , bh_1(new TBalloonControl(this))
{
    setObjectName(QStringLiteral("TForm_Vogel"));
    setWindowTitle(QStringLiteral("ZorvChess"));
    setAttribute(Qt::WA_TranslucentBackground);
    for (int frame = 0; frame < 3; ++frame)
        m_frames[static_cast<std::size_t>(frame)] = MascotFrame(frame + 1);
    Vogel->setAlignment(Qt::AlignCenter);
    Vogel->setCursor(Qt::PointingHandCursor);
    Augen->SetPupilColor(PupilBlue);
    Augen->raise();
    // Otherwise the balloon's defaults: an information balloon that stays until closed.
    bh_1->Text = {QStringLiteral("Hallo!")};
    m_frameTimer.setSingleShot(true);
    connect(&m_frameTimer, &QTimer::timeout, this, &TForm_Vogel::NextBirdFrame);
    FormCreate();
    // Like an animated picture, the owl plays its wing beat as soon as it has it.
    RestartBirdAnimation();
}

TForm_Vogel::~TForm_Vogel()
{
    m_frameTimer.stop();
    TBalloonControl::CloseAllBalloons();
}

QPoint TForm_Vogel::ScreenCentre()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return screen.topLeft() + QPoint(screen.width() / 2, screen.height() / 2);
}

void TForm_Vogel::FormCreate()
{
    resize(55, 85);
    Vogel->setGeometry(rect());
    Augen->SetBounds(EyeBox.left(), EyeBox.top(), EyeBox.width(), EyeBox.height());
    SoundAllowed = true;
    move(ScreenCentre());
    m_cutToOwlShape = X11WithoutCompositor();
}

QRegion TForm_Vogel::OwlShape(int frame) const
{
    const QPoint pictureAt((width() - BirdSize.width()) / 2, (height() - BirdSize.height()) / 2);
    const QImage picture =
        m_frames[static_cast<std::size_t>(frame - 1)].pixmap(BirdSize, 1.0).toImage();
    return OpaqueRegion(picture).translated(pictureAt) + EyeBox;
}

void TForm_Vogel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Brought to the front once it is really on screen.
    QMetaObject::invokeMethod(this, &TForm_Vogel::FormShow, Qt::QueuedConnection);
}

void TForm_Vogel::FormShow()
{
    BringWindowToFront(this);
    WaitTicks(0);
}

void TForm_Vogel::WaitTicks(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    QCoreApplication::processEvents();
    const qint64 rest = std::abs(qint64(milliseconds)) - clock.elapsed();
    if (rest > 0)
        PauseWithMessages(static_cast<unsigned>(rest));
}

void TForm_Vogel::Say(const QString& text, bool withSound)
{
    if (!isVisible() || !isEnabled())
        return;
    TBalloonControl::CloseAllBalloons();
    if (text.trimmed().isEmpty())
        return;
    bh_1->Title = text.startsWith(QLatin1String("Tipp")) ? QStringLiteral("Info") : QString();
    // The balloon stands above the owl towards the middle of the screen, pointing at its head.
    const QRect screen = this->screen()->geometry();
    const int headX = x() + BirdSize.width() / 2;
    bh_1->PixelCoordinateY = y();
    if (x() - screen.left() < screen.width() / 2)
    {
        bh_1->Position = TBalloonPosition::blnArrowTopRight;
        bh_1->PixelCoordinateX = headX + 10;
    }
    else
    {
        bh_1->Position = TBalloonPosition::blnArrowTopLeft;
        bh_1->PixelCoordinateX = headX - 10;
    }
    bh_1->Text = {QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"))};
    bh_1->ShowBalloon(false);
    PlayBirdAnimation();
    if (withSound)
        PlayGreeting();
}

void TForm_Vogel::PlayBirdAnimation()
{
    WaitTicks(1);
    raise();
    for (int beat = 0; beat < 2; ++beat)
    {
        RestartBirdAnimation();
        WaitTicks(100);
    }
    WaitTicks(0);
}

void TForm_Vogel::RestartBirdAnimation()
{
    ShowBirdFrame(1);
}

void TForm_Vogel::NextBirdFrame()
{
    if (m_frame < static_cast<int>(m_frames.size()))
        ShowBirdFrame(m_frame + 1);
}

// Translucency shows the desktop around the owl where a compositor blends windows; elsewhere on
// X11 the window is cut to the frame's shape, as its see-through pixels would show black.
void TForm_Vogel::ShowBirdFrame(int frame)
{
    m_frame = frame;
    const auto index = static_cast<std::size_t>(frame - 1);
    Vogel->setPixmap(m_frames[index].pixmap(BirdSize, devicePixelRatioF()));
    if (m_cutToOwlShape)
        setMask(OwlShape(frame));
    m_frameTimer.start(FrameTimes[index]);
}

void TForm_Vogel::PlayGreeting()
{
    if (!SoundAllowed)
        return;
    const std::optional<TSoundClip> greeting = FindSoundClip("HALLO");
    if (!greeting)
    {
        ShowNotice(QStringLiteral("Ressourcenfehler!"));
        return;
    }
    // Without a sound server the owl greets silently.
    m_greetingOutput.Play(*greeting);
}
