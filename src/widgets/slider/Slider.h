#ifndef SLIDER_H
#define SLIDER_H

#include <QSlider>
#include <QString>

// The slider inside SliderAndSpinBox. Its color property is only stored, for style
// sheets and forms; nothing here reads it.
class Slider : public QSlider
{
    Q_OBJECT
    Q_PROPERTY(QString color READ color WRITE setColor DESIGNABLE true SCRIPTABLE true STORED true)

public:
    explicit Slider(QWidget *parent = nullptr);

    QString color() const { return m_color; }
    void setColor(const QString &color) { m_color = color; }

private:
    QString m_color;
};

#endif // SLIDER_H
