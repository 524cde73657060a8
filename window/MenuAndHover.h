#pragma once
// TMenuAndHover: the window's chrome around the pointer. The menu panel that opens from the menu
// image, the hover effects of the window's images and glass buttons, the one hint balloon at the
// logo, and minimising and closing the window. It watches the pointer moves of the hover
// participants and uses the menu panel, the images and glass buttons, the logo and its balloon.
//
// GUI thread only.
#include <vector>

#include <QObject>
#include <QString>

class QWidget;
class TGlassButton;
class TZorvChessForm;

class TMenuAndHover : public QObject
{
    Q_OBJECT

public:
    explicit TMenuAndHover(TZorvChessForm& form);

    void btnMenueClick();
    void HideMenuAndBalloons();
    void GenericMouseMove(QWidget* sender);
    void btnMinimizeClick();
    void btn_endeClick();
    void ShowHintBalloon(const QString& hint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TZorvChessForm& m_form;
    // The glass buttons that light up under the pointer.
    std::vector<TGlassButton*> m_shineButtons;
};
