#ifndef KELVTOOLSPHERIZE_H
#define KELVTOOLSPHERIZE_H

#include "KelvFilterTool.h"
#include "KelvToolSpherizeWidget.h"

// Wraps the selection's bounding box round a sphere (pattern Normal, inside the box's
// ellipse) or a vertical or horizontal cylinder (Horizontal only, Vertical only, the
// whole box): a positive amount bulges the middle out, a negative one draws it in.
// Each pattern has a program of its own.
class KelvToolSpherize : public KelvFilterTool<KelvToolSpherizeWidget>
{
    Q_OBJECT

public:
    enum Pattern { Normal = 0, HorizontalOnly = 1, VerticalOnly = 2 };

    explicit KelvToolSpherize(QObject *parent);

    void setToolInfo() override;
    void initParams() override;
    void passParamsToShader() override;
    void deserializeParams(QDataStream &stream) override;

    // -1 to 1, stored as given.
    void setAmount(float amount) { m_amount = amount; }
    float amount() const { return m_amount; }
    // Stores the pattern and moves the program to it. A number outside 0 to 2 is kept
    // (its bytes stay as they were) and rendered as Normal.
    void setPattern(int pattern);
    int pattern() const { return m_pattern; }

    // The program resource of a pattern; Normal's for an unknown one.
    static QString resourceOf(int pattern);

private:
    // Rebuilds the program when it is not the pattern's. A program is only built where
    // one was already, so that nothing touches GL before the first use.
    void followPattern();

    float m_amount = 0.0f;
    int m_pattern = Normal;
};

#endif // KELVTOOLSPHERIZE_H
