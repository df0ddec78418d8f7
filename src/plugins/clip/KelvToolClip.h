#ifndef KELVTOOLCLIP_H
#define KELVTOOLCLIP_H

#include "IKelvTool.h"

#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QString>

class KelvCanvas;
class KelvToolClipWidget;

// The crop tool: the user drags a rectangle on the canvas (optionally held to a
// proportion) or types it into the option bar; a double click inside it or on a corner
// handle, Return or Ok crops the canvas and every layer to it in one undo step; Esc or
// Cancel leaves. All points are image pixels.
class KelvToolClip : public IKelvTool
{
    Q_OBJECT

public:
    enum Target { StartCorner = 0, EndCorner = 1, Inside = 2, Elsewhere = 3 };
    static constexpr double kUnset = -1000;
    static constexpr float kHandleSize = 40; // view pixels

    explicit KelvToolClip(QObject *parent);
    ~KelvToolClip() override;

    bool event(QEvent *event) override;
    void active(KelvContext *context) override;
    void disActive() override;
    void init() override;
    void release() override;
    QWidget *getWidget() override;
    void processEvent(QString name) override;

    void setProportion(QString name);
    void applyProportion();
    int targetHitTest(QPointF point);
    void updateCursor(QPointF point);
    void apply();

    // The rectangle the crop takes: corners ordered, each value truncated.
    QRect clipRect() const;
    bool isTooSmall() const;
    QPointF startPoint() const { return m_startPoint; }
    QPointF endPoint() const { return m_endPoint; }
    double ratio() const { return m_ratio; }
    KelvToolClipWidget *panel() const;

public slots:
    void onMouseReleased(int x, int y);
    void onMouseMoved(int x, int y);
    void onMousePressed(int x, int y);
    void onDrawFeedback();
    void onMouseDoubleClicked(int x, int y);
    void on_startXEdit_textChanged(QString text);
    void on_startYEdit_textChanged(QString text);
    void on_widthEdit_textChanged(QString text);
    void on_heightEdit_textChanged(QString text);
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();

private:
    KelvCanvas *canvas() const;
    bool isColorPickerMode() const;
    void unsetCorners();
    // Half the handle's side in image pixels.
    double handleReach() const;
    void moveRectangle(QPointF point);
    void setRectFields();
    void updateValidators();
    void repaint();
    void connectCanvas(KelvCanvas *view);
    void disconnectCanvas(KelvCanvas *view);

    QPointF m_startPoint{kUnset, kUnset};
    QPointF m_endPoint{kUnset, kUnset};
    QPointF m_savedStart{kUnset, kUnset};
    QPointF m_savedEnd{kUnset, kUnset};
    QPointF m_lastPoint;
    bool m_pressed = false;
    int m_target = Elsewhere;
    QString m_proportion = QStringLiteral("free");
    double m_ratio = 1.0;
    QPointer<KelvToolClipWidget> m_panel; // owned, also once the main window shows it in its bar
};

#endif // KELVTOOLCLIP_H
