// A classical frame: from each edge of the picture inwards an outer edge line
// ("outerEdgeX" wide as a fraction of the width, "outerEdgeY" of the height, the same
// number of pixels), the border and an inner edge line, each in its own colour. With
// "stereoeffect" on, the frame is shaded as a bevel lit from "lightAngle" (radians,
// counter-clockwise from the right): the outer half of each side slopes outwards, the
// inner half inwards.
uniform float width;
uniform float height;
uniform int stereoeffect;
uniform float lightAngle;
uniform float borderX;
uniform float borderY;
uniform float innerEdgeX;
uniform float innerEdgeY;
uniform float outerEdgeX;
uniform float outerEdgeY;
uniform vec4 borderColor;
uniform vec4 innerEdgeColor;
uniform vec4 outerEdgeColor;

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 original = texture2D(image, at);
    vec2 outer = max(vec2(outerEdgeX, outerEdgeY), 0.0);
    vec2 border = max(vec2(borderX, borderY), 0.0);
    vec2 inner = max(vec2(innerEdgeX, innerEdgeY), 0.0);
    vec2 frame = outer + border + inner;
    // How far into the frame the pixel lies, per axis, as a share of the frame's width.
    vec2 fromEdge = min(at, 1.0 - at);
    if (fromEdge.x >= frame.x && fromEdge.y >= frame.y) {
        gl_FragColor = original;
        return;
    }
    vec2 depth = fromEdge / max(frame, vec2(1.0e-6));
    // The side the pixel belongs to: the one it is relatively nearest.
    bool horizontal = depth.y < depth.x;
    float d = horizontal ? fromEdge.y : fromEdge.x;
    float o = horizontal ? outer.y : outer.x;
    float b = horizontal ? border.y : border.x;
    vec4 colour = d < o ? outerEdgeColor : (d < o + b ? borderColor : innerEdgeColor);

    if (stereoeffect != 0) {
        // The side's slope faces away from the picture on the outer half of the frame
        // and towards it on the inner half; texture rows run down the picture, the
        // angle up it.
        vec2 towardsPicture = horizontal ? vec2(0.0, at.y < 0.5 ? 1.0 : -1.0) : vec2(at.x < 0.5 ? 1.0 : -1.0, 0.0);
        float share = horizontal ? depth.y : depth.x;
        vec2 normal = share < 0.5 ? -towardsPicture : towardsPicture;
        vec2 light = vec2(cos(lightAngle), -sin(lightAngle));
        float shade = 1.0 + 0.4 * dot(normal, light);
        colour = vec4(clamp(colour.rgb * shade, 0.0, 1.0), colour.a);
    }
    gl_FragColor = keepUnselected(original, vec4(colour.rgb, 1.0));
}
