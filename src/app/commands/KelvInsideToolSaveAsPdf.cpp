#include "KelvInsideToolSaveAsPdf.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvEpsWriter.h"
#include "KelvFileDialog.h"
#include "KelvInsideToolPrint.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvWholeFile.h"

#include <QDir>
#include <QImage>
#include <QPdfWriter>
#include <QPrinter>

#include <memory>

namespace {

KelvInsideToolBase::Identity pdfIdentity(bool eps)
{
    if (!eps)
        return {QStringLiteral("CD556497-37E3-4ba5-A468-D5CF05BF857C"), QStringLiteral("Save As PDF"),
                QStringLiteral("Save as a PDF document")};
    return {QStringLiteral("CD556497-37E3-4ba5-A468-D5CF05BF857D"), QStringLiteral("Save As EPS"),
            QStringLiteral("Save as a PostScript document")};
}

} // namespace

KelvInsideToolSaveAsPdf::KelvInsideToolSaveAsPdf(QObject *parent, bool eps)
    : KelvInsideToolBase(parent, pdfIdentity(eps))
    , m_eps(eps)
{
}

QString KelvInsideToolSaveAsPdf::suffix() const
{
    return m_eps ? QStringLiteral(".eps") : QStringLiteral(".pdf");
}

QString KelvInsideToolSaveAsPdf::typeFilter() const
{
    // Named, since the chooser shows the names alone, and a pattern ("*.pdf"), so that it
    // lists the files already there; the bare suffix matched none of them.
    const QString name = m_eps ? tr("PostScript Document") : tr("PDF Document");
    return name + QStringLiteral(" (*") + suffix() + QLatin1Char(')');
}

void KelvInsideToolSaveAsPdf::active(KelvContext *context, IKelvUIManager *)
{
    if (!context || !context->getCanvas() || context->getLayerManager()->getLayerCount() == 0)
        return;
    const QString title = m_eps ? tr("Save as a PostScript Document") : tr("Save as a PDF Document");
    // The chooser asked about the name without the suffix that printToFile gives it.
    const QString fileName = KelvFileDialog::chooseSaveName(
        nullptr, title, suggestedName(context->getFileName()), typeFilter(),
        [this](const QString &chosen, const QString &) {
            return chosen.endsWith(suffix(), Qt::CaseInsensitive) ? chosen : chosen + suffix();
        });
    if (fileName.isEmpty())
        return;
    const std::unique_ptr<QImage> image(context->getCanvas()->renderToImage(context));
    if (!image || !printToFile(context, *image, fileName))
        KelvMessageSink::critical(tr("Error"), tr("Cannot write the file %1.").arg(QDir::toNativeSeparators(fileName)));
}

QString KelvInsideToolSaveAsPdf::suggestedName(const QString &documentName) const
{
    // Only a dot in the file's own name starts a suffix, not one in a folder's name.
    const int slash = documentName.lastIndexOf(QLatin1Char('/'));
    const int dot = documentName.lastIndexOf(QLatin1Char('.'));
    if (dot > slash)
        return documentName.left(dot) + suffix();
    return documentName + suffix();
}

bool KelvInsideToolSaveAsPdf::printToFile(KelvContext *, const QImage &image, const QString &fileName)
{
    if (fileName.isEmpty() || image.isNull())
        return false;
    QString path = fileName;
    if (!path.endsWith(suffix(), Qt::CaseInsensitive))
        path += suffix();
    if (m_eps)
        return KelvEpsWriter(pageLayout()).write(path, image);
    // Written beside the file and put in its place once whole: a file printer would empty
    // a PDF it replaces before it writes.
    const QPageLayout layout = pageLayout();
    const int resolution = QPrinter(QPrinter::ScreenResolution).resolution();
    return KelvWholeFile::write(path, [&](QIODevice *device) {
        QPdfWriter writer(device);
        writer.setResolution(resolution);
        return writer.setPageLayout(layout) && KelvInsideToolPrint::drawFitted(&writer, image);
    });
}

QPageLayout KelvInsideToolSaveAsPdf::pageLayout()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    return printer.pageLayout();
}
