// Writes the ICC profiles of the wide colour spaces that pictures may declare, from
// their published primaries, white points and tone curves, into the folder given as
// the only argument. The converter to sRGB reads them from ./data/iccprofiles/.

#include <lcms2.h>

#include <cstdio>
#include <string>

namespace {

struct Space {
    const char *file;
    const char *description;
    cmsCIExyY white;
    cmsCIExyYTRIPLE primaries;
    double gamma; // 0: the sRGB tone curve
};

constexpr cmsCIExyY kD50 = {0.3457, 0.3585, 1.0};
constexpr cmsCIExyY kD65 = {0.3127, 0.3290, 1.0};
constexpr cmsCIExyY kE = {1.0 / 3.0, 1.0 / 3.0, 1.0};

const Space kSpaces[] = {
    {"ProPhoto.icc", "ProPhoto RGB", kD50, {{0.7347, 0.2653, 1}, {0.1596, 0.8404, 1}, {0.0366, 0.0001, 1}}, 1.8},
    {"Adobe98.icc", "Adobe RGB (1998)", kD65, {{0.64, 0.33, 1}, {0.21, 0.71, 1}, {0.15, 0.06, 1}}, 563.0 / 256.0},
    {"AppleRGB.icc", "Apple RGB", kD65, {{0.625, 0.34, 1}, {0.28, 0.595, 1}, {0.155, 0.07, 1}}, 1.8},
    {"WideGamut.icc", "Wide Gamut RGB", kD50, {{0.7347, 0.2653, 1}, {0.1152, 0.8264, 1}, {0.1566, 0.0177, 1}}, 2.2},
    {"CIERGB.icc", "CIE RGB", kE, {{0.7347, 0.2653, 1}, {0.2738, 0.7174, 1}, {0.1666, 0.0089, 1}}, 2.2},
    {"MelissaRGB.icc", "Melissa RGB", kD50, {{0.7347, 0.2653, 1}, {0.1596, 0.8404, 1}, {0.0366, 0.0001, 1}}, 0},
};

cmsToneCurve *toneCurve(double gamma)
{
    if (gamma > 0)
        return cmsBuildGamma(nullptr, gamma);
    // The sRGB curve: a linear toe, then a 2.4 power.
    const double parameters[5] = {2.4, 1.0 / 1.055, 0.055 / 1.055, 1.0 / 12.92, 0.04045};
    return cmsBuildParametricToneCurve(nullptr, 4, parameters);
}

bool writeProfile(const Space &space, const std::string &folder)
{
    cmsToneCurve *curve = toneCurve(space.gamma);
    cmsToneCurve *curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&space.white, &space.primaries, curves);
    cmsFreeToneCurve(curve);
    if (!profile)
        return false;
    cmsMLU *description = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(description, "en", "US", space.description);
    cmsWriteTag(profile, cmsSigProfileDescriptionTag, description);
    cmsMLUfree(description);
    const std::string path = folder + "/" + space.file;
    const bool saved = cmsSaveProfileToFile(profile, path.c_str());
    cmsCloseProfile(profile);
    return saved;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    for (const Space &space : kSpaces) {
        if (!writeProfile(space, argv[1])) {
            fprintf(stderr, "cannot write %s into %s\n", space.file, argv[1]);
            return 1;
        }
    }
    return 0;
}
