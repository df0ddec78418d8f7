#version 120
// Does not compile.
void main()
{
    gl_FragColor = undeclared;
}
