#ifndef KELVPICTUREWALL_H
#define KELVPICTUREWALL_H

#include "KelvPictureWallGlobal.h"

#include <QGraphicsView>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QPropertyAnimation>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class KelvPictureHost;
class KelvPictureWallScene;

// The picture wall: a horizontal strip of the thumbnails of one folder that scrolls with
// the wheel and with an inertial drag. A double-click opens a picture, Ctrl+double-click
// and the context menu add it as a layer of the current document.
class KELVPICTUREWALL_EXPORT KelvPictureWall : public QGraphicsView
{
    Q_OBJECT
    // Reading gives the scroll position; writing v scrolls by -v, so that an animation of
    // origin glides by the animated amount on every frame.
    Q_PROPERTY(int origin READ origin WRITE setOrigin)

public:
    static constexpr int kSpeedIntervalMs = 50;
    static constexpr int kGlideMs = 500;

    explicit KelvPictureWall(QWidget *parent = nullptr);
    ~KelvPictureWall() override;

    // Opens the remembered folder, or the user's pictures folder.
    void loadDefaultPath();
    QString getCurrentDir() const { return m_currentDir; }
    QStringList getSelectedPictureNameList() const;
    int origin() const;

    KelvPictureWallScene *wallScene() const { return m_scene.get(); }
    QPointF speed() const { return m_speed; }
    const QPropertyAnimation &glide() const { return m_glide; }

public slots:
    void setPath(const QString &path);
    void openDirectory();
    void openAsLayer(QString path);
    void openAsLayer();
    void stopMove();
    void setOrigin(int origin);

signals:
    void openFile(QString path);
    void updateThumbnail(QString path, QImage image);
    void refreshDirectory();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    // Samples the drag speed over the last 50 ms.
    void refreshSpeed();
    // Glides on after a drag or a strong wheel step.
    void flow();

private:
    static void installTranslator();
    // The picture as a host picture of 4-byte pixels, or null; told is set when the raw
    // module has already reported the failure, damaged when the file was damaged or cut
    // short and the picture holds what could be read.
    static KelvPictureHost *readPicture(const QString &path, bool *told, bool *damaged);

    std::unique_ptr<KelvPictureWallScene> m_scene;
    bool m_dragging = false;
    QPointF m_lastDrag;
    QPoint m_lastCursor;
    // The pointer's screen position, as the latest mouse event gave it.
    QPoint m_cursor;
    QPointF m_speed;
    QTimer m_speedTimer;
    QPropertyAnimation m_glide;
    QString m_currentDir;
};

#endif // KELVPICTUREWALL_H
