#ifndef KELVINSIDETOOLNEW_H
#define KELVINSIDETOOLNEW_H

#include "KelvInsideToolBase.h"

#include <QMessageBox>

#include <memory>

class KelvDialog;
class KelvInsideToolNewWidget;

// The built-in command "New": after offering to save a modified document, shows the
// new-image form beside the pointer; the form's OK calls createDocument, which puts an
// empty one-layer document of the chosen size and background in place of the old one.
class KelvInsideToolNew : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvInsideToolNew(QObject *parent);
    ~KelvInsideToolNew() override;

    using KelvInsideToolBase::active;
    // Returns as soon as the form shows; the form does not block.
    void active(KelvContext *document, IKelvUIManager *ui) override;
    // Save, Discard or Cancel.
    QMessageBox::StandardButton askSaveChanges(KelvContext *document);
    // Builds the new document from the form's choice and installs it.
    void createDocument();

    KelvInsideToolNewWidget *getForm() const { return m_form.get(); }
    KelvDialog *getDialog() const { return m_dialog.get(); }

signals:
    void newImage();

private:
    // False when the user cancelled, or the save after "Save" left the document modified.
    bool settleChanges(KelvContext *document);

    std::unique_ptr<KelvDialog> m_dialog; // holds the form while it lives
    std::unique_ptr<KelvInsideToolNewWidget> m_form;
    KelvContext *m_document = nullptr;
    IKelvUIManager *m_ui = nullptr;
};

#endif // KELVINSIDETOOLNEW_H
