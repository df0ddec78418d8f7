// Spherize, Vertical only: the work rectangle ("center" and "scale": its middle and
// size in fractions of the layer) as a horizontal cylinder, whose rows only move:
// bulging out for a positive "amount" (up to 1), drawn in for a negative one.
uniform vec2 center;
uniform vec2 scale;
uniform float amount;

void main()
{
    gl_FragColor = spherizedAlong(vec2(0.0, 1.0), center, scale, amount);
}
