#ifndef KELVLEVELSPARAMETER_H
#define KELVLEVELSPARAMETER_H

// One channel's levels: input black and white points, midtone exponent and output range.
// The Levels panels keep input low < input high and output low <= output high.
struct KelvLevelsParameter {
    static constexpr float kMinGamma = 0.01f;
    static constexpr float kMaxGamma = 9.99f;

    int inputLow = 0;     // 0 to 254
    int inputHigh = 255;  // 1 to 255
    float gamma = 1.0f;   // 0.01 to 9.99
    int outputLow = 0;    // 0 to 255
    int outputHigh = 255; // 0 to 255

    // The output level of input `level`: the output ends outside the input range, the
    // power curve inside it (a power above 255, from a gamma of 0 or below, counts as 255).
    float interpolate(int level) const;
    // The gamma that puts the midtone (output half-way) at `value` (0 to 1) between the
    // input points, on two decimals: on the black point the highest, left of it, on or
    // right of the white point the lowest.
    float midtoneGamma(float value) const;
    // The level of a slider position (0 to 1), truncated.
    static int levelOf(float value) { return int(value * 255); }

    // The four levels, each one end of the input or the output pair.
    enum Level { InputLow, InputHigh, OutputLow, OutputHigh };
    int &level(Level which);
    int level(Level which) const;
    // The range the other end of its pair leaves a level: a low end stays below its high
    // end and a high end above its low end, within 0 to 255.
    int lowest(Level which) const;
    int highest(Level which) const;
    // Stores `value` kept within that range; returns what was stored. The panels call it
    // once a typed number is complete (a partial one such as the 2 of 220 would be pushed
    // past its partner).
    int keep(Level which, int value);
};

#endif // KELVLEVELSPARAMETER_H
