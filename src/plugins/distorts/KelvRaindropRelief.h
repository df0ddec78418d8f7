#ifndef KELVRAINDROPRELIEF_H
#define KELVRAINDROPRELIEF_H

// Streaks of water drops on a height map of row-major words around 128, every
// coordinate wrapped around the map.
class KelvRaindropRelief
{
public:
    // The most streaks one drawing tries to place, at amount 1.
    static constexpr int kMaxAttempts = 768;

    // Fills the map with 128, tries amount x 768 streaks (at most 768; none for a negative
    // amount or not a number) of 4 to 19 rows that wander one column left or right per
    // row, each placed only where it and a margin of 5 cells around it are still flat,
    // each row rising by truncate(sqrt(50 r)); then smooths the map over 5 x 5 cells.
    // Returns the number of attempts; `lowest` and `highest` receive the extremes.
    static int draw(unsigned *words, int width, int height, float amount, float &lowest, float &highest);
};

#endif // KELVRAINDROPRELIEF_H
