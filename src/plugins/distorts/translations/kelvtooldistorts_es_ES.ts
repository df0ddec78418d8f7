<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KelvToolLens</name>
    <message>
        <source>Lens distortion adjustment</source>
        <translation>Corrección de la distorsión de la lente</translation>
    </message>
</context>
<context>
    <name>KelvToolLensWidgetClass</name>
    <message>
        <source>Lens Settings</source>
        <translation>Ajustes de lente</translation>
    </message>
    <message>
        <source>Remove Distortion</source>
        <translation>Quitar distorsión</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolOffset</name>
    <message>
        <source>Add an Offset to the image</source>
        <translation>Desplazar la imagen</translation>
    </message>
</context>
<context>
    <name>KelvToolOffsetWidgetClass</name>
    <message>
        <source>Offset Settings</source>
        <translation>Ajustes de desplazamiento</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>Envolver</translation>
    </message>
    <message>
        <source>Clamp</source>
        <translation>Repetir borde</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolPToR</name>
    <message>
        <source>polar coordinate system to rectangular coordinate system</source>
        <translation>De coordenadas polares a rectangulares</translation>
    </message>
</context>
<context>
    <name>KelvToolPerspective</name>
    <message>
        <source>Perspective distortion adjustment</source>
        <translation>Corrección de la distorsión de perspectiva</translation>
    </message>
</context>
<context>
    <name>KelvToolPerspectiveWidgetClass</name>
    <message>
        <source>Perspective Settings</source>
        <translation>Ajustes de perspectiva</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Vertical Perspective</source>
        <translation>Perspectiva vertical</translation>
    </message>
    <message>
        <source>Horizontal Perspective</source>
        <translation>Perspectiva horizontal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolPinch</name>
    <message>
        <source>Pinch distortion</source>
        <translation>Distorsión de pellizco</translation>
    </message>
</context>
<context>
    <name>KelvToolPinchWidgetClass</name>
    <message>
        <source>Pinch Settings</source>
        <translation>Ajustes de pellizco</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolRToP</name>
    <message>
        <source>rectangular coordinate system to polar coordinate system</source>
        <translation>De coordenadas rectangulares a polares</translation>
    </message>
</context>
<context>
    <name>KelvToolRipple</name>
    <message>
        <source>Ripple distortion</source>
        <translation>Distorsión de ondulación</translation>
    </message>
</context>
<context>
    <name>KelvToolRippleWidgetClass</name>
    <message>
        <source>Ripple Settings</source>
        <translation>Ajustes de ondulación</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>Refracción</translation>
    </message>
    <message>
        <source>Decay</source>
        <translation>Atenuación</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>Ángulo XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>Ángulo Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminancia</translation>
    </message>
    <message>
        <source>Ripple center</source>
        <translation>Centro de la ondulación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolSpherize</name>
    <message>
        <source>Spherize distortion</source>
        <translation>Distorsión esférica</translation>
    </message>
</context>
<context>
    <name>KelvToolSpherizeWidgetClass</name>
    <message>
        <source>Spherize Settings</source>
        <translation>Ajustes de esfera</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Horizontal only</source>
        <translation>Solo horizontal</translation>
    </message>
    <message>
        <source>Vertical only</source>
        <translation>Solo vertical</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolTwirl</name>
    <message>
        <source>Twirl distortion</source>
        <translation>Distorsión de remolino</translation>
    </message>
</context>
<context>
    <name>KelvToolTwirlWidget</name>
    <message>
        <source>dg</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>KelvToolTwirlWidgetClass</name>
    <message>
        <source>Twirl Settings</source>
        <translation>Ajustes de remolino</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Ángulo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolWave</name>
    <message>
        <source>Wave distortion</source>
        <translation>Distorsión de onda</translation>
    </message>
