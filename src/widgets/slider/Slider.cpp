/*
 * Constructs a slider fixed to horizontal.
 */
#include "Slider.h"

Slider::Slider(QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
{
    // Neither Tab nor a click moves keyboard focus here.
    setFocusPolicy(Qt::NoFocus);
}
