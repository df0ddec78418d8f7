#version 120
// Maps each colour through its own curve and then through the master curve of the
// mapping table: 256 x 2 texels, texel L holding the master, red, green and blue output
// levels of input level L in R, G, B and A. Levels between two entries (16-bit layers)
// take the straight line between them. Only the selection and the edited channels
// change; alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform sampler2D table;
uniform vec4 channelMask;

const vec4 kMaster = vec4(1.0, 0.0, 0.0, 0.0);
const vec4 kRed = vec4(0.0, 1.0, 0.0, 0.0);
const vec4 kGreen = vec4(0.0, 0.0, 1.0, 0.0);
const vec4 kBlue = vec4(0.0, 0.0, 0.0, 1.0);

// The curve picked by `curve` at `value` (0 to 1).
float lookUp(float value, vec4 curve)
{
    float level = clamp(value, 0.0, 1.0) * 255.0;
    float below = floor(level);
    float above = min(below + 1.0, 255.0);
    float low = dot(texture2D(table, vec2((below + 0.5) / 256.0, 0.25)), curve);
    float high = dot(texture2D(table, vec2((above + 0.5) / 256.0, 0.25)), curve);
    return mix(low, high, level - below);
}

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    vec3 own = vec3(lookUp(colour.r, kRed), lookUp(colour.g, kGreen), lookUp(colour.b, kBlue));
    vec3 mapped = vec3(lookUp(own.r, kMaster), lookUp(own.g, kMaster), lookUp(own.b, kMaster));
    gl_FragColor = vec4(mix(colour.rgb, mapped, channelMask.rgb * selected), colour.a);
}
