// Spherize, Horizontal only: the work rectangle ("center" and "scale": its middle and
// size in fractions of the layer) as a vertical cylinder, whose columns only move:
// bulging out for a positive "amount" (up to 1), drawn in for a negative one.
uniform vec2 center;
uniform vec2 scale;
uniform float amount;

void main()
{
    gl_FragColor = spherizedAlong(vec2(1.0, 0.0), center, scale, amount);
}
