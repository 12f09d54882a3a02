// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture that reports clicks: the card pictures, the stock and the chooser's
// card backs. It draws its picture to fill itself, from a source at least as
// fine as the screen's pixels need, so it stays sharp at every scale.

#include <QWidget>

class QTimer;

namespace virsella::ui {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // A picture drawn inside a flat frame when framed; the frame is a pixel
    // wide at 100 % and grows with the scale.
    void setFramed(bool framed);
    void setFrameWidth(int width);
    // A built-in picture: ":/cards/B_6.png", with its @2x and @4x masters.
    void setResource(const QString& path);
    // A picture of the player's: scaled smoothly to fit.
    void setPixmap(const QPixmap& pixmap);
    // The picture at its own size (the 1x master of a built-in one, read when
    // first needed).
    const QPixmap& pixmap() const;
    // The pixmap last drawn, at the screen's pixels.
    const QPixmap& drawn() const { return drawn_; }

    // A hint's mark: a bright frame around the picture.
    void setMarked(bool marked);
    bool isMarked() const { return marked_; }
    // The keyboard's mark: a black and white frame, drawn over the hint's.
    void setFocusMarked(bool marked);
    bool isFocusMarked() const { return focusMarked_; }
    // The pile a dragged card would be laid onto: darkened inside a white
    // band, which reads on every face and colour alike.
    void setDropLit(bool lit);
    bool isDropLit() const { return dropLit_; }
    // A move refused without a box: a black and white dashed band for a moment.
    static constexpr int kRefusalCueMilliseconds = 450;
    void cueRefusal();
    bool refusalCued() const { return refusalCued_; }

    // What a click does, from the keyboard or from assistive technology.
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    // A press on a picture is the picture's own: it does not pass on to the table.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect pictureRect() const;
    void prepare(const QSize& devicePixels, qreal ratio);

    mutable QPixmap source_;
    QPixmap drawn_;
    QString resource_;
    bool framed_ = false;
    int frameWidth_ = 1;
    bool marked_ = false;
    bool focusMarked_ = false;
    bool dropLit_ = false;
    bool refusalCued_ = false;
    QTimer* refusalTimer_ = nullptr;
};

}  // namespace virsella::ui
