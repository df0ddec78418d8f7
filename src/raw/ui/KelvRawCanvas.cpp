#include "KelvRawCanvas.h"

#include "GLExtensionFunctions.h"
#include "KelvLog.h"

#include <QApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>

namespace {

KelvRawCanvas *g_canvas = nullptr;

} // namespace

KelvRawCanvas *KelvRawCanvas::getInstance(int width, int height, QWidget *parent)
{
    if (g_canvas)
        return g_canvas;
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        KelvLog::Instance()->Log("No raw canvas without a widget application\n");
        return nullptr;
    }
    auto *canvas = new KelvRawCanvas(width, height, parent); // owned by its parent or its holder
    if (!canvas->createContext()) {
        delete canvas;
        return nullptr;
    }
    g_canvas = canvas;
    return g_canvas;
}

KelvRawCanvas *KelvRawCanvas::existingInstance()
{
    return g_canvas;
}

KelvRawCanvas::KelvRawCanvas(int width, int height, QWidget *parent)
    : QWidget(parent)
    , m_pictureWidth(width)
    , m_pictureHeight(height)
{
}

KelvRawCanvas::~KelvRawCanvas()
{
    if (g_canvas == this)
        g_canvas = nullptr;
    // Children such as the blur program hold GL objects of this context: they go while
    // it is still current.
    if (makeCurrent()) {
        const QObjectList children = this->children();
        for (QObject *child : children) {
            if (!child->isWidgetType())
                delete child;
        }
        m_context->doneCurrent();
    }
    delete m_context;
    delete m_surface;
}

bool KelvRawCanvas::createContext()
{
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    m_context = new QOpenGLContext;
    m_context->setFormat(format);
    if (!m_context->create()) {
        KelvLog::Instance()->Log("Cannot create the raw canvas's GL context\n");
        return false;
    }
    m_surface = new QOffscreenSurface;
    m_surface->setFormat(m_context->format());
    m_surface->create();
    return makeCurrent();
}

bool KelvRawCanvas::isCurrent() const
{
    return m_context && QOpenGLContext::currentContext() == m_context;
}

bool KelvRawCanvas::makeCurrent()
{
    if (!m_context || !m_context->isValid() || !m_surface)
        return false;
    if (isCurrent())
        return true;
    if (!m_context->makeCurrent(m_surface))
        return false;
    getGLExtensionFunctions().resolve(m_context);
    return true;
}
