#ifndef KELVNAMEDWIDGET_H
#define KELVNAMEDWIDGET_H

#include <QLatin1String>

// Gives a form's control its object name where it is built, so that slots named after it
// connect by name; returns the control.
template<typename Widget>
Widget *kelvNamed(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

#endif // KELVNAMEDWIDGET_H
