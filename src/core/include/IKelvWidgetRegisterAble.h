#ifndef IKELVWIDGETREGISTERABLE_H
#define IKELVWIDGETREGISTERABLE_H

class QWidget;

// The main window as a place where tools may register widgets.
class IKelvWidgetRegisterAble
{
public:
    virtual void registerWidget(QWidget *widget) = 0;

protected:
    // Not virtual: the interface is never deleted through a pointer to it.
    ~IKelvWidgetRegisterAble() = default;
};

#endif // IKELVWIDGETREGISTERABLE_H
