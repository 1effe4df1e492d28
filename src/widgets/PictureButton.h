#pragma once
// A picture button: its normal face, the pressed face while any mouse button
// is held on it, and its command on a primary click released over it. For a
// screen reader it is a button named by its command's text.
#include "core/settings/Skins.h"

#include <QPixmap>
#include <QWidget>

namespace ui {

using FacePair = skins::FacePair;
// Gives the picture of a face each time the button sets one (the windows
// hand in the skin's loader; this layer reads no file).
using FaceLoader = QPixmap (*)(FacePair);

class PictureButton : public QWidget {
    Q_OBJECT
public:
    PictureButton(QWidget* parent, int x, int y, int width = 82, int height = 21);

    void setFaces(FacePair normal, FacePair pressed, FaceLoader loader);
    // Loads the normal face, as a window does when it loads.
    void showNormalFace();
    void setFace(const QPixmap& face);
    const QPixmap& face() const { return face_; }
    FacePair normalFace() const { return normal_; }
    FacePair pressedFace() const { return pressed_; }

    // The command's text: always the button's accessible name, and its tool
    // tip only when tool tips are wanted.
    void setCommandText(const QString& text, bool asToolTip);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPixmap load(FacePair face) const { return loader_ ? loader_(face) : QPixmap(); }

    QPixmap face_;
    FacePair normal_{0, 0};
    FacePair pressed_{0, 0};
    FaceLoader loader_ = nullptr;
    bool primaryDown_ = false;
};

} // namespace ui
