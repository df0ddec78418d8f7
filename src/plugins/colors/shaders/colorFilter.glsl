#version 120
// The digital colour filter. The luminance L of the source picks the filter colour:
// type 0 scales the dark colour by L; type 1 takes the dark colour below 0.4, the
// bright one from 0.6 and blends between; type 2 runs dark, middle and bright through
// the bands 0.23-0.43 and 0.57-0.77. With "mono" the source becomes its luminance.
// The colour is laid over the source: method 0 overlay, 2 multiply, any other as it
// is; the result is mixed with the source by "transparent" (0 to 1). Only the
// selection and the editable channels change; alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform float transparent;
uniform int mono;
uniform int method;
uniform int type;
uniform vec3 darkcolor;
uniform vec3 middlecolor;
uniform vec3 brightcolor;

vec3 filterColour(float l)
{
    if (type == 0)
        return l * darkcolor;
    if (type == 1) {
        if (l < 0.4)
            return darkcolor;
        if (l < 0.6)
            return (brightcolor * (l - 0.4) + darkcolor * (0.6 - l)) / 0.2;
        return brightcolor;
    }
    if (l < 0.23)
        return darkcolor;
    if (l < 0.43)
        return (middlecolor * (l - 0.23) + darkcolor * (0.43 - l)) / 0.2;
    if (l < 0.57)
        return middlecolor;
    if (l < 0.77)
        return (brightcolor * (l - 0.57) + middlecolor * (0.77 - l)) / 0.2;
    return brightcolor;
}

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    float l = dot(colour.rgb, vec3(0.299, 0.587, 0.114));
    vec3 t = filterColour(l);
    vec3 s = mono != 0 ? vec3(l) : colour.rgb;
    if (method == 0)
        t = mix(2.0 * s * t, 1.0 - 2.0 * (1.0 - t) * (1.0 - s), vec3(greaterThan(s, vec3(0.5))));
    else if (method == 2)
        t = s * t;
    vec3 filtered = clamp(transparent * t + (1.0 - transparent) * s, 0.0, 1.0);
    gl_FragColor = vec4(mix(colour.rgb, filtered, channelMask.rgb * selected), colour.a);
}
