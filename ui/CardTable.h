#pragma once
// The table surface of the main window: 36 card pictures, the stock picture Back
// drawn above all of them, and the thin lines beyond the table's edge.

#include <QHash>
#include <QWidget>

namespace virsella::ui {

class PictureBox;

class CardTable : public QWidget {
    Q_OBJECT
public:
    explicit CardTable(QWidget* parent = nullptr);

    // Card pictures by card code ("B6"); object names "B_6" and so on.
    PictureBox* card(const QString& code) const { return cards_.value(code); }
    PictureBox* stock() const { return back_; }

    // The picture operations, positions in twips.
    void moveCard(const QString& code, int left, int top);
    void cardToFront(const QString& code);
    void cardToBack(const QString& code);
    void setStockVisible(bool visible);
    void stockToFront();
    void setStockPixmap(const QPixmap& pixmap);

    // A hint's mark on a card or on the stock; cleared by clearMarks().
    void markCard(const QString& code);
    void markStock();
    void clearMarks();
    // The marked picture, or nullptr.
    PictureBox* marked() const;

signals:
    void cardClicked(const QString& code);
    void stockClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void layOutOpening();
    void loadFaces();

    QHash<QString, PictureBox*> cards_;
    PictureBox* back_ = nullptr;
};

}  // namespace virsella::ui
