#ifndef KELVPREVIEWDIVISOR_H
#define KELVPREVIEWDIVISOR_H

class KelvCanvas;

// What filters that measure in picture pixels divide by while previewing a zoomed-out
// view, where one shown pixel stands for several: 1 during a full-size render, else the
// view's scale (picture pixels per view pixel) when it is 1 or more, else 1.
float kelvPreviewDivisor(bool fullSize, const KelvCanvas *canvas);

#endif // KELVPREVIEWDIVISOR_H
