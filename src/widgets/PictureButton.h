#pragma once
// A picture button: its normal face, the pressed face while any mouse button
// is held on it, and its command on a primary click released over it.
#include <QPixmap>
#include <QWidget>

namespace ui {

struct FacePair {
    int index;   // picture index of the skin (1..41)
    int builtin; // built-in picture when the skin has none
};

class PictureButton : public QWidget {
    Q_OBJECT
public:
    PictureButton(QWidget* parent, int x, int y, int width = 82, int height = 21);

    void setFaces(FacePair normal, FacePair pressed);
    // Loads the normal face through the skin, as a window does when it loads.
    void showNormalFace();
    void setFace(const QPixmap& face);
    const QPixmap& face() const { return face_; }
    FacePair normalFace() const { return normal_; }
    FacePair pressedFace() const { return pressed_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPixmap face_;
    FacePair normal_{0, 0};
    FacePair pressed_{0, 0};
    bool primaryDown_ = false;
};

} // namespace ui
