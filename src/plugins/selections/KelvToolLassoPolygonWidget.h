#ifndef KELVTOOLLASSOPOLYGONWIDGET_H
#define KELVTOOLLASSOPOLYGONWIDGET_H

#include <QWidget>

#include <memory>

class KelvToolLassoPolygon;
class QPushButton;
namespace Ui {
class KelvToolLassoPolygonWidgetClass;
}

// The polygonal lasso's point panel: Undo and Redo step through the points of the
// polygon being drawn, Clear empties it. The buttons are enabled as the tool's point
// history allows.
class KelvToolLassoPolygonWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvToolLassoPolygonWidget(KelvToolLassoPolygon *tool, QWidget *parent = nullptr);
    ~KelvToolLassoPolygonWidget() override;

    QPushButton *undoButton() const;
    QPushButton *redoButton() const;
    QPushButton *clearButton() const;

public slots:
    // Undo enabled exactly when the tool's history can undo, Redo when it can redo.
    void updateButtons();

private slots:
    void on_undoBtn_clicked();
    void on_redoBtn_clicked();
    void on_clearBtn_clicked();

private:
    std::unique_ptr<Ui::KelvToolLassoPolygonWidgetClass> m_ui;
    KelvToolLassoPolygon *m_tool;
};

#endif // KELVTOOLLASSOPOLYGONWIDGET_H
