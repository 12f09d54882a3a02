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
    void setPixmaps(const QPixmap& normal, const QPixmap& sharp);
    void setPixmap(const QPixmap& pixmap) { setPixmaps(pixmap, QPixmap()); }
    const QPixmap& pixmap() const { return normal_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap normal_;
    QPixmap sharp_;
    bool framed_ = false;
};

}  // namespace virsella::ui
