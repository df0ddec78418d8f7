#ifndef KELVINSIDETOOLSAVEASPDF_H
#define KELVINSIDETOOLSAVEASPDF_H

#include "KelvInsideToolBase.h"

#include <QPageLayout>

class QImage;

// The built-in commands "Save As PDF" (eps false) and "Save As EPS" (true): write the
// composited document, fitted to a page, to a file. An export is not a save: the
// document's modified mark stays as it was.
class KelvInsideToolSaveAsPdf : public KelvInsideToolBase
{
    Q_OBJECT
    Q_PROPERTY(bool eps READ isEps CONSTANT)

public:
    KelvInsideToolSaveAsPdf(QObject *parent, bool eps);

    bool isEps() const { return m_eps; }

    using KelvInsideToolBase::active;
    void active(KelvContext *context, IKelvUIManager *ui) override;

    // The document's file name with its suffix replaced by ".pdf" (".eps"), or the suffix
    // appended when the name has none.
    QString suggestedName(const QString &documentName) const;
    // Writes the image fitted to a page to the file, ".pdf" (".eps") appended unless the
    // name ends with it in any letter case; false when nothing could be written.
    bool printToFile(KelvContext *context, const QImage &image, const QString &fileName);

    // The page both formats are laid out on: the file printer's default page.
    static QPageLayout pageLayout();

private:
    QString suffix() const;
    // The chooser's type: "PDF Document (*.pdf)", "PostScript Document (*.eps)".
    QString typeFilter() const;

    bool m_eps;
};

#endif // KELVINSIDETOOLSAVEASPDF_H
