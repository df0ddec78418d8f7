#ifndef KELVSTATUSFIELD_H
#define KELVSTATUSFIELD_H

#include <QLabel>

// A text field of the main window's status bar. A field of a set width keeps that width
// while the bar has room and grows to a longer text; when the window is narrow it gives
// up what its text does not need (all of it while empty), never cutting the text. The field without a set width
// (the tips line) takes what is left and, narrower than its text, ends it with "…" and
// tells the whole text in its tool tip.
class KelvStatusField : public QLabel
{
    Q_OBJECT

public:
    // What the tips line asks for before the bar's spare room: a narrow bar takes from it
    // before the other fields give up their set widths.
    static constexpr int kTipsWidth = 300;

    // `width` 0: the field that takes what is left.
    explicit KelvStatusField(int width, QWidget *parent = nullptr);

    // While `bar` is narrower than `width`, a set field without text asks for no room,
    // so that the tips line keeps what it would leave empty.
    void yieldWhenNarrow(QWidget *bar, int width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Whether the text is shown shortened.
    bool isElided() const;
    // The width the whole text needs.
    int textWidth() const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString plainText() const;

    int m_width;
    int m_roomyWidth = 0;
    bool m_narrow = false;
};

#endif // KELVSTATUSFIELD_H
