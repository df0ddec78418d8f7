/*
 * Looks up OpenGL functions by name in a context, stores them in a table, and tells which groups
 * of features can be used. resolve() fills the entries, and the three support queries only check
 * their own group for null, so they are meaningful once resolve() has run. The table from
 * getGLExtensionFunctions() is shared by its callers.
 */
#include "GLExtensionFunctions.h"

#include <QOpenGLContext>

namespace {

template <typename Entry>
bool load(const QOpenGLContext *context, Entry &entry, const char *name)
{
    // The pointer type is deduced from the table's member, so the cast follows its declaration.
    // Without a context the entry becomes null.
    entry = context ? reinterpret_cast<Entry>(context->getProcAddress(name)) : nullptr;
    return entry != nullptr;
}

template <typename... Entries>
bool allSet(Entries... entries)
{
    return ((entries != nullptr) && ...);
}

} // namespace

// No other name is tried for an entry: core, ARB and EXT forms never stand in for each other.
#define KELV_RESOLVE(entry) complete = load(context, entry, #entry) && complete

bool GLExtensionFunctions::resolve(const QOpenGLContext *context)
{
    // load() stands on the left of && in the macro, so a missing entry doesn't stop the later
    // lookups. If glShaderSourceARB is absent, the result is false, yet the framebuffer entries
    // are still filled and fboSupported() can be true. The name looked up is the member's own
    // spelling, so renaming a member changes the lookup.
    bool complete = true;
    KELV_RESOLVE(glCreateShaderObjectARB);
    KELV_RESOLVE(glShaderSourceARB);
    KELV_RESOLVE(glCompileShaderARB);
    KELV_RESOLVE(glGetObjectParameterivARB);
    KELV_RESOLVE(glDeleteObjectARB);
    KELV_RESOLVE(glGetInfoLogARB);
    KELV_RESOLVE(glCreateProgramObjectARB);
    KELV_RESOLVE(glAttachObjectARB);
    KELV_RESOLVE(glDetachObjectARB);
    KELV_RESOLVE(glLinkProgramARB);
    KELV_RESOLVE(glUseProgramObjectARB);
    KELV_RESOLVE(glGetUniformLocationARB);
    KELV_RESOLVE(glUniform1iARB);
    KELV_RESOLVE(glUniform1fARB);
    KELV_RESOLVE(glUniform4fARB);
    KELV_RESOLVE(glUniformMatrix4fvARB);
    KELV_RESOLVE(glGenFramebuffersEXT);
    KELV_RESOLVE(glGenRenderbuffersEXT);
    KELV_RESOLVE(glBindRenderbufferEXT);
    KELV_RESOLVE(glRenderbufferStorageEXT);
    KELV_RESOLVE(glDeleteFramebuffersEXT);
    KELV_RESOLVE(glDeleteRenderbuffersEXT);
    KELV_RESOLVE(glBindFramebufferEXT);
    KELV_RESOLVE(glFramebufferTexture2DEXT);
    KELV_RESOLVE(glFramebufferRenderbufferEXT);
    KELV_RESOLVE(glCheckFramebufferStatusEXT);
    KELV_RESOLVE(glActiveTexture);
    KELV_RESOLVE(glTexImage3D);
    KELV_RESOLVE(glGenBuffers);
    KELV_RESOLVE(glBindBuffer);
    KELV_RESOLVE(glBufferData);
    KELV_RESOLVE(glDeleteBuffers);
    KELV_RESOLVE(glMapBuffer);
    KELV_RESOLVE(glUnmapBuffer);
    // Belongs to none of the three groups below; its absence shows only in the result of
    // resolve().
    KELV_RESOLVE(glMultiTexCoord2fARB);
    return complete;
}

#undef KELV_RESOLVE

bool GLExtensionFunctions::glslSupported() const
{
    return allSet(glCreateShaderObjectARB, glShaderSourceARB, glCompileShaderARB,
                  glGetObjectParameterivARB, glDeleteObjectARB, glGetInfoLogARB,
                  glCreateProgramObjectARB, glAttachObjectARB, glDetachObjectARB,
                  glLinkProgramARB, glUseProgramObjectARB, glGetUniformLocationARB,
                  glUniform1iARB, glUniform1fARB, glUniform4fARB, glUniformMatrix4fvARB);
}

bool GLExtensionFunctions::fboSupported() const
{
    return allSet(glGenFramebuffersEXT, glGenRenderbuffersEXT, glBindRenderbufferEXT,
                  glRenderbufferStorageEXT, glDeleteFramebuffersEXT, glDeleteRenderbuffersEXT,
                  glBindFramebufferEXT, glFramebufferTexture2DEXT, glFramebufferRenderbufferEXT,
                  glCheckFramebufferStatusEXT);
}

bool GLExtensionFunctions::openGL15Supported() const
{
    return allSet(glActiveTexture, glTexImage3D, glGenBuffers, glBindBuffer, glBufferData,
                  glDeleteBuffers, glMapBuffer, glUnmapBuffer);
}

GLExtensionFunctions &getGLExtensionFunctions()
{
    // Created at the first call. Resolving again with another context replaces the entries for all
    // users of the table.
    static GLExtensionFunctions table;
    return table;
}
