#ifndef KELVLEVELSPARAMETER_H
#define KELVLEVELSPARAMETER_H

// One channel's levels: input black and white points, midtone exponent and output range.
// The Levels panel keeps input low < input high and output low < output high.
struct KelvLevelsParameter {
    int inputLow = 0;     // 0 to 254
    int inputHigh = 255;  // 1 to 255
    float gamma = 1.0f;   // 0.01 to 9.99
    int outputLow = 0;    // 0 to 254
    int outputHigh = 255; // 1 to 255
};

#endif // KELVLEVELSPARAMETER_H
