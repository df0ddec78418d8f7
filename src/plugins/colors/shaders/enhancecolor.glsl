#version 120
// Adobe RGB (1998) to sRGB: the Adobe tone curve decoded (a power of 563/256), the
// linear colour taken to CIE XYZ by the Adobe primaries and back to linear sRGB by the
// sRGB primaries (both white points D65, so no adaptation), clamped to the sRGB gamut
// and encoded with the sRGB curve. Only the selection and the editable channels change;
// alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;

vec3 toXyz(vec3 adobe)
{
    return vec3(dot(vec3(0.5767309, 0.1855540, 0.1881852), adobe),
                dot(vec3(0.2973769, 0.6273491, 0.0752741), adobe),
                dot(vec3(0.0270343, 0.0706872, 0.9911085), adobe));
}

vec3 toLinearSrgb(vec3 xyz)
{
    return vec3(dot(vec3(3.2404542, -1.5371385, -0.4985314), xyz),
                dot(vec3(-0.9692660, 1.8760108, 0.0415560), xyz),
                dot(vec3(0.0556434, -0.2040259, 1.0572252), xyz));
}

vec3 srgbEncode(vec3 linear)
{
    vec3 toe = 12.92 * linear;
    vec3 power = 1.055 * pow(linear, vec3(1.0 / 2.4)) - 0.055;
    return mix(toe, power, step(vec3(0.0031308), linear));
}

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    vec3 linear = pow(max(colour.rgb, 0.0), vec3(563.0 / 256.0));
    vec3 srgb = srgbEncode(clamp(toLinearSrgb(toXyz(linear)), 0.0, 1.0));
    gl_FragColor = vec4(mix(colour.rgb, srgb, channelMask.rgb * selected), colour.a);
}
