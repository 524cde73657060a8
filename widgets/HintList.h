#pragma once
// THintList: a list box that shows the full text of the item under the pointer as a hint laid
// over that item, so lines wider than the list can be read. Moving to another item replaces it.
#include <QColor>
#include <QListWidget>

class QLabel;

class THintList : public QListWidget
{
    Q_OBJECT

public:
    explicit THintList(QWidget* parent = nullptr);

    QColor HintColor() const { return m_hintColor; }
    void SetHintColor(const QColor& color) { m_hintColor = color; }
    QString Version() const { return QStringLiteral("1.4.0.0"); }

    // The text of the item hint that is showing; empty when none shows.
    QString ShownHint() const;

protected:
    bool viewportEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int ItemHeight() const;
    void ShowItemHint(const QPoint& pointer);
    void CancelHint();

    QColor m_hintColor{Qt::white};
    QLabel* m_hint;
    int m_hintRow = -1;
};
