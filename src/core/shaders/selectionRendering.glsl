#version 120
// Draws the selection over the view: crawling black-and-white dashes along the inner
// side of the border between selected (128 and above) and unselected pixels and, with
// "displayMask", a red veil over what is not selected; everything else transparent.
// "texel" is one framebuffer pixel in mask coordinates, so the border is one screen
// pixel wide at every zoom; "colorFlag" (0 to 7) shifts the dashes by one step.

uniform sampler2D selection;
uniform int colorFlag;
uniform int displayMask;
uniform int displayMarchingAnts;
uniform vec2 texel;
uniform vec2 fragSpacing;

// Beyond the picture counts as unselected, so a whole-picture selection shows its frame.
bool selected(vec2 coord)
{
    if (any(lessThan(coord, vec2(0.0))) || any(greaterThan(coord, vec2(1.0))))
        return false;
    return texture2D(selection, coord).r >= 0.5;
}

void main()
{
    vec2 coord = gl_TexCoord[0].st;
    vec4 colour = vec4(0.0);
    if (displayMask == 1)
        colour = vec4(1.0, 0.0, 0.0, 0.5 * (1.0 - texture2D(selection, coord).r));
    if (displayMarchingAnts == 1 && selected(coord)) {
        bool border = !selected(coord + vec2(texel.x, 0.0)) || !selected(coord - vec2(texel.x, 0.0))
                      || !selected(coord + vec2(0.0, texel.y)) || !selected(coord - vec2(0.0, texel.y));
        if (border) {
            float dash = floor((gl_FragCoord.x + gl_FragCoord.y) / (2.0 * fragSpacing.x));
            float phase = mod(dash + float(colorFlag), 8.0);
            colour = phase < 4.0 ? vec4(0.0, 0.0, 0.0, 1.0) : vec4(1.0, 1.0, 1.0, 1.0);
        }
    }
    gl_FragColor = colour;
}