</context>
<context>
    <name>KelvToolWaveWidgetClass</name>
    <message>
        <source>Wave Settings</source>
        <translation>Ajustes de onda</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>Refracción</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>Ángulo XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>Ángulo Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminancia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolGlass</name>
    <message>
        <source>Glass distortion style</source>
        <translation>Distorsión de vidrio</translation>
    </message>
</context>
<context>
    <name>KelvToolGlassWidget</name>
    <message>
        <source>Frosted</source>
        <translation>Esmerilado</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Cuadrados</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>Círculos</translation>
    </message>
</context>
<context>
    <name>KelvToolGlassWidgetClass</name>
    <message>
        <source>Glass Settings</source>
        <translation>Ajustes de vidrio</translation>
    </message>
    <message>
        <source>Surface Shape</source>
        <translation>Forma de la superficie</translation>
    </message>
    <message>
        <source>Roughness</source>
        <translation>Rugosidad</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>Refracción</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>Ángulo XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>Ángulo Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminancia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolFlood</name>
    <message>
        <source>Flood effect</source>
        <translation>Efecto de inundación</translation>
    </message>
</context>
<context>
    <name>KelvToolFloodWidgetClass</name>
    <message>
        <source>Flood Settings</source>
        <translation>Ajustes de inundación</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Reflexión</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>Difusión</translation>
    </message>
    <message>
        <source>Diffuse Quality</source>
        <translation>Calidad de difusión</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Very Low</source>
        <translation>Muy baja</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>Ángulo XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>Ángulo Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminancia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolRaindrops</name>
    <message>
        <source>Add rain drops</source>
        <translation>Añadir gotas de lluvia</translation>
    </message>
</context>
<context>
    <name>KelvToolRaindropsWidgetClass</name>
    <message>
        <source>Raindrops Settings</source>
        <translation>Ajustes de gotas de lluvia</translation>
    </message>
    <message>
        <source>Water Amount</source>
        <translation>Cantidad de agua</translation>
    </message>
    <message>
        <source>Size Spread</source>
        <translation>Dispersión de tamaño</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>Refracción</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>Ángulo XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>Ángulo Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminancia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolShear</name>
    <message>
        <source>Shear distortion</source>
        <translation>Distorsión por cizalla</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Cizalla</translation>
    </message>
    <message>
        <source>The shear step was not used: %1.</source>
        <translation>No se usó el paso de cizalla: %1.</translation>
    </message>
    <message>
        <source>the stored shear curve is cut short</source>
        <translation>la curva de cizalla guardada está incompleta</translation>
    </message>
    <message>
        <source>the stored shear curve has %1 key points out of order or out of range</source>
        <translation>la curva de cizalla guardada tiene %1 puntos clave desordenados o fuera de rango</translation>
    </message>
    <message>
        <source>the stored shear table holds a value out of range</source>
        <translation>la tabla de cizalla guardada contiene un valor fuera de rango</translation>
    </message>
</context>
<context>
    <name>KelvToolShearWidgetClass</name>
    <message>
        <source>Shear Settings</source>
        <translation>Ajustes de cizalla</translation>
    </message>
    <message>
        <source>Undefined Areas:</source>
        <translation>Áreas no definidas:</translation>
    </message>
    <message>
        <source>Wrap Around</source>
        <translation>Dar la vuelta</translation>
    </message>
    <message>
        <source>Repeat Edge Pixels</source>
        <translation>Repetir píxeles del borde</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predeterminados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolWatermarks</name>
    <message>
        <source>Add Water Marks</source>
        <translation>Añadir marcas de agua</translation>
    </message>
</context>
<context>
    <name>KelvToolWatermarksWidgetClass</name>
    <message>
        <source>Watermarks Settings</source>
        <translation>Ajustes de marcas de agua</translation>
    </message>
    <message>
        <source>Water Amount</source>
        <translation>Cantidad de agua</translation>
    </message>
    <message>
        <source>Chaos</source>
        <translation>Caos</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>Refracción</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>Ángulo XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>Ángulo Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminancia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
