#ifndef KELVPERCENTSCALE_H
#define KELVPERCENTSCALE_H

// Per-cent controls of the sharpen plug-in's panels whose tools keep fractions. Division
// rather than a product with a rounded 0.01, so that a whole per cent comes back as the
// same float every time and refreshing a panel never moves its tool's value.
struct KelvPercentScale {
    static double toFraction(double percent) { return percent / 100; }
    static double toPercent(double fraction) { return fraction * 100; }
};

#endif // KELVPERCENTSCALE_H
