// The painting plug-in's entry points: the tool manager asks for the tool keys and then
// for one tool a key.

#include "KelvToolBackgroundBlurBrush.h"
#include "KelvToolBackgroundMonoBrush.h"
#include "KelvToolBeautyBrush.h"
#include "KelvToolBlurBrush.h"
#include "KelvToolBrush.h"
#include "KelvToolBucket.h"
#include "KelvToolCloneStamp.h"
#include "KelvToolDodgeBurn.h"
#include "KelvToolEraser.h"
#include "KelvToolExifLabel.h"
#include "KelvToolGradient.h"
#include "KelvToolLiquifyBrush.h"
#include "KelvToolMosaicBrush.h"
#include "KelvToolPlugin.h"
#include "KelvToolRedEye.h"
#include "KelvToolRepair.h"

#include <QObject>


namespace {

using ToolFactory = IKelvTool *(*)(QObject *parent);

// One row of the tool table. A new tool needs a create function and a row in kTools;
// getInstanceNames and getInstance both walk that table, so a name that is listed can also be
// made.
struct ToolEntry {
    // Matched exactly, including case and spaces, so it has to stay the same as the string callers
    // pass.
    const char *key;
    ToolFactory create;
};

IKelvTool *createBrush(QObject *parent)
{
    return new KelvToolBrush(parent, false);
}

// The same class as the brush; the true is what makes a pencil of it.
IKelvTool *createPencil(QObject *parent)
{
    return new KelvToolBrush(parent, true);
}

IKelvTool *createEraser(QObject *parent)
{
    return new KelvToolEraser(parent);
}

IKelvTool *createBlurBrush(QObject *parent)
{
    return new KelvToolBlurBrush(parent, true);
}

// False turns the blur brush's class into the sharpening tool.
IKelvTool *createSharpenBrush(QObject *parent)
{
    return new KelvToolBlurBrush(parent, false);
}

IKelvTool *createBeautyBrush(QObject *parent)
{
    return new KelvToolBeautyBrush(parent);
}

IKelvTool *createBucket(QObject *parent)
{
    return new KelvToolBucket(parent);
}

IKelvTool *createGradient(QObject *parent)
{
    return new KelvToolGradient(parent);
}

IKelvTool *createCloneStamp(QObject *parent)
{
    return new KelvToolCloneStamp(parent);
}

IKelvTool *createRedEye(QObject *parent)
{
    return new KelvToolRedEye(parent);
}

IKelvTool *createDodge(QObject *parent)
{
    return new KelvToolDodgeBurn(parent, true);
}

// False selects burn where createDodge passes true.
IKelvTool *createBurn(QObject *parent)
{
    return new KelvToolDodgeBurn(parent, false);
}

IKelvTool *createRepair(QObject *parent)
{
    return new KelvToolRepair(parent);
}

// The key for this row, "Mosaic Brush Tool", is also the name the tool gives itself in
// setToolInfo.
IKelvTool *createMosaicBrush(QObject *parent)
{
    return new KelvToolMosaicBrush(parent);
}

IKelvTool *createBackgroundBlur(QObject *parent)
{
    return new KelvToolBackgroundBlurBrush(parent);
}

IKelvTool *createBackgroundMono(QObject *parent)
{
    return new KelvToolBackgroundMonoBrush(parent);
}

IKelvTool *createLiquify(QObject *parent)
{
    return new KelvToolLiquifyBrush(parent);
}

IKelvTool *createExifLabel(QObject *parent)
{
    return new KelvToolExifLabel(parent);
}

// The keys in the order the tool manager lists them; paired tools share a class and
// differ by a constructor argument.
const ToolEntry kTools[] = {
    {"Brush Tool", createBrush},
    {"Eraser Tool", createEraser},
    {"Red Eye Tool", createRedEye},
    {"Pencil Tool", createPencil},
    {"Dodge Tool", createDodge},
    {"Burn Tool", createBurn},
    {"Blur Brush Tool", createBlurBrush},
    {"Sharpen Brush Tool", createSharpenBrush},
    {"Bucket Tool", createBucket},
    {"Gradient Tool", createGradient},
    {"Clone Stamp", createCloneStamp},
    {"Repair Tool", createRepair},
    {"Beauty Tool", createBeautyBrush},
    {"Liquify Tool", createLiquify},
    {"Mosaic Brush Tool", createMosaicBrush},
    {"Background Blur Tool", createBackgroundBlur},
    {"Background Mono Tool", createBackgroundMono},
    {"Exif Text Label", createExifLabel},
};

} // namespace

QTranslator *setInternational(QString language)
{
    return kelvInstallTranslator(QStringLiteral("KelvToolPaint"), language);
}

QStringList *getInstanceNames()
{
    // One list for the life of the plug-in: the caller gets a pointer to it and must not delete
    // it.
    static QStringList names;
    // Emptied on each call, since the list outlives the call and a second one would otherwise list
    // every key twice. A pointer from an earlier call sees the refill.
    names.clear();
    for (const ToolEntry &entry : kTools)
        names.append(QLatin1String(entry.key));
    return &names;
}

// Makes a new tool on each call and keeps no record of it. For example, "Pencil Tool" leads to
// createPencil and so to a KelvToolBrush built with true.
IKelvTool *getInstance(QObject *parent, QString name)
{
    for (const ToolEntry &entry : kTools) {
        if (name == QLatin1String(entry.key))
            return entry.create ? entry.create(parent) : nullptr;
    }
    // An unknown or empty name gives null, which the caller has to expect.
    return nullptr;
}
