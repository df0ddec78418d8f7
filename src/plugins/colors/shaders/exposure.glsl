#version 120
// Each colour scaled by 2^exposureGain, shifted by offsetGain and raised to
// 1/gammaGain; 0, 0 and 1 leave it as it is. Only the selection and the editable
// channels change; alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform float exposureGain;
uniform float offsetGain;
uniform float gammaGain;

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    vec3 exposed = max(colour.rgb * exp2(exposureGain) + offsetGain, 0.0);
    // pow is approximate: gamma 1 must keep the colours exactly.
    vec3 curved = gammaGain == 1.0 ? exposed : pow(exposed, vec3(1.0 / gammaGain));
    vec3 adjusted = clamp(curved, 0.0, 1.0);
    gl_FragColor = vec4(mix(colour.rgb, adjusted, channelMask.rgb * selected), colour.a);
}
