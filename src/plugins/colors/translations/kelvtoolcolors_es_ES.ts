<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KelvToolAutoContrast</name>
    <message>
        <source>Auto Contrast</source>
        <translation>Contraste automático</translation>
    </message>
</context>
<context>
    <name>KelvToolBrightnessContrast</name>
    <message>
        <source>Brightness and Contrast adjustment</source>
        <translation>Ajuste de brillo y contraste</translation>
    </message>
</context>
<context>
    <name>KelvToolBrightnessContrastWidgetClass</name>
    <message>
        <source>Brightness Contrast Settings</source>
        <translation>Configuración de brillo y contraste</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brillo:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolCurves</name>
    <message>
        <source>Curves adjustment</source>
        <translation>Ajuste de curvas</translation>
    </message>
</context>
<context>
    <name>KelvToolCurvesWidgetClass</name>
    <message>
        <source>Curves Settings</source>
        <translation>Configuración de curvas</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal:</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolInvert</name>
    <message>
        <source>Invert the color</source>
        <translation>Invertir el color</translation>
    </message>
</context>
<context>
    <name>KelvToolLevels</name>
    <message>
        <source>Levels adjustment</source>
        <translation>Ajuste de niveles</translation>
    </message>
</context>
<context>
    <name>KelvToolLevelsWidgetClass</name>
    <message>
        <source>Levels Settings</source>
        <translation>Configuración de niveles</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Input Levels:</source>
        <translation>Niveles de entrada:</translation>
    </message>
    <message>
        <source>Output Levels:</source>
        <translation>Niveles de salida:</translation>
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
