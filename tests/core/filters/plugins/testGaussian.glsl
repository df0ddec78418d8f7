#version 120
// Shows the blurred copy: the single blurred image, or the two pyramid levels mixed by
// their weight; with strength 0 it leaves the picture as it is.
uniform sampler2D image;
uniform sampler2D selection;
uniform sampler2D bluredImage;
uniform sampler2D blurImage0;
uniform sampler2D blurImage1;
uniform float distToBlurImage0;
uniform int pyramid;
uniform float strength;

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    vec4 blurred = pyramid == 1
        ? mix(texture2D(blurImage0, gl_TexCoord[2].st), texture2D(blurImage1, gl_TexCoord[2].st),
              clamp(distToBlurImage0, 0.0, 1.0))
        : texture2D(bluredImage, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    gl_FragColor = vec4(mix(colour.rgb, blurred.rgb, selected * strength), colour.a);
}
