#version 120
// Does not compile: the filter built on it must refuse to apply.
void main()
{
    gl_FragColor = undefinedColour;
}
