#version 120
// Multiplies the mask by "gain".
uniform sampler2D image;
uniform float gain;

void main()
{
    gl_FragColor = vec4(vec3(texture2D(image, gl_TexCoord[0].st).r * gain), 1.0);
}
