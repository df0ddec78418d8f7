#ifndef KELVINSIDETOOLIMAGESIZE_H
#define KELVINSIDETOOLIMAGESIZE_H

#include "KelvInsideToolBase.h"

#include <memory>

class KelvDialog;
class KelvInsideToolImageSizeWidget;

// The built-in command "Image Size": asks for the new size in its form and resamples
// every layer when the form accepts it.
class KelvInsideToolImageSize : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvInsideToolImageSize(QObject *parent);
    ~KelvInsideToolImageSize() override;

    using KelvInsideToolBase::active;
    // Shows the form beside the pointer with the canvas size; returns at once.
    void active(KelvContext *context, IKelvUIManager *ui) override;
    // Resizes the canvas and every layer to the form's size in one "Canvas Change" step.
    void applyImageSize();

    KelvInsideToolImageSizeWidget *getForm() const { return m_form.get(); }
    KelvDialog *getDialog() const { return m_dialog.get(); }

private:
    std::unique_ptr<KelvDialog> m_dialog; // holds the form while it lives
    std::unique_ptr<KelvInsideToolImageSizeWidget> m_form;
};

#endif // KELVINSIDETOOLIMAGESIZE_H
