#pragma once
// A picture that reports clicks: the card pictures, the stock and the chooser's
// card backs. It keeps its pixmap at both scales and draws the sharp one.

#include <QWidget>

namespace virsella::ui {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // A picture drawn inside a flat one-pixel frame when framed.
    void setFramed(bool framed);
    // A built-in picture: the 1x image now, its @2x image only once a
    // high-density screen needs it.
    void setResource(const QString& path);
    void setPixmap(const QPixmap& pixmap);
    const QPixmap& pixmap() const { return normal_; }
    // A hint's mark: a bright frame around the picture.
    void setMarked(bool marked);
    bool isMarked() const { return marked_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap normal_;
    QPixmap sharp_;
    QString resource_;
    bool framed_ = false;
    bool marked_ = false;
};

}  // namespace virsella::ui
